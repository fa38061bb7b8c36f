// Line breaking of clue texts. The assertions hold for any font: widths are
// either generous or hopeless, and the line limit decides the breaks.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "render/ClueText.h"
#include "crossword/CrosswordStyle.h"

namespace wf {
namespace {

using test::W;

// Hyphenation starts off, so words are split at syllables only in tests that switch it on; other
// breaks come from spaces and hyphens already in the text.
TFormatParameters Format(int size = 25) {
  TFormatParameters f;
  f.FontSize = size;
  f.Hyphenation = false;
  return f;
}

// Puts one space at each break, which restores a text broken at single spaces. A break after a
// hyphen is not undone: a space would stay behind the hyphen.
std::string Unbroken(const std::string& broken) {
  std::string out;
  for (const std::string& line : SplitLines(broken)) out += (out.empty() ? "" : " ") + line;
  return out;
}

// The 1 x 1 area is far too small for size 25, yet the two characters come back, so this result
// does not depend on fitting.
TEST(FitClueText, ShortTextsComeBackTrimmed) {
  EXPECT_EQ(FitClueText("  ab \r\n", 1, 1, Format()), "ab");
}

TEST(FitClueText, HyphenatedWordBreaksAfterTheHyphen) {
  TFormatParameters f = Format();
  // The whole word has 16 characters, over the limit of 10; each part has 8, the first counting
  // its hyphen. No second hyphen is added.
  f.LineLimit = 10;
  EXPECT_EQ(test::U(FitClueText(W("пароход-теплоход"), 10000, 10000, f)), "пароход-\r\nтеплоход");
}

TEST(FitClueText, LineLimitMovesWordsToNewLines) {
  TFormatParameters f = Format();
  // "река в" takes 6 characters and "Сибири" would take the line past 9. The double space at the
  // break is left on neither line.
  f.LineLimit = 9;
  EXPECT_EQ(test::U(FitClueText(W("река в  Сибири"), 10000, 10000, f)), "река в\r\nСибири");
}

TEST(FitClueText, SyllableBreaksAddAHyphen) {
  TFormatParameters f = Format();
  f.LineLimit = 6;
  f.Hyphenation = true;
  const std::vector<std::string> lines = SplitLines(FitClueText(W("молоко"), 10000, 10000, f));
  ASSERT_EQ(lines.size(), 1u);
  // Six letters fit a limit of 6 exactly, so one less forces the break. Which syllable ends the
  // first line is left open; only the added hyphen and the kept letters are checked.
  f.LineLimit = 5;
  const std::vector<std::string> broken = SplitLines(FitClueText(W("молоко"), 10000, 10000, f));
  ASSERT_EQ(broken.size(), 2u);
  EXPECT_EQ(broken[0].back(), '-');
  EXPECT_EQ(test::U(broken[0].substr(0, broken[0].size() - 1) + broken[1]), "молоко");
}

TEST(FitClueText, ManualBreaksReplaceTildes) {
  TFormatParameters f = Format();
  f.ManualBreaks = true;
  EXPECT_EQ(FitClueText("one~two~three", 1, 1, f), "one\r\ntwo\r\nthree");
}

TEST(FitClueText, WordWiderThanEveryTrialGivesNoText) {
  // Too little width and no height at all both give an empty string rather than text that
  // overflows.
  EXPECT_EQ(FitClueText(W("Сверхдлинноеслово"), 2, 1000, Format()), "");
  EXPECT_EQ(FitClueText(W("Слово"), 1000, 0, Format()), "");
}

TEST(FitClueText, ShrinkingKeepsEveryWord) {
  // A narrow area forces smaller trial heights; the result is the breaking of a
  // height that fits, so no word is lost.
  const std::string text = W("Столица государства на берегу большой реки");
  for (int width : {40, 60, 90, 200}) {
    const std::string broken = FitClueText(text, width, 90, Format());
    ASSERT_FALSE(broken.empty()) << width;
    EXPECT_EQ(Unbroken(broken), text) << width;
  }
}

// Each thread measures with fonts of its own; the breaks must not depend on
// the thread (the JPEG export draws on several).
TEST(FitClueText, OtherThreadsBreakAsTheMainThread) {
  const std::string texts[] = {W("Столица государства на берегу большой реки"), W("Пароход-теплоход"),
                               W("Созвездие северного неба"), W("Река")};
  TFormatParameters hyphenated = Format(40);
  hyphenated.Hyphenation = true;
  const auto breakAll = [&] {
    std::vector<std::string> out;
    for (const std::string& text : texts)
      for (int width : {30, 70, 150})
        for (const TFormatParameters& f : {Format(40), hyphenated}) out.push_back(FitClueText(text, width, 80, f));
    return out;
  };
  const std::vector<std::string> expected = breakAll();
  // Sized before the threads start, so the references they hold stay valid and each thread writes
  // only its own element.
  std::vector<std::vector<std::string>> broken(4);
  std::vector<std::thread> threads;
  for (auto& out : broken)
    threads.emplace_back([&out, &breakAll] {
      out = breakAll();
      // The cache belongs to the calling thread, so it has to be cleared from inside the thread,
      // before it ends.
      FontMetricsCache::ClearThisThread();
    });
  for (std::thread& thread : threads) thread.join();
  for (const auto& out : broken) EXPECT_EQ(out, expected);
}

TEST(DrawTextBlock, HugeSizesShrinkIntoTheArea) {
  QImage image(120, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // The requested size is only a starting point: the size reported back must fit the 100-unit
  // area. A negative size, below, gives no text.
  TFormatParameters f = Format(10000000);
  const std::string text = FitClueText(W("Река"), 100, 100, f);
  EXPECT_EQ(text, W("Река"));
  double size = 0;
  DrawTextBlock(painter, text, QRect(10, 10, 100, 100), size, false, true, f);
  EXPECT_GT(size, 0);
  EXPECT_LT(size, 100);
  EXPECT_EQ(FitClueText(W("Река"), 100, 100, Format(-25)), "");
}

TEST(DrawTextBlock, FormatWithoutFontNameIsRecordedIntoAMetafile) {
  TFormatParameters f = Format(40);
  f.FontName.clear();
  QPicture picture;
  QPainter painter(&picture);
  double points = 0;
  DrawTextBlock(painter, W("Река"), QRect(0, 0, 400, 200), points, true, true, f);
  // Ending the painter completes the recording, so the picture's size is read only afterwards.
  painter.end();
  EXPECT_GT(points, 0);
  EXPECT_GT(picture.size(), 0u);
}

}  // namespace
}  // namespace wf
