#include <gtest/gtest.h>

#include "TestSupport.h"
#include "crossword/CrosswordFile.h"
#include "crossword/CrosswordFixture.h"
#include "media/GraphCollection.h"
#include "util/Global.h"

using namespace wf;
using namespace wf::test;

namespace {

// A scanword with the letter cells of the rows ('#') and no answers.
std::unique_ptr<TSkanword> Empty(const std::vector<std::string>& rows) {
  auto sk = std::make_unique<TSkanword>();
  sk->SetWidth(static_cast<int>(rows[0].size()));
  sk->SetHeight(static_cast<int>(rows.size()));
  for (int y = 0; y < sk->Height(); ++y)
    for (int x = 0; x < sk->Width(); ++x) sk->Template().SetLetterCell(x, y, rows[y][x] == '#');
  sk->BuildWordList();
  return sk;
}

std::string Head(const TCrossword& c, int i) {
  return std::to_string(c.Words.X(i)) + "," + std::to_string(c.Words.Y(i)) + ":" + c.Words.Path(i);
}

}  // namespace

TEST(Crossword, CreationByKind) {
  for (int kind = 0; kind < 13; ++kind) EXPECT_NE(CreateCrossword(kind), nullptr) << kind;
  EXPECT_EQ(CreateCrossword(13), nullptr);
  EXPECT_EQ(CreateCrossword(-1), nullptr);
  auto c = CreateCrossword(2);
  auto* sk = dynamic_cast<TSkanword*>(c.get());
  ASSERT_NE(sk, nullptr);
  EXPECT_EQ(sk->Kind(), 2);
  EXPECT_EQ(sk->ClueStyleFlag, 1);
  EXPECT_EQ(sk->Width(), 1);
  EXPECT_TRUE(sk->IsCellEmpty(0, 0));
  // The clue format starts from the clue style's font.
  EXPECT_EQ(sk->ClueFormat.FontSize, 7);
  EXPECT_EQ(sk->ClueFormat.Color.value, 0xFF0000);
  EXPECT_EQ(sk->ClueFormat.FontName, "Arial Cyr");
}

TEST(Crossword, ResizingBlanksTheNewCells) {
  TSkanword sk;
  sk.SetWidth(3);
  sk.SetLetter(2, 0, "x");
  sk.SetWidth(2);
  sk.SetWidth(3);
  EXPECT_TRUE(sk.IsCellEmpty(2, 0));
  sk.SetHeight(4);
  EXPECT_EQ(sk.Template().Height(), 4);
  EXPECT_TRUE(sk.IsCellEmpty(1, 3));
}

TEST(WordList, NumberedInReadingOrderAcrossBeforeDown) {
  auto corner = Empty({"###", "#..", "#.."});
  ASSERT_EQ(corner->WordCount(), 2);
  EXPECT_EQ(Head(*corner, 0), "0,0:66");
  EXPECT_EQ(Head(*corner, 1), "0,0:22");

  auto sk = Empty({
      "..##",
      "#.#.",
      "####",
  });
  std::vector<std::string> heads;
  for (int i = 0; i < sk->WordCount(); ++i) heads.push_back(Head(*sk, i));
  EXPECT_EQ(heads, (std::vector<std::string>{"2,0:6", "2,0:22", "0,1:2", "0,2:666"}));
}

TEST(WordList, AnswerAndClueKeptBehindTheirFlags) {
  auto sk = Empty({"###", "...", "..."});
  TCrosswordWords& w = sk->Words;
  EXPECT_FALSE(w.IsFilled(0));
  EXPECT_EQ(w.WordAnswer(0), "");
  w.SetWordClue(0, "clue");
  EXPECT_TRUE(w.HasClue(0));
  w.SetWordAnswer(0, "abc");
  EXPECT_EQ(w.WordAnswer(0), "abc");
  EXPECT_EQ(w.WordClue(0), "clue");  // the valid clue stays with the new answer
  w.SetWordClue(0, "");
  EXPECT_FALSE(w.HasClue(0));
  EXPECT_EQ(w.WordClue(0), "");
  EXPECT_EQ(w.Word(0).clue, "clue");  // kept, but no longer valid
  w.SetWordAnswer(0, "xyz");
  EXPECT_EQ(w.Word(0).clue, "");  // a new answer drops the invalid clue
  w.SetWordAnswer(0, "");
  EXPECT_EQ(w.WordAnswer(0), "");
  EXPECT_EQ(w.Word(0).answer, "xyz");
  const int i = w.AddWord(TTemplateWord{0, 1, "66"});
  EXPECT_EQ(w.FindWord(0, 1, "66"), i);
  EXPECT_EQ(w.FindWord(0, 0, "66"), 0);
  EXPECT_EQ(w.FindWord(0, 0, "6"), -1);
  EXPECT_EQ(w.FindWord(-1, 0, "66"), -1);
}

TEST(WordRecord, BytesOfTheFileAndClippedReads) {
  TCrosswordWord word;
  word.head = TTemplateWord::Across(3, 7, 12);
  word.filled = true;
  word.hasClue = true;
  word.answer = "abcdefghijkl";
  word.clue = "clue";
  // A 12-letter across word at (3, 7): codes 60, 51, 55 and eleven "6".
  const std::string record = EncodeWordRecord(word);
  EXPECT_EQ(record, std::string("\x3c\x33\x37") + std::string(11, '6') + "1001" + PackInt(12) + "abcdefghijkl" + "clue");
  EXPECT_EQ(DecodeWordRecord(record), word);
  // Coordinates up to 200 fit in a byte.
  TCrosswordWord farRight;
  farRight.head = TTemplateWord{199, 0, "2"};
  EXPECT_EQ(DecodeWordRecord(EncodeWordRecord(farRight)).head.x, 199);

  // Short or odd records read only what is there.
  const TCrosswordWord shortAnswer = DecodeWordRecord(std::string("\x33\x30\x31") + "661001" + PackInt(10) + "ab");
  EXPECT_TRUE(shortAnswer.filled);
  EXPECT_EQ(shortAnswer.answer, "ab");
  EXPECT_EQ(shortAnswer.clue, "");
  const TCrosswordWord headOnly = DecodeWordRecord("\x33\x30");
  EXPECT_EQ(headOnly.head.path, "");
  EXPECT_FALSE(headOnly.filled);
  // Unfilled: the length field is not read, and the clue starts where the answer would.
  const TCrosswordWord unfilled = DecodeWordRecord(std::string("\x33\x30\x30") + "66" + "0001" + "0000" + "hint");
  EXPECT_EQ(unfilled.answer, "");
  EXPECT_TRUE(unfilled.hasClue);
  EXPECT_EQ(unfilled.clue, "hint");
}

TEST(Placing, CodesFollowTheCrossingLetters) {
  // КОТ across at (0, 0) crosses the down word at (1, 0) in its middle cell.
  auto sk = Empty({"###", ".#.", ".#."});
  ASSERT_EQ(sk->WordCount(), 2);
  EXPECT_EQ(sk->PlaceWord(1, W("арк")), kPlaceOk);
  EXPECT_EQ(sk->PlaceWord(0, W("кот")), kPlaceMismatch);
  EXPECT_FALSE(sk->Words.IsFilled(0));
  EXPECT_EQ(sk->PlaceWord(1, W("орк")), kPlaceOk);  // a filled word is cleared first
  EXPECT_EQ(U(sk->CrossingMask(0)), " о ");
  EXPECT_EQ(sk->PlaceWord(0, W("кот")), kPlaceOk);
  EXPECT_EQ(U(sk->GetLetter(2, 0)), "т");
  EXPECT_TRUE(sk->IsAnswerUsed(W("кот")));
  EXPECT_FALSE(sk->Words.HasClue(0));

  // Clearing keeps the letter a crossing filled word holds.
  sk->ClearWord(0);
  EXPECT_TRUE(sk->IsCellEmpty(0, 0));
  EXPECT_EQ(U(sk->GetLetter(1, 0)), "о");
  EXPECT_TRUE(sk->IsCellEmpty(2, 0));
  EXPECT_FALSE(sk->IsAnswerUsed(W("кот")));
  EXPECT_FALSE(sk->Words.IsFilled(0));
  sk->ClearWord(99);  // beyond the list: nothing

  // A letter counts only while a filled crossing word holds it.
  sk->ClearWord(1);
  EXPECT_TRUE(sk->IsCellEmpty(1, 0));
  sk->SetLetter(1, 0, W("ж"));
  EXPECT_EQ(sk->CrossingMask(0), "   ");
}

TEST(Placing, AnAnswerTextIsPlacedOnce) {
  auto sk = Empty({"###", "...", "###"});
  EXPECT_EQ(sk->PlaceWord(0, W("кот")), kPlaceOk);
  EXPECT_EQ(sk->PlaceWord(1, W("кот")), kPlaceAnswerUsed);
  EXPECT_FALSE(sk->Words.IsFilled(1));
  EXPECT_EQ(sk->PlaceWord(1, W("кит")), kPlaceOk);
  EXPECT_EQ(sk->PlaceWord(1, W("кит")), kPlaceOk);  // placing again into the same word clears it first
}

TEST(Placing, WordsByCellsInTheFileWordMode) {
  auto sk = Empty({"###", "#..", "#.."});
  sk->WordMode = 1;
  sk->BuildWordList();
  EXPECT_EQ(sk->WordCount(), 0);  // the words come from the file's records alone
  int index = -1;
  const TCoord down = TCoord::FromPath(0, 0, "22", 3, 3);
  EXPECT_EQ(sk->AddWordByCells(down, W("дом"), &index), kPlaceOk);
  EXPECT_EQ(index, 0);
  TShablonWords at;
  sk->WordsAtCell(0, 2, at);
  EXPECT_EQ(at, (TShablonWords{TTemplateWord{0, 0, "22"}}));
  const TCoord across = TCoord::FromPath(0, 0, "66", 3, 3);
  EXPECT_EQ(U(sk->CrossingMaskOfCells(across)), "д  ");
  EXPECT_EQ(sk->AddWordByCells(across, W("кот"), &index), kPlaceMismatch);
  EXPECT_EQ(sk->AddWordByCells(across, W("дом"), &index), kPlaceAnswerUsed);
  EXPECT_EQ(sk->AddWordByCells(across, W("дуб"), &index), kPlaceOk);
  EXPECT_EQ(index, 1);
  // Adding the same cells again replaces the word.
  EXPECT_EQ(sk->AddWordByCells(down, W("дым"), &index), kPlaceOk);
  EXPECT_EQ(sk->WordCount(), 2);
  EXPECT_EQ(Answers(*sk), (std::vector<std::string>{"дуб", "дым"}));
  sk->DeleteWordByCells(across);
  EXPECT_EQ(sk->WordCount(), 1);
  EXPECT_EQ(U(sk->GetLetter(0, 0)), "д");  // held by the down word
  EXPECT_TRUE(sk->IsCellEmpty(1, 0));
}

TEST(ClueText, Directives) {
  TSkanword sk;
  struct Case {
    std::string clue, text;
    bool picture;
    int widthPercent, lineLimit, spacing;
    bool hyphenation, breaks;
  };
  const Case cases[] = {
      {"plain\r\n\r\n", "plain", false, 100, 100, 100, true, false},
      {"&S050&W120rest", "rest", false, 120, 50, 100, true, false},
      {"&s050&w120rest", "rest", false, 120, 50, 100, true, false},
      {"&L12", "", false, 100, 100, 100, true, false},        // fewer than 4 characters left
      {"&Lab1text", "text", false, 100, 100, 100, true, false}, // not a number: 100
      {"&", "&", false, 100, 100, 100, true, false},
      {"&H-rest", "rest", false, 100, 100, 100, false, false},
      {"&H+&Zrest", "rest", false, 100, 100, 100, true, true},
      {"&Q&Ipicture name", "picture name", true, 100, 100, 100, true, false},
      {"&W080&I&Sname", "&Sname", true, 80, 100, 100, true, false},
  };
  for (const Case& c : cases) {
    const TParsedClue p = sk.ParseClueText(c.clue);
    EXPECT_EQ(p.text, c.text) << c.clue;
    EXPECT_EQ(p.isPicture, c.picture) << c.clue;
    EXPECT_EQ(p.format.WidthPercent, c.widthPercent) << c.clue;
    EXPECT_EQ(p.format.LineLimit, c.lineLimit) << c.clue;
    EXPECT_EQ(p.format.LineSpacingPercent, c.spacing) << c.clue;
    EXPECT_EQ(p.format.Hyphenation, c.hyphenation) << c.clue;
    EXPECT_EQ(p.format.ManualBreaks, c.breaks) << c.clue;
  }
  EXPECT_EQ(sk.ClueFormat.WidthPercent, 100);  // the crossword's format is a copy's start only
}

TEST(Scanword, ClueOrderFollowsTheClueCells) {
  auto sk = Build(SmallSource());
  ASSERT_TRUE(sk);
  std::vector<int> order;
  sk->ClueOrder(order, 0);
  // (0, 0) names КАША (down, word 1) before КОТ (across, word 0); then (2, 1)
  // ТОК and (0, 2) ШОК.
  EXPECT_EQ(order, (std::vector<int>{1, 0, 2, 3}));
  sk->ClueOrder(order, 1);
  EXPECT_TRUE(order.empty());
  // A word that no clue cell names is not listed.
  sk->Template().SetArrows(3, 0, 0);
  sk->Template().NormaliseArrows();
  sk->ClueOrder(order, 0);
  EXPECT_EQ(order, (std::vector<int>{1, 0, 3}));
}

TEST(Scanword, ClueLayoutFollowsTheTemplateAndItsUniting) {
  auto sk = Build(SmallSource());
  ASSERT_TRUE(sk);
  sk->Template().Style.Addishen.CanUnite = true;
  const TClueLayout& layout = sk->ClueLayout();
  ASSERT_EQ(layout.cells.Count(), 3);
  EXPECT_EQ(layout.cells.Words(0), (std::vector<TTemplateWord>{{1, 0, "222"}, {1, 0, "66"}}));
  EXPECT_GT(layout.blocks.Count(), 0);
  EXPECT_NE(layout.blocks.ClueBlockAt(2, 1), nullptr);
  sk->Template().Style.Addishen.CanUnite = false;
  EXPECT_EQ(sk->ClueLayout().blocks.Count(), 0);
  EXPECT_EQ(sk->ClueLayout().cells.Count(), 3);
  // A template edited after the layout was read: the layout follows it.
  sk->Template().SetArrows(3, 0, 0);
  sk->Template().NormaliseArrows();
  EXPECT_EQ(sk->ClueLayout().cells.Count(), 2);
}

TEST(Scanword, LoadPicturesSetsTheBackgroundAndStoredArrows) {
  TGraphCollection stored;
  stored.AddEmpty("STRELKA_V_3", 1, 10, 10);
  TSkanword plain;
  plain.Template().ArrowPicturesStale = false;
  plain.LoadPictures(stored.SaveToString());
  EXPECT_EQ(plain.Template().Pictures().Count(), 1);
  EXPECT_EQ(plain.Template().Style.Addishen.BackgroundPicture, "");
  EXPECT_EQ(plain.Template().Style.Arrows.FileName, "saved");
  EXPECT_TRUE(plain.Template().ArrowPicturesStale);

  stored.AddEmpty("background", 1, 10, 10);
  TSkanword withBackground;
  withBackground.LoadPictures(stored.SaveToString());
  EXPECT_EQ(withBackground.Template().Style.Addishen.BackgroundPicture, "background");
}
