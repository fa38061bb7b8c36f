#pragma once
// CrosswordView: the crossword view of the main window. It draws the grid
// picture at the view scale with the entered letters and the selected word
// over it, scrolled in steps of 30 pixels, or the intro screen while no game
// is open, and turns clicks on it into intents for its owner. It reads the
// game and never changes it; it knows nothing of menus or dialogs.

#include <QImage>
#include <QPicture>
#include <QPointF>
#include <QWidget>
#include <vector>

#include "app/MainRules.h"

class QScrollBar;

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
  // The word drawn as selected, -1 for none.
  void SetSelectedWord(int i);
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
  void RenderView();
  // The grid, the selected word's cells and the letters, scrolled by (dx, dy).
  void DrawGame(QPainter& painter, int dx, int dy);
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
  // The word under the cell (col, row) chosen as a click chooses it.
  int WordAtCell(int col, int row, Qt::KeyboardModifiers shift) const;
  // The word of the clue block holding (col, row), or -1.
  int WordOfClueBlock(int col, int row) const;

  TMode mode_ = mdNoGame;
  const TCrossGame* game_ = nullptr;
  int scale_ = kMaxViewScale;  // percent
  int selected_ = -1;          // the selected word, -1 = none
  int introFrame_ = 0;
  bool dirty_ = false;         // viewBitmap_ must be drawn again before it is shown
  QPicture viewPicture_;       // the scaled crossword's size, or the tiled intro background
  QImage viewRaster_;          // the scaled crossword drawn once, unless it is very large
  int viewFirstColumn_ = 0;    // first used column and row of the grid: the picture's corner
  int viewFirstRow_ = 0;
  int gameSerial_ = 0;         // counts the games shown, so a cached raster knows its game
  int rasterSerial_ = -1;      // the game viewRaster_ was drawn for
  QPoint wheelRest_;           // wheel movement not yet turned into scroll steps
  QImage viewBitmap_;          // off-screen copy of the view
  std::vector<QImage> introImages_;
};

}  // namespace wf
