// crgtool resave: resumes a saved game as the game does and saves it again
// under another name.

#include <QJsonArray>
#include <QJsonObject>

#include "CommandRegistry.h"
#include "crossword/CrosswordFile.h"
#include "game/CrossGame.h"
#include "media/GraphCollection.h"
#include "util/Messages.h"

namespace {

// Loads a game from the first path and, only if that worked, points the same game object at the
// second path and saves it. Errors of both steps gather in one list and are shown together before
// the JSON answer is printed. The exit code follows the save, which stays false when the load
// failed.
int RunResave(const QStringList& args) {
  if (args.size() != 2 || args[0].startsWith("--") || args[1].startsWith("--")) return crgtool::UsageError("resave");
  wf::ScriptedMessages messages(true);
  wf::ScopedMessages scope(messages);
  wf::TGraphCollection pictures;
  wf::TCrossGame game;
  game.SaveFile = args[0].toStdString();
  wf::Errors errors;
  const bool loaded = game.LoadGame(pictures, wf::AskUnplacedWord(messages, errors), errors);
  bool saved = false;
  if (loaded) {
    // Changed only after loading, because SaveFile names both the source and the target.
    game.SaveFile = args[1].toStdString();
    saved = game.SaveGame(errors);
  }
  wf::ShowErrors(messages, errors);
  crgtool::PrintJson(QJsonObject{
      {"loaded", loaded}, {"saved", saved}, {"messages", QJsonArray::fromStringList(messages.Texts())}});
  return saved ? crgtool::kExitOk : crgtool::kExitFailed;
}

const crgtool::Registrar registrar("resave", {"resave IN.sve OUT.sve",
                                              "resume a saved game and save it again to OUT", RunResave});

}  // namespace
