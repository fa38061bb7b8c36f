/*
 * Joins the word list and the clue painter to one session. A choice runs from the list through
 * onChoose and lbWordsClick out as WordChosen, while ShowWord moves the highlight the other way,
 * and syncing_ keeps the second path from setting off the first. The clue is not stored here: each
 * paint asks the session afresh, so ClueChanged only has to request a repaint.
 */
#include "app/WordColumn.h"

#include <QPainter>
#include <algorithm>

#include "app/GameSession.h"
#include "app/WordList.h"
#include "app/WordListModel.h"
#include "game/CrossGame.h"
#include "platform/PaintBox.h"
#include "render/CrosswordDraw.h"

namespace wf {
namespace {

// Sizes, in pixels.
constexpr int kWordsWidth = 180;
constexpr int kWordsMargin = 8;
constexpr int kWordListWidth = 165;
constexpr int kWordRowHeight = 13;
constexpr int kOprHeight = 180;
constexpr int kOprInfoWidth = 163;
constexpr int kOprInfoHeight = 165;
constexpr int kWordListGap = 20;  // pnWords height - pnOpr height - lbWords height

}  // namespace

WordColumn::WordColumn(const GameSession& session, QWidget* parent)
    : Panel(parent, Panel::Bevel::Raised), session_(session) {
  setFixedWidth(kWordsWidth);
  lbWords = new WordList(kWordRowHeight, this);
  rows_ = new WordListModel(this);
  lbWords->SetWords(rows_);
  lbWords->setGeometry(kWordsMargin, kWordsMargin, kWordListWidth, kWordRowHeight);
  lbWords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette faces = lbWords->palette();
  // The row painter fills unselected rows with the Button colour, so the empty area below the last
  // row gets the same one.
  faces.setColor(QPalette::Base, faces.color(QPalette::Button));
  lbWords->setPalette(faces);
  lbWords->onChoose = [this] { lbWordsClick(); };
  pnOpr = new Panel(this);
  pnOprInfo = new Panel(pnOpr, Panel::Bevel::Lowered);
  pnOprInfo->setGeometry(kWordsMargin, kWordsMargin, kOprInfoWidth, kOprInfoHeight);
  pbOprInfo = new PaintBox(pnOprInfo);
  pbOprInfo->setGeometry(pnOprInfo->contentsRect());
  pbOprInfo->onPaint = [this](QPainter& p) { pbOprInfoPaint(p); };
  onResize = [this] { pnWordsResize(); };
}

void WordColumn::SetGame(const TCrossGame* game) {
  syncing_ = true;
  rows_->SetGame(game);
  syncing_ = false;
}

void WordColumn::WordsChanged() { rows_->WordsChanged(); }

void WordColumn::ClueChanged() { pbOprInfo->update(); }

void WordColumn::ShowWord(int word) {
  const int row = rows_->RowOfWord(word);
  if (row < 0) return;
  // SetCurrentRow fires onChoose just as a click does. Without the flag, showing a word would
  // report it back as the user's choice.
  syncing_ = true;
  lbWords->SetCurrentRow(row);
  lbWords->scrollTo(rows_->index(row));
  syncing_ = false;
}

void WordColumn::lbWordsClick() {
  if (!syncing_) emit WordChosen(lbWords->CurrentWord());
}

void WordColumn::pbOprInfoPaint(QPainter& painter) {
  painter.fillRect(pbOprInfo->rect(), palette().color(QPalette::Button));
  // A word is selected only while there is a game.
  const int selected = session_.SelectedWord();
  const TCrossGame* game = session_.Game();
  if (selected < 0 || !game || !game->Crossword) return;
  const TSkanword& crossword = *game->Crossword;
  // The index comes from the session, so it is tested against this crossword's own count before
  // the clue is read.
  if (selected >= crossword.WordCount() || !crossword.Words.HasClue(selected)) return;
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  double size = 0;
  DrawSingleClue(painter, pbOprInfo->rect(), size, crossword, crossword.WordClue(selected), true, 1, 1);
}

void WordColumn::pnWordsResize() {
  // With a height of 600 the list gets 600 - 180 - 20 = 400 pixels and ends at 408, and the clue
  // panel starts at 420. In a very low column the list keeps one row's height instead of going
  // negative.
  lbWords->resize(kWordListWidth, std::max(kWordRowHeight, height() - kOprHeight - kWordListGap));
  pnOpr->setGeometry(0, height() - kOprHeight, width(), kOprHeight);
}

}  // namespace wf
