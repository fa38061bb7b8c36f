#pragma once
// CrosswordView: the crossword view of the main window. It draws the grid
// picture at the view scale with the entered letters and the selected word
// over it, scrolled in steps of 30 pixels, or the intro screen while no game
// is open, and turns clicks on it into intents for its owner. It reads the
// game and never changes it; it knows nothing of menus or dialogs.

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <string>
#include <vector>

#include "app/MainRules.h"
#include "render/GlyphCache.h"
#include "render/GridTiles.h"

class QKeyEvent;
class QScrollBar;
class QTimer;

namespace wf {

class PaintBox;
class TCrossGame;

class CrosswordView : public QWidget {
  Q_OBJECT
 public:
  // The choices of the intro screen's start menu.
  enum class IntroItem { OnePlayer, TwoPlayers, OpenGame, WebSite };

  explicit CrosswordView(QWidget* parent = nullptr);

  // What the view shows: the intro screen in mdNoGame (the picture is reset
  // and the animation starts again), the game's grid in mdPlaying and
  // mdFinished, nothing in mdClosing.
  void SetMode(TMode mode);
  // The game to show from now on (null for none): scrolled to its top left
  // corner. The view keeps the pointer; the owner calls SetGame(nullptr)
  // before the game goes.
  void SetGame(const TCrossGame* game);
  // Sets the scale in percent and rebuilds the scaled picture.
  void SetScale(int percent);
  // The word drawn as selected, -1 for none. The cell cursor moves to the
  // word's first cell unless it stands in the word already.
  void SetSelectedWord(int i);
  // The cell cursor: (-1, -1) for none.
  QPoint CursorCell() const { return cursor_; }
  // The game's letters or states changed: draw again before the next paint.
  void Invalidate();
  // Scales the grid picture anew and sets both scroll bars.
  void RebuildView();
  // Scrolls so that the start of word i, or of its clue block, is visible.
  void ScrollToWord(int i);

  // The intro pictures, decoded: 0 background tile, 1 title, 2 start menu.
  void SetIntroImages(std::vector<QImage> images);
  // Intro animation counter, 0..149.
  void SetIntroFrame(int n);
  int IntroFrame() const { return introFrame_; }

  // The view exactly as pbShow shows it, drawn first if it is out of date
  // (for tests and screenshots).
  const QImage& RenderedView();

  // Parts of the view, for the owner's layout checks and the tests.
  PaintBox* pbShow = nullptr;
  QScrollBar* sbHor = nullptr;
  QScrollBar* sbVer = nullptr;

 signals:
  // A click on the grid chose word `word` (-1: a cell of no word, or outside the grid).
  void WordChosen(int word);
  // An arrow key moved the cell cursor, or Space turned its direction: `word`
  // is the word through the cursor in its direction (else the other one, -1
  // for none). The grid keeps the focus.
  void CellMoved(int word);
  // A letter typed on the grid (`text`), or Enter (empty): the player starts
  // answering the selected word.
  void AnswerRequested(const QString& text);
  // A click on the intro screen's start menu.
  void IntroItemChosen(IntroItem item);
  // Ctrl with the mouse wheel: `steps` scale steps up (negative: down).
  void ScaleStepsRequested(int steps);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The mouse wheel over the view scrolls it (Shift: sideways) and with Ctrl
  // asks for another scale.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void pbShowPaint(QPainter& painter);
  void pbShowMouseDown(Qt::KeyboardModifiers shift, int x, int y);
  // Arrow keys, Space, Enter and letters on the grid; false for other keys.
  bool pbShowKeyPress(const QKeyEvent& key);
  // Moves the cursor by (dx, dy) to the next letter cell that way, if any.
  void MoveCursor(int dx, int dy);
  // Scrolls so that the whole cursor cell is in view.
  void KeepCursorInView();
  // The outline of the cursor cell, over the letters.
  void DrawCellCursor(QPainter& painter, int dx, int dy);
  void RenderView();
  // The grid, the selected word's cells and the letters inside `part` of
  // the view (pixels of pbShow) at the current scroll position.
  void DrawGame(QPainter& painter, const QRect& part);
  // The selected word's cells inside `part`, tinted, with their rings and
  // letters.
  void DrawSelectedWord(QPainter& painter, const QRect& part);
  // The rectangle the letters are drawn over for a picture whose top left
  // corner is at `at`.
  QRectF LetterTarget(QPointF at) const;
  // The letters that may show in `part` of the scaled picture, empty when
  // none; and those letters drawn there (the tiles' overlay).
  std::string LettersState(const QRect& part) const;
  void LayLetters(QPainter& painter, const QRect& part);
  // Moves what the bitmap shows to the scroll position `scroll` and draws
  // only what came into sight.
  void ScrollBitmap(QPoint scroll);
  // The scroll position in pixels of the scaled picture.
  QPoint ScrollPixels() const;
  // While idle: draws one more of the tiles around the visible part, and
  // asks to be called again while some are missing.
  void PrepareTiles();
  // The title and the start menu at their places for the intro frame.
  void DrawIntro(QPainter& painter) const;
  void ClearViewPicture();
  void BuildIntroBackground();
  bool ShowsGrid() const;
  // Pixels of one cell at the current scale (both axes), 0 without a game.
  float ViewCellSize() const;
  // Where cell (0, 0) of the grid lies in the scaled picture, in pixels: the
  // picture starts at the first used column and row.
  QPointF ViewGridOrigin() const;
  // The word under the cell (col, row) chosen as a click chooses it;
  // `lowerHalf`: the click was in the cell's lower half.
  int WordAtCell(int col, int row, Qt::KeyboardModifiers shift, bool lowerHalf) const;
  // The word through the letter cell (col, row) running across (`across`) or
  // down; else the other word through it; -1 for none.
  int WordThrough(int col, int row, bool across) const;
  // The lower clue's word of a clue cell that holds two clues (drawn one
  // above the other), -1 when it holds fewer.
  int LowerClueWord(int col, int row) const;
  // The word of the clue block holding (col, row), or -1.
  int WordOfClueBlock(int col, int row) const;

  TMode mode_ = mdNoGame;
  const TCrossGame* game_ = nullptr;
  int scale_ = kMaxViewScale;  // percent
  int selected_ = -1;          // the selected word, -1 = none
  QPoint cursor_{-1, -1};      // the cell cursor, (-1, -1) = none
  bool across_ = true;         // the cursor's direction
  int introFrame_ = 0;
  bool dirty_ = false;         // viewBitmap_ must be drawn again before it is shown
  QImage introBackground_;     // the intro's tiled background at the view's size
  QSize pictureSize_;          // the scaled crossword's size in pixels
  TGridTiles tiles_;           // the scaled crossword, drawn in tiles where shown
  TGlyphCache glyphs_;         // the letters, drawn once per letter, look and scale
  QPoint drawnScroll_;         // the scroll position viewBitmap_ was drawn at
  QTimer* prepareTimer_ = nullptr;  // idle drawing of the tiles around the visible part
  int viewFirstColumn_ = 0;    // first used column and row of the grid: the picture's corner
  int viewFirstRow_ = 0;
  QPoint wheelRest_;           // wheel movement not yet turned into scroll steps
  QImage viewBitmap_;          // off-screen copy of the view
  std::vector<QImage> introImages_;
};

}  // namespace wf
