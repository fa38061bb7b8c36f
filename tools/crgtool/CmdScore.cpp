// crgtool score: resumes a saved game as the game does and prints its state
// and scoring as one line of JSON.

#include <QJsonArray>
#include <QJsonObject>

#include "CommandRegistry.h"
#include "crossword/CrosswordFile.h"
#include "game/CrossGame.h"
#include "game/RichText.h"
#include "media/GraphCollection.h"
#include "util/Cp1251.h"
#include "util/Messages.h"

namespace {

// Loads a saved game and prints its state, words, answers and results as one JSON object. The
// helpers turn per-player arrays into two-element lists, and RunScore picks the game to report and
// fills in the fields. The result appears either as a text report or as two-player figures,
// depending on the mode. The object has the same keys after a failed load, with the exit code
// marking the failure.
template <typename T>
QJsonArray Pair(const std::array<T, 2>& values) {
  return QJsonArray{static_cast<int>(values[0]), static_cast<int>(values[1])};
}

// Each field is a pair in player order, so index 0 of every list belongs to the same player.
QJsonObject TwoPlayerJson(const wf::TwoPlayerResult& r) {
  return QJsonObject{{"score", Pair(r.score)},
                     {"certainRight", Pair(r.certainRight)},
                     {"doubtfulRight", Pair(r.doubtfulRight)},
                     {"certainWrong", Pair(r.certainWrong)},
                     {"doubtfulWrong", Pair(r.doubtfulWrong)},
                     {"hints", Pair(r.hints)},
                     {"time", Pair(r.time)},
                     {"penalty", Pair(r.penalty)}};
}

// Loading may ask questions, and no one is there to answer them. The reply is therefore fixed
// beforehand by --answer and is "ok" by default.
int RunScore(const QStringList& args) {
  QString file;
  bool answer = true;
  for (int i = 0; i < args.size(); ++i) {
    // Any other word after --answer fails this test and, as the option starts with dashes, ends in
    // the usage error.
    if (args[i] == "--answer" && i + 1 < args.size() && (args[i + 1] == "ok" || args[i + 1] == "cancel"))
      answer = args[++i] == "ok";
    else if (file.isEmpty() && !args[i].startsWith("--"))
      file = args[i];
    else
      return crgtool::UsageError("score");
  }
  if (file.isEmpty()) return crgtool::UsageError("score");

  wf::ScriptedMessages messages(answer);
  wf::ScopedMessages scope(messages);
  wf::TGraphCollection pictures;
  wf::TCrossGame loading;
  loading.SaveFile = file.toStdString();
  wf::Errors errors;
  const bool loaded = loading.LoadGame(pictures, wf::AskUnplacedWord(messages, errors), errors);
  // Shown before the texts are copied into the answer below, so load errors are part of
  // "messages".
  wf::ShowErrors(messages, errors);

  // A game that failed to load is shown as an empty one, not half-built.
  wf::TCrossGame none;
  const wf::TCrossGame& game = loaded ? loading : none;
  QJsonObject out{{"loaded", loaded}, {"messages", QJsonArray::fromStringList(messages.Texts())}};
  // Only mode 1 counts as a two-player game; other values are reported as a single-player one.
  const bool two = game.TwoPlayerMode == 1;
  out["twoPlayer"] = two;
  out["timed"] = game.TimedGame;
  out["elapsed"] = game.ElapsedSeconds();
  out["hints"] = game.HintsTaken;
  out["current"] = game.CurrentPlayer;

  QJsonArray words, answers;
  // Both lists are filled in the same pass, so entry i of "words" and entry i of "answers"
  // describe the same word.
  for (int i = 0; i < game.WordCount(); ++i) {
    words.append(QJsonObject{{"state", game.AnswerState(i)},
                             {"auto", game.AutoFilled(i)},
                             {"owner", game.Owner(i)},
                             {"answer", wf::FromCp1251(game.Answer(i))}});
    answers.append(QJsonObject{{"text", wf::FromCp1251(game.CorrectAnswer(i))},
                               {"class", wf::WordClassName(game.ClassOf(i))}});
  }
  out["words"] = words;
  out["expected"] = game.ExpectedPoints();
  wf::RecordingRichText report;
  // For a two-player game or a failed load nothing is written, and "report" holds the text of an
  // empty report.
  if (loaded && !two) game.WriteResultReport(report);
  out["report"] = report.PlainText();
  out["answers"] = answers;
  // The counterpart of the report: null unless a two-player game was loaded.
  out["two"] = loaded && two ? QJsonValue(TwoPlayerJson(game.TwoPlayerResults())) : QJsonValue(QJsonValue::Null);
  crgtool::PrintJson(out);
  return loaded ? crgtool::kExitOk : crgtool::kExitFailed;
}

const crgtool::Registrar registrar("score", {"score FILE.sve [--answer ok|cancel]",
                                             "resume a saved game and print its state and scoring as JSON", RunScore});

}  // namespace
