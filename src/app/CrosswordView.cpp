// The crossword view of the main window: the grid picture at the view scale
// with the entered letters and the selected word over it, scrolled in steps
// of 30 pixels; the intro screen while no game is open; what a click on the
// view chooses.

#include <QPainter>
#include <QWheelEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/Main.h"
#include "game/GameUnit.h"
#include "platform/PaintBox.h"
#include "platform/Shell.h"
#include "util/ConstRus.h"
#include "util/ProductInfo.h"

namespace wf {
namespace {

constexpr int kScrollStep = 30;  // pixels per scroll bar position
constexpr int kWheelNotch = 120;  // angle delta of one notch of a mouse wheel
// A scaled grid picture up to this many pixels is drawn once into a bitmap,
// so scrolling and letter changes only copy it; a larger one is replayed
// from its vector picture on every redraw.
constexpr qint64 kMaxCachedViewPixels = 12'000'000;
// Letters stay at least this many pixels high at small scales.
constexpr int kMinLetterPixels = 11;
// The cells of the selected word are tinted under its letters and rings.
const QColor kSelectedCellTint(0, 0, 128, 38);

int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

void SmoothHints(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// Sets a scroll bar for a picture `size` pixels long in a view `view` pixels
// long: one position per 30 pixels, with an extra step past the end.
void SetScrollRange(QScrollBar* bar, int size, int view) {
  if (size < view) {
    bar->setValue(0);
    bar->setMaximum(0);
    bar->setEnabled(false);
    return;
  }
  bar->setEnabled(true);
  bar->setMaximum((size - view) / kScrollStep + 1);  // lowers the position to Max when above it
}

// The position that brings a picture coordinate `t` into a view `view`
// pixels long, or the current position when `t` is visible already.
int PositionShowing(const QScrollBar* bar, double t, int view) {
  const int p = static_cast<int>(t / kScrollStep);
  if (p > bar->maximum()) return bar->maximum();
  const int pos = bar->value();
  if (t < kScrollStep * pos || t > kScrollStep * pos + view) return p;
  return pos;
}

}  // namespace

// ---- Drawing ----

void TfmMain::pbShowPaint(QPainter& painter) {
  if (Mode == mdClosing) return;
  RenderView();
  painter.drawImage(0, 0, ViewBitmap);
}

const QImage& TfmMain::RenderedView() {
  RenderView();
  return ViewBitmap;
}

void TfmMain::RenderView() {
  if (!ViewDirty) return;
  ViewDirty = false;
  // At the screen's own pixel density, so the view is sharp on dense screens.
  const qreal density = pbShow->devicePixelRatioF();
  ViewBitmap = QImage(pbShow->size().expandedTo(QSize(1, 1)) * density, QImage::Format_RGB32);
  ViewBitmap.setDevicePixelRatio(density);
  ViewBitmap.fill(palette().color(QPalette::Button));
  QPainter painter(&ViewBitmap);
  if (Mode == mdPlaying || Mode == mdFinished) {
    DrawGame(painter, -kScrollStep * sbHor->value(), -kScrollStep * sbVer->value());
  } else if (Mode == mdNoGame) {
    painter.drawPicture(0, 0, ViewPicture);
    DrawIntro(painter);
  }
}

void TfmMain::DrawGame(QPainter& painter, int dx, int dy) {
  if (!Game || !Game->Crossword) return;
  const QRect picture = ViewPicture.boundingRect();
  const QRectF target(dx, dy, picture.width(), picture.height());
  SmoothHints(painter);
  if (!viewRaster_.isNull())
    painter.drawImage(dx, dy, viewRaster_);
  else
    Game->GridPicture.Draw(painter, target);
  const double cell = ViewCellSize();
  const QPointF origin = QPointF(dx, dy) + ViewGridOrigin();
  if (SelectedWord >= 0 && SelectedWord < Game->WordCount()) {
    for (int index : Game->WordCells(SelectedWord)) {
      const int x = index / kGridSide, y = index % kGridSide;
      painter.fillRect(QRectF(origin.x() + x * cell, origin.y() + y * cell, cell, cell), kSelectedCellTint);
    }
  }
  const QRectF grid(origin, QSizeF(Game->Crossword->Width() * cell, Game->Crossword->Height() * cell));
  Game->PaintLetters(painter, grid, SelectedWord, kMinLetterPixels);
}

void TfmMain::DrawIntro(QPainter& painter) const {
  if (introImages_.size() < 3) return;
  const QImage& title = introImages_[1];
  const QImage& menu = introImages_[2];
  const double w = title.width();
  const int c = IntroFrame;
  // The title slides in from the left and rests with a tenth of it hidden;
  // the menu follows from x = -195 to its place at x = 0.
  if (c < 36)
    painter.drawImage(RoundEven(-w + w * c / 40), 15, title);
  else if (c < 200)
    painter.drawImage(RoundEven(-w * 0.1), 15, title);
  if (c > 28 && c < 70)
    painter.drawImage(5 * c - 340, 90, menu);
  else if (c >= 70)
    painter.drawImage(0, 90, menu);
}

// ---- The picture at the view scale ----

// The grid picture shows the used cells only (from the first to the last
// column and row holding a letter or clue cell), each CellWidth pixels at
// 100 %, plus the width of the outer line. Cell positions therefore come from
// the cell size and the first used cell, not from the picture's width.
float TfmMain::ViewCellSize() const {
  if (!Game || !Game->Crossword) return 0;
  return static_cast<float>(Game->Crossword->Template().CellWidth() * ViewScale / 100.0);
}

QPointF TfmMain::ViewGridOrigin() const {
  const double cell = ViewCellSize();
  return QPointF(-viewFirstColumn_ * cell, -viewFirstRow_ * cell);
}

void TfmMain::RebuildView() {
  ViewDirty = true;
  if (Mode == mdNoGame) {
    sbHor->setEnabled(false);
    sbVer->setEnabled(false);
    return;
  }
  int w = 0, h = 0;
  viewFirstColumn_ = viewFirstRow_ = 0;
  if (Game && Game->Crossword) {
    const TGridBox box = Game->Crossword->Template().BoundingBox();
    viewFirstColumn_ = box.MinX;
    viewFirstRow_ = box.MinY;
    const TPicture& grid = Game->GridPicture;
    w = RoundEven(grid.Width() * ViewScale / 100.0);
    h = RoundEven(grid.Height() * ViewScale / 100.0);
    // Drawn again only for another game, scale or pixel density, not when
    // the window is merely resized.
    const qreal density = pbShow->devicePixelRatioF();
    const QSize pixels = QSize(w, h) * density;
    const bool current = rasterSerial_ == gameSerial_ && viewRaster_.size() == pixels &&
                         viewRaster_.devicePixelRatio() == density;
    if (!current) {
      viewRaster_ = QImage();
      rasterSerial_ = -1;
      if (w > 0 && h > 0 && static_cast<qint64>(pixels.width()) * pixels.height() <= kMaxCachedViewPixels) {
        viewRaster_ = QImage(pixels, QImage::Format_RGB32);
        viewRaster_.setDevicePixelRatio(density);
        viewRaster_.fill(Qt::white);
        QPainter painter(&viewRaster_);
        SmoothHints(painter);
        grid.Draw(painter, QRectF(0, 0, w, h));
        rasterSerial_ = gameSerial_;
      }
    }
  } else {
    viewRaster_ = QImage();
    rasterSerial_ = -1;
  }
  // ViewPicture keeps the scaled size; its pixels are in viewRaster_, or
  // come straight from the grid picture when it is too large to keep.
  ViewPicture = QPicture();
  ViewPicture.setBoundingRect(QRect(0, 0, w, h));
  SetScrollRange(sbHor, w, pbShow->width());
  SetScrollRange(sbVer, h, pbShow->height());
  pbShow->update();
}

void TfmMain::ClearViewPicture() {
  ViewPicture = QPicture();
  ViewPicture.setBoundingRect(QRect(0, 0, 1, 1));
  viewRaster_ = QImage();
  rasterSerial_ = -1;
}

void TfmMain::BuildIntroBackground() {
  if (introImages_.empty() || introImages_[0].isNull()) return;
  const QImage& tile = introImages_[0];
  const int tw = tile.width(), th = tile.height();
  if (th < 2) return;  // rows advance by th - 1
  const QSize size = pbShow->size();
  ViewPicture = QPicture();
  QPainter painter(&ViewPicture);
  // Rows overlap by one pixel; a row ends with the first tile that starts
  // right of the picture.
  for (int x = 0, y = 0; y < size.height();) {
    painter.drawImage(x, y, tile);
    x += tw;
    if (x > size.width()) {
      x = 0;
      y += th - 1;
    }
  }
  painter.end();
  ViewPicture.setBoundingRect(QRect(QPoint(0, 0), size));
  ViewDirty = true;
}

void TfmMain::SetIntroFrame(int n) {
  IntroFrame = n;
  ViewDirty = true;
  pbShow->update();
}

void TfmMain::sbHorChange() {
  ViewDirty = true;
  pbShow->update();
}

void TfmMain::sbVerChange() {
  ViewDirty = true;
  pbShow->update();
}

void TfmMain::ScrollToWord(int i) {
  ViewDirty = true;
  if (!Game || !Game->Crossword || i < 0 || i >= Game->Crossword->WordCount()) return;
  const TCrosswordWords& words = Game->Crossword->Words;
  int x = words.X(i), y = words.Y(i);
  // A word is reached from its clue: bring the clue's block into view too.
  const int clue = Game->ClueCells.FindNear(x, y, words.Path(i));
  if (clue >= 0) {
    const int area = Game->ClueAreas.Find(Game->ClueCells.X(clue), Game->ClueCells.Y(clue));
    if (area >= 0 && !Game->ClueAreas.Strings(area).empty()) {
      const TClueBlock block = DecodeClueBlock(Game->ClueAreas.Strings(area).front());
      x = std::min(x, block.x);
      y = std::min(y, block.y);
    }
  }
  const float cell = ViewCellSize();
  sbHor->setValue(PositionShowing(sbHor, (x - viewFirstColumn_) * cell, pbShow->width()));
  sbVer->setValue(PositionShowing(sbVer, (y - viewFirstRow_) * cell, pbShow->height()));
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched != pbShow || event->type() != QEvent::Wheel) return QMainWindow::eventFilter(watched, event);
  if (Mode != mdPlaying && Mode != mdFinished) return true;
  const auto* wheel = static_cast<QWheelEvent*>(event);
  QPoint delta = wheel->angleDelta();
  if (wheel->modifiers() & Qt::ShiftModifier) delta = QPoint(delta.y(), delta.x());
  // One notch of a wheel (120) is one step; a touchpad's small movements add up.
  wheelRest_ += delta;
  const int across = wheelRest_.x() / kWheelNotch;
  const int down = wheelRest_.y() / kWheelNotch;
  wheelRest_ -= QPoint(across, down) * kWheelNotch;
  if (wheel->modifiers() & Qt::ControlModifier) {
    if (down != 0) SetScale(ViewScale + kViewScaleStep * down);
  } else {
    sbHor->setValue(sbHor->value() - across);
    sbVer->setValue(sbVer->value() - down);
  }
  return true;
}

// ---- Scale ----

void TfmMain::SetScale(int percent) {
  // The menu keeps the scale in range; a saved game's player scale may not.
  percent = std::clamp(percent, kMinViewScale, kMaxViewScale);
  ViewScale = percent;
  SetStatusText(2, FormatMsg(msg::kStatusScale, {static_cast<long long>(percent)}));
  if (Mode == mdPlaying && Game && Game->TwoPlayerMode != 0) {
    // Each person keeps a scale of their own; a computer opponent follows
    // the person's, so the view does not jump on its turns.
    Game->PlayerOnTurn().Scale = static_cast<std::uint8_t>(percent);
    TPlayer& other = Game->CurrentPlayer == 1 ? Game->Player2 : Game->Player1;
    if (other.IsComputer()) other.Scale = static_cast<std::uint8_t>(percent);
  }
  RebuildView();
  UpdateMenu();
}

void TfmMain::miScalePlusClick() { SetScale(ViewScale + kViewScaleStep); }
void TfmMain::miScaleMinusClick() { SetScale(ViewScale - kViewScaleStep); }
void TfmMain::miScaleNormalClick() { SetScale(kMaxViewScale); }

// ---- Clicks ----

void TfmMain::pbShowMouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift, int x, int y) {
  if (Mode == mdNoGame) {
    if (x <= 20 || x >= 200) return;
    // The intro menu's four choices (bounds exclusive).
    if (y > 90 && y < 120)
      miNewCrosswordClick();
    else if (y > 135 && y < 165)
      miTwoPlayerGameClick();
    else if (y > 180 && y < 210)
      miOpenCrosswordClick();
    else if (y > 225 && y < 255)
      OpenAddress(QString::fromUtf8(product::kWebSite));
    return;
  }
  if ((Mode != mdPlaying && Mode != mdFinished) || !Game || !Game->Crossword) return;
  const float cell = ViewCellSize();
  if (cell <= 0) return;
  // Whole cell numbers: a click on the background right of or below the
  // grid is outside it, however far the view is scrolled.
  const int col = viewFirstColumn_ + static_cast<int>((x + kScrollStep * sbHor->value()) / cell);
  const int row = viewFirstRow_ + static_cast<int>((y + kScrollStep * sbVer->value()) / cell);
  int w = -1;
  if (col >= 0 && row >= 0 && col < Game->Crossword->Width() && row < Game->Crossword->Height())
    w = WordAtCell(col, row, shift);
  SelectWord(w);
  SyncWordList(w);
}

int TfmMain::WordAtCell(int col, int row, Qt::KeyboardModifiers shift) const {
  const TSkanword& crossword = *Game->Crossword;
  if (!crossword.Template().IsLetterCell(col, row)) return WordOfClueBlock(col, row);
  TShablonWords through;
  crossword.WordsAtCell(col, row, through);
  if (through.empty()) return -1;
  const auto indexOf = [&](const std::string& entry) {
    return crossword.FindWord(WordEntryX(entry), WordEntryY(entry), WordEntryPath(entry));
  };
  const int a = indexOf(through[0]);
  if (through.size() == 1) return a;
  const int b = indexOf(through[1]);
  const std::string_view pathA = WordEntryPath(through[0]);
  // Across words come first: Ctrl picks the across word, Alt the down word,
  // a plain click the down word while it is unanswered. Shift does what Alt
  // does, as many desktops take Alt with a click for moving windows.
  int w = Game->AnswerState(b) == kNoAnswer ? b : a;
  if (shift & Qt::ControlModifier) w = !pathA.empty() && pathA.front() == kStepAcross ? a : b;
  if (shift & (Qt::AltModifier | Qt::ShiftModifier)) w = !pathA.empty() && pathA.front() == kStepDown ? a : b;
  return w;
}

int TfmMain::WordOfClueBlock(int col, int row) const {
  const TCoordList& areas = Game->ClueAreas;
  for (int i = 0; i < areas.Count(); ++i)
    for (const std::string& s : areas.Strings(i)) {
      const TClueBlock b = DecodeClueBlock(s);
      if (col < b.x || col >= b.x + b.w || row < b.y || row >= b.y + b.h) continue;
      // Spare blocks are filed under cells that are no clue cells.
      const int clue = Game->ClueCells.Find(areas.X(i), areas.Y(i));
      if (clue < 0 || Game->ClueCells.Strings(clue).empty()) continue;
      const std::string& word = Game->ClueCells.Strings(clue).front();
      if (word.size() < 2) return -1;
      return Game->Crossword->FindWord(static_cast<std::uint8_t>(word[0]), static_cast<std::uint8_t>(word[1]),
                                       std::string_view(word).substr(2));
    }
  return -1;
}

}  // namespace wf
