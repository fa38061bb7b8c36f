/*
 * Builds crossword files as bytes, writes them to a temporary folder and checks what the header
 * check and the loader make of them, whole or damaged. Most tests take the parts of the small
 * scanword, change one part or patch the encoded bytes, load the result and then compare the model
 * and the captured messages. The capture has to exist before the load, because errors and
 * questions go through whatever messages are installed at that moment. Patches at fixed offsets
 * depend on the 64-byte header, so a change of the layout must be followed here as well.
 */
#include <gtest/gtest.h>

#include <random>

#include "TestSupport.h"
#include "crossword/CrosswordFixture.h"
#include "media/GraphCollection.h"

using namespace wf;
using namespace wf::test;

namespace {

// Every call builds a new scanword, so a test may change its parts freely. The records come in
// word order: 0 КОТ, 1 КАША, 2 ТОК, 3 ШОК; tests pick them by these indexes.
TCrosswordFileParts SmallParts() { return CrosswordFileParts(*Build(SmallSource())); }

// The message ends with the full path, so it matches only files that a test stored as test.crg in
// this same folder.
QString FormatError(const TempFolder& folder) {
  return QString::fromUtf8("Ошибка формата файла ") + QString::fromStdString(folder.Path("test.crg"));
}

// Takes the answer in UTF-8, while the records and the loader's question hold it in the one-byte
// encoding that W() gives.
QString NotPlaced(const char* answer) {
  return QString::fromUtf8("Слово %1 не удалось поместить в кроссворд.\r\nПродолжить со следующим словом?")
      .arg(QString::fromUtf8(answer));
}

// A record: the word entry of (x, y, path) filled with `answer` and `clue`.
std::string Record(int x, int y, const std::string& path, const std::string& answer, const std::string& clue = "") {
  // Going through the word list lets its setters raise the filled and clue flags that the record
  // stores; an empty clue leaves the clue flag down. The path has one digit for each step after
  // the first cell, so a three-letter answer needs two digits, as in "22" for ЖУК.
  TCrosswordWords w;
  w.AddWord(TTemplateWord{x, y, path});
  w.SetWordAnswer(0, answer);
  w.SetWordClue(0, clue);
  return EncodeWordRecord(w.Word(0));
}

}  // namespace

TEST(CrosswordHeader, ChecksMagicAndSize) {
  TempFolder folder;
  const std::string path = folder.Path("h.crg");
  struct Case {
    std::string bytes;
    bool ok;
    int kind, width, height;
  };
  // Kind, width and height are stored as characters counted from 48, so char(248) is 200, the
  // largest size accepted. Files that are too short or have a wrong magic report the defaults 0,
  // 1, 1, while a size out of range is still reported as read. Width 0 passes here although the
  // loader refuses it. The '\0' is added as a char to make the 13th byte; inside a literal it
  // would be lost.
  const Case cases[] = {
      {"CROSSWORD2", false, 0, 1, 1},
      {"CROSSWORD2xy", false, 0, 1, 1},  // 12 bytes: fewer than 4 after the magic
      {std::string("CROSSWORD2") + char(48 + 200) + char(48 + 200) + '\0', true, 2, 200, 200},
      {std::string("CROSSWORD2") + char(48 + 201) + "5" + '\0', false, 2, 201, 5},
      {std::string("CROSSWORD2") + char(47) + "5" + '\0', false, 2, 255, 5},  // wraps to 255
      {std::string("CROSSWORD2") + "05" + '\0', true, 2, 0, 5},
      {std::string("CROSSWORX2") + "55" + '\0', false, 0, 1, 1},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteStringToFile(path, c.bytes, ShownErrors()));
    const TCrosswordHeader h = ReadCrosswordHeader(path, ShownErrors());
    EXPECT_EQ(h.ok, c.ok) << c.bytes;
    EXPECT_EQ(h.kind, c.kind) << c.bytes;
    EXPECT_EQ(h.width, c.width) << c.bytes;
    EXPECT_EQ(h.height, c.height) << c.bytes;
  }
  CapturedMessages messages;
  EXPECT_FALSE(ReadCrosswordHeader(folder.Path("missing.crg"), ShownErrors()).ok);
  EXPECT_TRUE(messages->Texts().isEmpty());
}

TEST(CrosswordFile, WrittenScanwordLoadsWithoutAMessage) {
  TempFolder folder;
  CapturedMessages messages;
  TCrosswordFileParts parts = SmallParts();
  // The explicit length keeps the zero byte, which would otherwise end the string after one
  // character.
  parts.keywordCells = std::string("\x01\x00\x03\x02", 4);
  parts.templateFileName = "t.shb";
  auto c = LoadFile(folder, EncodeCrosswordFile(parts));
  ASSERT_TRUE(c);
  EXPECT_TRUE(messages->Texts().isEmpty()) << messages->Texts().join("|").toStdString();
  EXPECT_EQ(c->Width(), 4);
  EXPECT_EQ(c->Height(), 4);
  EXPECT_EQ(Answers(*c), (std::vector<std::string>{"КОТ", "КАША", "ТОК", "ШОК"}));
  EXPECT_EQ(U(c->WordClue(1)), "Гречневая или манная");
  EXPECT_EQ(c->Template().ArrowData(1, 0), ArrowBits(3, 3));
  EXPECT_TRUE(c->Template().IsClueCell(2, 1));
  EXPECT_EQ(c->Template().KeywordCells, parts.keywordCells);
  EXPECT_EQ(c->Template().FileName, "t.shb");
  EXPECT_EQ(U(c->GetLetter(1, 3)), "А");
  // A format that no options section has changed has size 7, so 8 shows that the section was read.
  EXPECT_EQ(c->ClueFormat.FontSize, 8);
  EXPECT_EQ(c->ClueStyle.FontSize, 8);  // the file's clue font replaces the style's
}

TEST(CrosswordFile, StructuralErrorsAreFormatErrors) {
  const TCrosswordFileParts parts = SmallParts();
  const std::string good = EncodeCrosswordFile(parts);
  // Offset of the first record's length field: the dictionary name and the template text lie
  // between the header and the records.
  const std::size_t firstRecord = 64 + parts.dictionaryName.size() + parts.templateText.size();
  // Works on a copy and overwrites as many bytes as it is given, so the file size and all later
  // offsets stay the same and only the patched field is wrong.
  auto patched = [&](std::size_t offset, const std::string& bytes) {
    std::string s = good;
    s.replace(offset, bytes.size(), bytes);
    return s;
  };
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"version 3", patched(28, "\x03")},
      {"width 0", patched(10, "0")},
      {"height 201", patched(11, std::string(1, char(48 + 201)))},
      {"not a scanword", patched(9, "0")},
      {"file shorter than its header", good.substr(0, good.size() - 1)},
      {"header cut short", good.substr(0, 40)},
      {"empty after the magic", "CROSSWORD"},
      {"negative record length", patched(firstRecord, PackInt(-8))},
      {"record longer than the file", patched(firstRecord, PackInt(1 << 30))},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    CapturedMessages messages;
    const std::string path = folder.Path("test.crg");
    ASSERT_TRUE(WriteStringToFile(path, c.bytes, ShownErrors()));
    TSkanword sk;
    sk.FileName = path;
    EXPECT_FALSE(sk.LoadCrossword(AskThroughMessages(), ShownErrors())) << c.what;
    EXPECT_EQ(messages->Texts(), QStringList{FormatError(folder)}) << c.what;
    // The size is still 1 by 1 even where the header holds a valid 4 by 4 and the fault comes only
    // later, in a record.
    EXPECT_EQ(sk.Width(), 1) << c.what;
    EXPECT_EQ(sk.Height(), 1) << c.what;
    // The loader itself shows nothing: it returns the error, naming the file.
    messages->Clear();
    // The same object is loaded again, this time with a plain error list, to tell the returned
    // error apart from its display.
    Errors errors;
    EXPECT_FALSE(sk.LoadCrossword(AskThroughMessages(), errors)) << c.what;
    EXPECT_EQ(errors, Errors{Error(msg::kFileFormatError, path)}) << c.what;
    EXPECT_TRUE(messages->Texts().isEmpty()) << c.what;
  }
}

TEST(CrosswordFile, UnreadableStartsFailWithoutTheFormatMessage) {
  TempFolder folder;
  CapturedMessages messages;
  TSkanword sk;
  sk.FileName = folder.Path("missing.crg");
  EXPECT_FALSE(sk.LoadCrossword(AskThroughMessages(), ShownErrors()));
  ASSERT_TRUE(WriteStringToFile(folder.Path("test.crg"), "NOTACROSSWORD and more", ShownErrors()));
  sk.FileName = folder.Path("test.crg");
  // A width other than the initial 1 is needed to tell an untouched crossword from one that was
  // reset.
  sk.SetWidth(5);
  EXPECT_FALSE(sk.LoadCrossword(AskThroughMessages(), ShownErrors()));
  EXPECT_EQ(sk.Width(), 5);  // a wrong magic leaves the crossword unchanged
  EXPECT_TRUE(messages->Texts().isEmpty());
  ASSERT_TRUE(WriteStringToFile(folder.Path("test.crg"), "", ShownErrors()));
  EXPECT_FALSE(sk.LoadCrossword(AskThroughMessages(), ShownErrors()));
  // An empty file is treated differently from a wrong magic: it does give the format message.
  EXPECT_EQ(messages->Texts(), QStringList{FormatError(folder)});
}

TEST(CrosswordFile, TemplateThatDoesNotRead) {
  TempFolder folder;
  CapturedMessages messages;
  TCrosswordFileParts parts = SmallParts();
  // Swapping one character for another keeps the section length right, so the template reader
  // itself has to refuse the text.
  parts.templateText = "9" + parts.templateText.substr(1);
  EXPECT_FALSE(LoadFile(folder, EncodeCrosswordFile(parts)));
  // The messages run from the inner failure outwards: the template reader, the crossword's reading
  // of the template, then the whole file.
  EXPECT_EQ(messages->Texts(), (QStringList{QString::fromUtf8("Несовместимый тип шаблона!"),
                                            QString::fromUtf8("Ошибка чтения шаблона кроссворда!"), FormatError(folder)}));
}

TEST(CrosswordFile, NegativeSectionLengthsReadAsEmpty) {
  TempFolder folder;
  CapturedMessages messages;
  TCrosswordFileParts parts = SmallParts();
  // Both sections are emptied first so that they take no bytes in the file. A negative length read
  // as zero then leaves the sections after them at their right places.
  parts.templateFileName.clear();
  parts.keywordCells.clear();
  std::string bytes = EncodeCrosswordFile(parts);
  bytes.replace(24, 4, PackInt(-5));  // template file name
  bytes.replace(40, 4, PackInt(-1));  // key-word cells
  auto c = LoadFile(folder, bytes);
  ASSERT_TRUE(c);
  EXPECT_TRUE(messages->Texts().isEmpty());
  EXPECT_EQ(c->WordCount(), 4);
}

TEST(CrosswordFile, RecordDialogOkGoesOnCancelSkipsTheRest) {
  TCrosswordFileParts parts = SmallParts();
  // КОТ a second time (into ШОК's word), then a word the template lacks, then ШОК.
  parts.records = {parts.records[0], Record(1, 2, "66", W("КОТ")), Record(0, 3, "6", W("ЛЯ")), parts.records[3]};
  TGraphCollection pictures;
  pictures.AddEmpty("background", 1, 4, 4);
  parts.pictures = pictures.SaveToString();
  parts.keywordCells = std::string("\x01\x00", 2);
  {
    // The loader asks its caller, not the message seam.
    TempFolder folder;
    CapturedMessages messages;
    std::vector<std::string> asked;
    // Returning true means go on with the next record. КОТ is refused because its text is already
    // placed in word 0, not because of a crossing letter; ШОК is then still placed in the word
    // that КОТ was refused.
    auto c = LoadFile(folder, EncodeCrosswordFile(parts), [&](const std::string& answer) {
      asked.push_back(answer);
      return true;
    });
    ASSERT_TRUE(c);
    EXPECT_EQ(asked, (std::vector<std::string>{W("КОТ"), W("ЛЯ")}));
    EXPECT_TRUE(messages->Texts().isEmpty());
    EXPECT_EQ(Answers(*c), (std::vector<std::string>{"КОТ", "", "", "ШОК"}));
  }
  {
    // The program's question: an error question with the answer.
    TempFolder folder;
    // With false the question is answered by cancel, so ЛЯ is never asked about and ШОК stays out
    // although it would fit.
    CapturedMessages messages(false);
    Errors none;
    auto c = LoadFile(folder, EncodeCrosswordFile(parts), AskUnplacedWord(*messages, none));
    ASSERT_TRUE(c);
    EXPECT_EQ(messages->Texts(), QStringList{NotPlaced("КОТ")});
    EXPECT_EQ(messages->Entries()[0].kind, ScriptedMessages::Kind::Error);
    EXPECT_EQ(Answers(*c), (std::vector<std::string>{"КОТ", "", "", ""}));
    // The load still goes on with the key-word cells and the pictures.
    EXPECT_EQ(c->Template().KeywordCells, parts.keywordCells);
    EXPECT_EQ(c->Template().Pictures().Count(), 1);
    EXPECT_EQ(c->Template().Style.Addishen.BackgroundPicture, "background");
  }
}

TEST(CrosswordFile, NoQuestionSkipsTheRecordsAfterTheFirstThatFails) {
  TCrosswordFileParts parts = SmallParts();
  // The braced list copies the old records before the assignment replaces them, so reading
  // parts.records on the right side is sound.
  parts.records = {parts.records[0], Record(0, 3, "6", W("ЛЯ")), parts.records[3]};
  TempFolder folder;
  // The capture would answer go on, so the missing ШОК shows that an empty question counts as
  // cancel and that the messages were not asked instead.
  CapturedMessages messages(true);
  auto c = LoadFile(folder, EncodeCrosswordFile(parts), UnplacedWordQuestion());
  ASSERT_TRUE(c);
  EXPECT_TRUE(messages->Texts().isEmpty());
  EXPECT_EQ(Answers(*c), (std::vector<std::string>{"КОТ", "", "", ""}));
}

TEST(CrosswordFile, RecordsThatDoNotFitTheLetters) {
  TempFolder folder;
  CapturedMessages messages;
  TCrosswordFileParts parts = SmallParts();
  parts.records[2] = Record(3, 0, "22", W("ЖУК"));  // crosses КОТ's Т and ШОК's К
  auto c = LoadFile(folder, EncodeCrosswordFile(parts));
  ASSERT_TRUE(c);
  EXPECT_EQ(messages->Texts(), QStringList{NotPlaced("ЖУК")});
  // Records are placed in file order, so ШОК is not there yet when ЖУК is tried: Ж against КОТ's Т
  // decides. ШОК still loads because the capture's default answer is to go on.
  EXPECT_EQ(Answers(*c), (std::vector<std::string>{"КОТ", "КАША", "", "ШОК"}));
}

TEST(CrosswordFile, WordModeRecordsMakeTheWords) {
  TempFolder folder;
  CapturedMessages messages;
  TCrosswordFileParts parts = SmallParts();
  parts.wordMode = 1;
  // In file order; a first cell outside the 4 x 4 grid does not fit.
  parts.records = {parts.records[3], Record(9, 0, "22", W("ДОМ")), parts.records[0]};
  auto c = LoadFile(folder, EncodeCrosswordFile(parts));
  ASSERT_TRUE(c);
  EXPECT_EQ(messages->Texts(), QStringList{NotPlaced("ДОМ")});
  // Here the word indexes follow the records, not the reading order of the template, so ШОК is
  // word 0 and КОТ word 1. The refused ДОМ takes no index.
  EXPECT_EQ(Answers(*c), (std::vector<std::string>{"ШОК", "КОТ"}));
  EXPECT_EQ(U(c->WordClue(1)), "Домашний мурлыка");
  EXPECT_EQ(c->WordMode, 1);
}

TEST(CrosswordFile, OptionsInBothLayouts) {
  TFormatParameters f;
  f.FontName = "Times";
  f.FontSize = 12;
  f.Color = TColorValue{0x123456, 1, {0, 0, 0}};
  f.WidthPercent = 90;
  f.LineLimit = 20;
  f.LineSpacingPercent = 110;
  f.Style = kFontBold;
  f.Hyphenation = false;
  // After the format come the uniting flag, the empty-clue flag and its file name, which end up in
  // the template style and the clue style.
  const TCrosswordOptions options{f, false, true, "a|b"};
  for (int version : {1, 2}) {
    TempFolder folder;
    CapturedMessages messages;
    TCrosswordFileParts parts = SmallParts();
    parts.version = version;
    parts.options = EncodeCrosswordOptions(options, version);
    // The 5 is the length of "Times" and the 3 that of "a|b", which gives 31 bytes for version 1
    // and 32 for version 2. Only version 2 brings back the colour model; after version 1 it reads
    // as 0.
    EXPECT_EQ(parts.options.size(), static_cast<std::size_t>(17 + (version == 2) + 5 + 2 + 4 + 3));
    auto c = LoadFile(folder, EncodeCrosswordFile(parts));
    ASSERT_TRUE(c) << version;
    EXPECT_EQ(c->ClueFormat.FontName, "Times");
    EXPECT_EQ(c->ClueFormat.FontSize, 12);
    EXPECT_EQ(c->ClueFormat.Color.value, 0x123456);
    EXPECT_EQ(c->ClueFormat.Color.model, version == 2 ? 1 : 0);
    EXPECT_EQ(c->ClueFormat.WidthPercent, 90);
    EXPECT_EQ(c->ClueFormat.LineLimit, 20);
    EXPECT_EQ(c->ClueFormat.LineSpacingPercent, 110);
    EXPECT_EQ(c->ClueFormat.Style, kFontBold);
    EXPECT_FALSE(c->ClueFormat.Hyphenation);
    EXPECT_FALSE(c->Template().Style.Addishen.CanUnite);
    EXPECT_TRUE(c->ClueStyle.EmptyOpr);
    EXPECT_EQ(c->ClueStyle.EmptyOprFileName, "a|b");
    EXPECT_EQ(c->ClueStyle.FontName, "Times");
    EXPECT_TRUE(c->ClueStyle.Bold);
    EXPECT_FALSE(c->ClueStyle.Italic);
  }
}

TEST(CrosswordFile, ShortAndOlderOptionSections) {
  {
    // 12 bytes: not parsed, but the clue style still takes the format's font.
    TempFolder folder;
    CapturedMessages messages;
    TCrosswordFileParts parts = SmallParts();
    parts.options = std::string(12, '\x05');
    // LoadFile creates the crossword itself, which would leave no chance to set the clue style
    // before the load.
    TSkanword sk;
    sk.FileName = folder.Path("test.crg");
    ASSERT_TRUE(WriteStringToFile(sk.FileName, EncodeCrosswordFile(parts), ShownErrors()));
    sk.ClueStyle.FontSize = 3;  // as a style file might have set
    sk.ClueStyle.FontName = "Style";
    ASSERT_TRUE(sk.LoadCrossword(AskThroughMessages(), ShownErrors()));
    EXPECT_EQ(sk.ClueStyle.FontSize, 7);
    EXPECT_EQ(sk.ClueStyle.FontName, "Arial Cyr");
    EXPECT_EQ(sk.ClueFormat.WidthPercent, 100);
  }
  {
    // A layout marker other than 0: the font name runs to the end.
    TempFolder folder;
    CapturedMessages messages;
    TCrosswordFileParts parts = SmallParts();
    // The first 13 bytes come from a valid section, so the marker falls in the appended text, and
    // that text is read whole as the name.
    parts.options = parts.options.substr(0, 13) + "ArialX";
    auto c = LoadFile(folder, EncodeCrosswordFile(parts));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ClueFormat.FontName, "ArialX");
    EXPECT_TRUE(c->Template().Style.Addishen.CanUnite);  // nothing after the name is read
  }
}

TEST(CrosswordFile, RecordsStraddlingBlocks) {
  TempFolder folder;
  CapturedMessages messages;
  TCrosswordFileParts parts = SmallParts();
  // A clue longer than two blocks, and records crossing block boundaries.
  std::string longClue(9000, 'x');
  // The different tail shows up a clue whose last block was lost or read twice. At 9003 bytes the
  // clue touches at least three blocks of 4096, wherever it starts.
  longClue += "end";
  parts.records[1] = Record(1, 0, "222", W("КАША"), longClue);
  parts.dictionaryName = std::string(4000, 'd');
  auto c = LoadFile(folder, EncodeCrosswordFile(parts));
  ASSERT_TRUE(c);
  EXPECT_TRUE(messages->Texts().isEmpty());
  EXPECT_EQ(Answers(*c), (std::vector<std::string>{"КОТ", "КАША", "ТОК", "ШОК"}));
  EXPECT_EQ(c->WordClue(1), longClue);
  EXPECT_EQ(c->Dictionary.Name.size(), 4000u);
}

TEST(CrosswordFile, RecordAreaEndingAtABlockBoundary) {
  TempFolder folder;
  CapturedMessages messages;
  TCrosswordFileParts parts = SmallParts();
  parts.templateFileName.clear();
  parts.alphabet.clear();
  parts.options.clear();
  parts.pictures.clear();
  const std::size_t used = EncodeCrosswordFile(parts).size();
  // The padding is exact only while the small scanword's own dictionary name is empty, since it
  // replaces that name; the size check below guards this. If the rest took 700 bytes, the name
  // would get 3396. The rest must not exceed 4096, or the unsigned difference wraps.
  parts.dictionaryName = std::string(4096 - used, 'd');
  const std::string bytes = EncodeCrosswordFile(parts);
  ASSERT_EQ(bytes.size(), 4096u);  // the records end exactly with block 0
  auto c = LoadFile(folder, bytes);
  ASSERT_TRUE(c);
  EXPECT_TRUE(messages->Texts().isEmpty());
  EXPECT_EQ(c->WordCount(), 4);
  EXPECT_EQ(Answers(*c)[3], "ШОК");
}

TEST(CrosswordFile, WriterRoundTripsAModel) {
  TempFolder folder;
  CapturedMessages messages;
  auto built = Build(SmallSource());
  ASSERT_TRUE(WriteCrosswordFile(*built, folder.Path("test.crg"), ShownErrors()));
  // The bytes are read before LoadFile runs, because it writes to the same path again.
  auto c = LoadFile(folder, [&] {
    std::string bytes;
    ReadFileToString(folder.Path("test.crg"), bytes, ShownErrors());
    return bytes;
  }());
  ASSERT_TRUE(c);
  // Comparing the encoded forms covers every part the writer stores without comparing the models
  // field by field.
  EXPECT_EQ(EncodeCrosswordFile(CrosswordFileParts(*c)), EncodeCrosswordFile(CrosswordFileParts(*built)));
}

TEST(CrosswordFile, DamagedFilesNeverReachOutsideTheGrid) {
  // Random damage to every part of a valid file: each load either succeeds
  // or fails, and a loaded crossword stays inside its size.
  TCrosswordFileParts parts = SmallParts();
  parts.keywordCells = std::string("\x01\x00", 2);
  const std::string good = EncodeCrosswordFile(parts);
  // The fixed seed gives the same damage on every run, so a failing round can be repeated.
  std::mt19937 random(99);
  TempFolder folder;
  CapturedMessages messages(true);
  for (int round = 0; round < 1000; ++round) {
    std::string bytes = good;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int k = 0; k < changes; ++k) bytes[random() % bytes.size()] = static_cast<char>(random());
    // Every seventh round also cuts the file, down to anything from 0 bytes to one less than the
    // full size.
    if (round % 7 == 0) bytes.resize(random() % bytes.size());
    if (auto c = LoadFile(folder, bytes)) {
      ASSERT_GE(c->Width(), 1);
      ASSERT_LE(c->Width(), 200);
      for (int i = 0; i < c->WordCount(); ++i) {
        const TCoord cells = c->Words.CellsOf(i, c->Width(), c->Height());
        for (int j = 0; j < cells.Count(); ++j) ASSERT_FALSE(c->Template().OutOfRange(cells.X(j), cells.Y(j)));
      }
      std::vector<int> order;
      // The results are not checked: these calls walk the damaged clue cells and the grid, and
      // must get through them without leaving it.
      c->ClueOrder(order, 0);
      c->Template().MarkEnclosedBlanks();
    }
    messages->Clear();
  }
}
