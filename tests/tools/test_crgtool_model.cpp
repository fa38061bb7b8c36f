// crgtool build makes a file from a source; crgtool dump shows it the way the
// game loads it.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QProcess>
#include <csignal>
#include <sys/resource.h>

#include "TestSupport.h"
#include "crossword/CrosswordFile.h"
#include "util/Cp1251.h"
#include "util/Global.h"

namespace {

using wf::test::TempFolder;

// What one run of the tool left behind. json is an empty object when stdout held no JSON object,
// so looking up a key then gives an undefined value instead of failing.
struct Result {
  int exitCode = -1;
  QJsonObject json;
  QString errors;
};

// `fileLimit`, when not 0, limits the size of any file the tool writes (as a
// full disk would), for root too.
Result RunTool(const TempFolder& folder, const QStringList& args, rlim_t fileLimit = 0) {
  QProcess p;
  // Relative names in the arguments resolve inside the temporary folder, and the messages can be
  // compared with bare file names such as bad.crg.
  p.setWorkingDirectory(QString::fromStdString(folder.Root()));
  // The modifier runs in the child process before the tool starts, so the limit never touches the
  // test's own writes.
  if (fileLimit != 0)
    p.setChildProcessModifier([fileLimit] {
      // Going over the limit raises SIGXFSZ, which ends a process by default. Ignored, a state
      // that survives exec, it lets the write fail with an error the tool can handle.
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      // Only the soft limit is lowered; the hard one keeps the value just read.
      limit.rlim_cur = fileLimit;
      setrlimit(RLIMIT_FSIZE, &limit);
    });
  p.start(QStringLiteral(WF_CRGTOOL), args);
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  // After a timeout the test is marked failed and goes on with what was read.
  EXPECT_TRUE(p.waitForFinished(30000));
  Result r;
  r.exitCode = p.exitCode();
  r.json = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
  r.errors = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// Here "#" is a clue cell and "." a blank, unlike in MakeGrid, where "#" is a letter. КОТ and КАША
// share the first К and the clue cell (0, 0); ТОК runs down the last column with its clue at (2,
// 1), and ШОК lies across row 2 with its clue at (0, 2). The keyword lines are column and row from
// 0, so they pick the О of КОТ and the first А of КАША.
const char* const kSource =
    "; the fixture of the model tests, with options\n"
    "[options]\n"
    "unite = yes\n"
    "font-size = 9\n"
    "[grid]\n"
    "#КОТ\n"
    "#А#О\n"
    "#ШОК\n"
    ".А..\n"
    "[clues]\n"
    "КОТ = Домашний мурлыка\n"
    "КАША = Гречневая или манная\n"
    "ТОК = Электрический ...\n"
    "ШОК = Сильное потрясение\n"
    "[keyword]\n"
    "2 0\n"
    "1 1\n";

// An entry of the "arrows" list: column, row and arrow byte.
QJsonArray Triple(int a, int b, int c) { return QJsonArray{a, b, c}; }

}  // namespace

TEST(CrgtoolModel, DumpOfABuiltFileRoundTripsTheSource) {
  TempFolder folder;
  ASSERT_TRUE(wf::WriteStringToFile(folder.Path("small.txt"), kSource, wf::test::ShownErrors()));
  const Result built = RunTool(folder, {"build", "small.txt", "small.crg"});
  ASSERT_EQ(built.exitCode, 0) << built.errors.toStdString();

  const Result dump = RunTool(folder, {"dump", "small.crg"});
  ASSERT_EQ(dump.exitCode, 0) << dump.errors.toStdString();
  const QJsonObject& d = dump.json;
  EXPECT_EQ(d["header"].toObject(), (QJsonObject{{"ok", true}, {"kind", 2}, {"width", 4}, {"height", 4}}));
  EXPECT_TRUE(d["loaded"].toBool());
  EXPECT_EQ(d["messages"].toArray(), QJsonArray());
  EXPECT_EQ(d["grid"].toArray(), (QJsonArray{"CLLL", ".LCL", "CLLL", ".L.."}));
  // The low three bits hold the down kind and the next three the across kind. 27 = 3 + 3 * 8 puts
  // both clues left of (1, 0), 4 puts the clue of ТОК at (2, 1), one left and one down, and 24 = 3
  // * 8 is an across arrow alone.
  EXPECT_EQ(d["arrows"].toArray(), (QJsonArray{Triple(1, 0, 27), Triple(3, 0, 4), Triple(1, 2, 24)}));
  const QJsonArray words = d["words"].toArray();
  ASSERT_EQ(words.size(), 4);
  // Start cell, path, answer and clue. In a path 6 steps right and 2 steps down, so "222" covers
  // four cells. The across word comes before the down word of the same cell.
  const char* const expected[4][4] = {{"1,0", "66", "КОТ", "Домашний мурлыка"},
                                      {"1,0", "222", "КАША", "Гречневая или манная"},
                                      {"3,0", "22", "ТОК", "Электрический ..."},
                                      {"1,2", "66", "ШОК", "Сильное потрясение"}};
  for (int i = 0; i < 4; ++i) {
    const QJsonObject w = words[i].toObject();
    EXPECT_EQ(QString("%1,%2").arg(w["x"].toInt()).arg(w["y"].toInt()), expected[i][0]) << i;
    EXPECT_EQ(w["path"].toString(), expected[i][1]) << i;
    EXPECT_EQ(w["answer"].toString(), QString::fromUtf8(expected[i][2])) << i;
    EXPECT_EQ(w["clue"].toString(), QString::fromUtf8(expected[i][3])) << i;
  }
  const QJsonArray clueCells = d["clueCells"].toArray();
  ASSERT_EQ(clueCells.size(), 3);
  EXPECT_EQ(clueCells[0].toObject()["words"].toArray(),
            (QJsonArray{QJsonArray{1, 0, "222"}, QJsonArray{1, 0, "66"}}));  // down before across
  // Indexes into words, following the clue cells. The first cell lists its down word first, so
  // КАША (1) comes before КОТ (0).
  EXPECT_EQ(d["clueOrder"].toArray(), (QJsonArray{1, 0, 2, 3}));
  EXPECT_TRUE(d["canUnite"].toBool());
  // Three clues and one spare. (0, 0) has two words and keeps one cell, (2, 1) is walled in by
  // letters, (0, 2) grows over the blanks above and below it to 1x3, and (2, 3) with (3, 3) makes
  // a spare 2x1.
  EXPECT_EQ(d["clueAreas"].toArray().size(), 4);
  EXPECT_EQ(d["clueAreas"].toArray()[0].toObject(),
            (QJsonObject{{"at", QJsonArray{0, 0}}, {"x", 0}, {"y", 0}, {"w", 1}, {"h", 1}, {"spare", false}}));
  EXPECT_EQ(d["boundingBox"].toArray(), (QJsonArray{0, 0, 4, 4}));
  EXPECT_EQ(d["keywordCells"].toArray(), (QJsonArray{QJsonArray{2, 0}, QJsonArray{1, 1}}));
  EXPECT_EQ(d["pictures"].toArray(), QJsonArray());
}

TEST(CrgtoolModel, DumpAnswersTheRecordDialogAsTold) {
  TempFolder folder;
  ASSERT_TRUE(wf::WriteStringToFile(folder.Path("small.txt"), kSource, wf::test::ShownErrors()));
  ASSERT_EQ(RunTool(folder, {"build", "small.txt", "small.crg"}).exitCode, 0);
  // Put КОТ a second time in place of ТОК's record: that record fails.
  std::string bytes;
  ASSERT_TRUE(wf::ReadFileToString(folder.Path("small.crg"), bytes, wf::test::ShownErrors()));
  const std::size_t at = bytes.find(wf::Cp1251("ТОК"));
  ASSERT_NE(at, std::string::npos);
  // Both words take three bytes in CP1251, so the length of the file and the place of everything
  // after them stay the same.
  bytes.replace(at, 3, wf::Cp1251("КОТ"));
  ASSERT_TRUE(wf::WriteStringToFile(folder.Path("twice.crg"), bytes, wf::test::ShownErrors()));
  const QString dialog = QString::fromUtf8("Слово КОТ не удалось поместить в кроссворд.\r\nПродолжить со следующим словом?");

  const Result ok = RunTool(folder, {"dump", "twice.crg", "--answer", "ok"});
  EXPECT_EQ(ok.exitCode, 0);
  EXPECT_EQ(ok.json["messages"].toArray(), QJsonArray{dialog});
  // "ok" skips the failed record alone: the word after it is placed, while the third keeps no
  // answer.
  EXPECT_EQ(ok.json["words"].toArray()[3].toObject()["answer"].toString(), QString::fromUtf8("ШОК"));
  EXPECT_TRUE(ok.json["words"].toArray()[2].toObject()["answer"].isNull());

  // "cancel" stops at the failed record, so ШОК loses its answer and clue too. The file still
  // counts as loaded and the exit code stays 0.
  const Result cancel = RunTool(folder, {"dump", "twice.crg", "--answer", "cancel"});
  EXPECT_EQ(cancel.exitCode, 0);
  EXPECT_TRUE(cancel.json["words"].toArray()[3].toObject()["answer"].isNull());
  EXPECT_TRUE(cancel.json["words"].toArray()[3].toObject()["clue"].isNull());
}

// Code 1 means that the input could not be used, 2 that the command line was wrong.
TEST(CrgtoolModel, ExitCodes) {
  TempFolder folder;
  ASSERT_TRUE(wf::WriteStringToFile(folder.Path("bad.crg"), std::string("CROSSWORD2") + "44" + std::string(60, '\x03'), wf::test::ShownErrors()));
  const Result bad = RunTool(folder, {"dump", "bad.crg"});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_FALSE(bad.json["loaded"].toBool());
  EXPECT_EQ(bad.json["messages"].toArray(),
            QJsonArray{QString::fromUtf8("Ошибка формата файла bad.crg")});
  // A failed load still dumps a template, one cell wide.
  EXPECT_EQ(bad.json["width"].toInt(), 1);
  EXPECT_EQ(RunTool(folder, {"dump", "missing.crg"}).exitCode, 1);
  // Usage errors answer on stdout as well, with the command's usage.
  const struct {
    QStringList args;
    const char* error;
  } usageCases[] = {
      {{"dump"}, "usage: crgtool dump FILE.crg"},
      {{"dump", "a.crg", "--answer", "maybe"}, "usage: crgtool dump FILE.crg"},
      {{"build", "only.txt"}, "usage: crgtool build"},
      {{"export", "--dpmm", "0", "a.crg", "a.jpg"}, "usage: crgtool export"},
      {{"frobnicate"}, "unknown command 'frobnicate'"},
  };
  for (const auto& c : usageCases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const Result r = RunTool(folder, c.args);
    EXPECT_EQ(r.exitCode, 2);
    // Only the beginning is compared, so the rest of the usage text can change without breaking
    // the test.
    EXPECT_TRUE(r.json["error"].toString().startsWith(QString::fromUtf8(c.error))) << r.json["error"].toString().toStdString();
    EXPECT_EQ(r.json["messages"].toArray(), QJsonArray());
  }

  // The cell before КОТ is "." and not "#", so the word has nowhere to put its clue and the build
  // is refused.
  ASSERT_TRUE(wf::WriteStringToFile(folder.Path("wrong.txt"), "[grid]\n.КОТ\n[clues]\nКОТ = a\n", wf::test::ShownErrors()));
  const Result refused = RunTool(folder, {"build", "wrong.txt", "wrong.crg"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.errors.contains("has no clue cell")) << refused.errors.toStdString();
}

TEST(CrgtoolModel, DumpReadsTheStyleFileFirst) {
  TempFolder folder;
  ASSERT_TRUE(wf::WriteStringToFile(folder.Path("small.txt"), kSource, wf::test::ShownErrors()));
  ASSERT_EQ(RunTool(folder, {"build", "small.txt", "small.crg"}).exitCode, 0);
  ASSERT_TRUE(wf::WriteStringToFile(folder.Path("style.st2"), "[SKANWORD_OPR]\r\nFONT_SIZE=20\r\n", wf::test::ShownErrors()));
  EXPECT_EQ(RunTool(folder, {"dump", "small.crg", "--style", "style.st2"}).json["messages"].toArray(), QJsonArray());
  const Result missing = RunTool(folder, {"dump", "small.crg", "--style", "none.st2"});
  EXPECT_EQ(missing.exitCode, 0);
  // A style file that cannot be read is reported among the messages, but the dump goes on and
  // succeeds.
  EXPECT_EQ(missing.json["messages"].toArray(), QJsonArray{QString::fromUtf8("Ошибка чтения файла стилей none.st2")});
}

TEST(CrgtoolModel, OutputsReplaceAnEarlierFileOnlyWhenComplete) {
  // On a full disk every writing command fails and leaves the file it would
  // have replaced as it was, with no half-written file beside it.
  TempFolder folder;
  ASSERT_TRUE(wf::WriteStringToFile(folder.Path("source.txt"), kSource, wf::test::ShownErrors()));
  // Built without a limit, since export and render below need a complete file to read.
  ASSERT_EQ(RunTool(folder, {"build", "source.txt", "good.crg"}).exitCode, 0);
  // 100 bytes stay below the limit of 150 used below, so a changed length or content can only come
  // from the tool.
  const std::string earlier(100, 'e');
  // The output name has to be the last argument of each command, as the loop takes it from there.
  const QStringList commands[] = {
      {"build", "source.txt", "out.crg"},
      {"generate", "--width", "9", "--height", "9", "--synthetic", "out.crg"},
      {"generate", "--width", "9", "--height", "9", "--synthetic", "out.txt"},
      {"export", "good.crg", "out.jpg"},
      {"render", "good.crg", "out.png"},
  };
  for (const QStringList& command : commands) {
    const std::string out = folder.Path(command.last().toStdString());
    ASSERT_TRUE(wf::WriteStringToFile(out, earlier, wf::test::ShownErrors()));
    const Result r = RunTool(folder, command, 150);
    EXPECT_NE(r.exitCode, 0) << command.join(' ').toStdString();
    std::string kept;
    ASSERT_TRUE(wf::ReadFileToString(out, kept, wf::test::ShownErrors()));
    EXPECT_EQ(kept, earlier) << command.join(' ').toStdString();
    const QStringList left = QDir(QString::fromStdString(folder.Root())).entryList(QDir::Files);
    // filter matches parts of names, so a leftover such as out.crg.tmp would appear as a second
    // entry and fail the comparison.
    EXPECT_EQ(left.filter(command.last()), QStringList{command.last()}) << left.join(' ').toStdString();
  }
}

// A failed verb answers on stdout too: what failed and the messages shown on
// the way, the same shape for every verb.
TEST(CrgtoolModel, FailedVerbsAnswerWithTheirErrorAndMessages) {
  TempFolder folder;
  ASSERT_TRUE(wf::WriteStringToFile(folder.Path("bad.crg"), std::string("CROSSWORD2") + "44" + std::string(60, '\x03'), wf::test::ShownErrors()));
  ASSERT_TRUE(wf::WriteStringToFile(folder.Path("wrong.txt"), "[grid]\n.КОТ\n[clues]\nКОТ = a\n", wf::test::ShownErrors()));
  const QString formatError = QString::fromUtf8("Ошибка формата файла bad.crg");
  struct Case {
    QStringList args;
    const char* error;    // part of "error"
    QStringList messages;  // the "messages" shown before the failure
  };
  // A missing file gives an error but no message, while a damaged one also shows the format
  // message of the loader. Export adds a message of its own after that, so the order in the list
  // matters.
  const Case cases[] = {
      {{"render", "bad.crg", "out.png"}, "did not load", {formatError}},
      {{"render", "missing.crg", "out.png"}, "not a crossword file", {}},
      {{"export", "bad.crg", "out.jpg"}, "not exported", {formatError, QString::fromUtf8("Ошибка экспорта!")}},
      {{"export", "missing.crg", "out.jpg"}, "not a crossword file", {}},
      {{"build", "wrong.txt", "wrong.crg"}, "has no clue cell", {}},
      {{"generate", "--synthetic", "--layout", "none.txt", "out.crg"}, "cannot read the layout", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const Result r = RunTool(folder, c.args);
    EXPECT_EQ(r.exitCode, 1);
    // The error is matched in part, but the messages must agree exactly, so an extra one fails the
    // test as well.
    EXPECT_TRUE(r.json["error"].toString().contains(c.error)) << r.json["error"].toString().toStdString();
    EXPECT_EQ(r.json["messages"].toArray(), QJsonArray::fromStringList(c.messages));
  }
}
