// The crossword view: the grid picture at the view scale with the entered
// letters and the selected word over it, scrolled in steps of 30 pixels; the
// intro screen while no game is open; what a click on the view chooses.

#include "app/CrosswordView.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "game/CrossGame.h"
#include "platform/PaintBox.h"
#include "util/ConstRus.h"

namespace wf {
namespace {

constexpr int kScrollStep = 30;  // pixels per scroll bar position
constexpr int kWheelNotch = 120;  // angle delta of one notch of a mouse wheel
constexpr int kShowOffset = 2;    // pbShow sits at (2, 2) in the view
constexpr int kScrollBarThickness = 16;
constexpr int kScrollBarMax = 20;
// Letters stay at least this many pixels high at small scales.
constexpr int kMinLetterPixels = 11;
// The cells of the selected word are tinted under its letters and rings.
const QColor kSelectedCellTint(0, 0, 128, 38);
// The cell cursor's outline.
const QColor kCursorColour(230, 90, 0);

int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

void SmoothHints(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QScrollBar* MakeScrollBar(Qt::Orientation orientation, QWidget* parent) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->setRange(0, kScrollBarMax);
  bar->setPageStep(1);
  bar->setSingleStep(1);
  bar->setEnabled(false);
  if (orientation == Qt::Horizontal)
    bar->setFixedHeight(kScrollBarThickness);
  else
    bar->setFixedWidth(kScrollBarThickness);
  return bar;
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

// Moves the pixels of a 32-bit image by `shift`; what moves out is lost,
// what comes in keeps its old pixels until it is drawn.
void ShiftPixels(QImage& image, QPointF shiftF) {
  const QPoint shift = shiftF.toPoint();
  const int w = image.width(), h = image.height();
  if (std::abs(shift.x()) >= w || std::abs(shift.y()) >= h) return;
  const qsizetype line = image.bytesPerLine();
  uchar* bits = image.bits();
  if (shift.y() > 0) std::memmove(bits + shift.y() * line, bits, (h - shift.y()) * line);
  if (shift.y() < 0) std::memmove(bits, bits - shift.y() * line, (h + shift.y()) * line);
  if (shift.x() != 0) {
    const std::size_t bytes = static_cast<std::size_t>(w - std::abs(shift.x())) * 4;
    const int to = std::max(shift.x(), 0) * 4, from = std::max(-shift.x(), 0) * 4;
    for (int y = 0; y < h; ++y) std::memmove(image.scanLine(y) + to, image.scanLine(y) + from, bytes);
  }
}

}  // namespace

CrosswordView::CrosswordView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(2 * kScrollBarThickness + 2 * kShowOffset, 2 * kScrollBarThickness + 2 * kShowOffset);
  pbShow = new PaintBox(this);
  pbShow->move(kShowOffset, kShowOffset);
  pbShow->setFocusPolicy(Qt::StrongFocus);  // arrow keys move the cell cursor
  sbHor = MakeScrollBar(Qt::Horizontal, this);
  sbVer = MakeScrollBar(Qt::Vertical, this);
  pbShow->onPaint = [this](QPainter& p) { pbShowPaint(p); };
  pbShow->installEventFilter(this);
  prepareTimer_ = new QTimer(this);
  prepareTimer_->setSingleShot(true);
  prepareTimer_->setInterval(0);
  connect(prepareTimer_, &QTimer::timeout, this, &CrosswordView::PrepareTiles);
  // The letters are kept in the tiles with the grid.
  tiles_.SetOverlay({[this](const QRect& part) { return LettersState(part); },
                     [this](QPainter& painter, const QRect& part) { LayLetters(painter, part); }});
  pbShow->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers s, int x, int y) { pbShowMouseDown(s, x, y); };
  // A changed position repaints the view; what stays in sight is moved, not drawn again.
  connect(sbHor, &QScrollBar::valueChanged, pbShow, qOverload<>(&QWidget::update));
  connect(sbVer, &QScrollBar::valueChanged, pbShow, qOverload<>(&QWidget::update));
  ClearViewPicture();
}

// ---- What is shown ----

void CrosswordView::SetMode(TMode mode) {
  dirty_ = true;
  mode_ = mode;
  pbShow->setToolTip(ShowsGrid() ? Text(msg::kViewClickHint) : QString());
  if (mode == mdNoGame) {
    game_ = nullptr;
    selected_ = -1;
    ClearViewPicture();
    BuildIntroBackground();
    RebuildView();
    SetIntroFrame(0);
  }
  pbShow->update();
}

void CrosswordView::SetGame(const TCrossGame* game) {
  game_ = game;
  cursor_ = QPoint(-1, -1);
  across_ = true;
  tiles_.Reset(nullptr, QSize(), 1);
  // A new game shows its top left corner, not the place the last one was scrolled to.
  sbHor->setValue(0);
  sbVer->setValue(0);
  Invalidate();
}

void CrosswordView::SetScale(int percent) {
  scale_ = percent;
  RebuildView();
}

void CrosswordView::SetSelectedWord(int i) {
  selected_ = i;
  if (game_ && i >= 0 && i < game_->WordCount() && !game_->WordCells(i).empty()) {
    const std::vector<int>& cells = game_->WordCells(i);
    const int here = cursor_.x() * kGridSide + cursor_.y();
    if (cursor_.x() < 0 || std::find(cells.begin(), cells.end(), here) == cells.end())
      cursor_ = QPoint(cells.front() / kGridSide, cells.front() % kGridSide);
    const std::string path = game_->Crossword->Words.Path(i);
    across_ = path.empty() || path.front() == kStepAcross;
  }
  Invalidate();
}

void CrosswordView::Invalidate() {
  dirty_ = true;
  pbShow->update();
}

void CrosswordView::SetIntroImages(std::vector<QImage> images) {
  introImages_ = std::move(images);
  BuildIntroBackground();
  pbShow->update();
}

bool CrosswordView::ShowsGrid() const { return mode_ == mdPlaying || mode_ == mdFinished; }

void CrosswordView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int w = width();
  const int h = height();
  sbHor->setGeometry(kShowOffset, h - sbHor->height(), w - sbVer->width() - 2, sbHor->height());
  sbVer->setGeometry(w - sbVer->width(), kShowOffset, sbVer->width(), h - sbHor->height() - 2);
  pbShow->resize(sbHor->width() - 2, sbVer->height() - 2);
  RebuildView();
  if (mode_ == mdNoGame) BuildIntroBackground();
}

// ---- Drawing ----

void CrosswordView::pbShowPaint(QPainter& painter) {
  if (mode_ == mdClosing) return;
  RenderView();
  painter.drawImage(0, 0, viewBitmap_);
}

const QImage& CrosswordView::RenderedView() {
  RenderView();
  return viewBitmap_;
}

QPoint CrosswordView::ScrollPixels() const { return QPoint(sbHor->value(), sbVer->value()) * kScrollStep; }

void CrosswordView::RenderView() {
  const QPoint scroll = ScrollPixels();
  // At the screen's own pixel density, so the view is sharp on dense screens.
  const qreal density = pbShow->devicePixelRatioF();
  const QSize pixels = pbShow->size().expandedTo(QSize(1, 1)) * density;
  if (!dirty_ && viewBitmap_.size() == pixels && viewBitmap_.devicePixelRatio() == density) {
    if (ShowsGrid() && scroll != drawnScroll_) ScrollBitmap(scroll);
    return;
  }
  dirty_ = false;
  drawnScroll_ = scroll;
  if (viewBitmap_.size() != pixels || viewBitmap_.format() != QImage::Format_RGB32) {
    viewBitmap_ = QImage(pixels, QImage::Format_RGB32);
    viewBitmap_.setDevicePixelRatio(density);
  }
  // The background shows only where the view reaches past the picture: the
  // tiles are opaque and cover the rest.
  const bool covered = ShowsGrid() && game_ && QRect(QPoint(0, 0), pictureSize_).contains(QRect(scroll, pbShow->size()));
  if (!covered) viewBitmap_.fill(palette().color(QPalette::Button));
  QPainter painter(&viewBitmap_);
  if (ShowsGrid()) {
    DrawGame(painter, QRect(QPoint(0, 0), pbShow->size()));
    DrawCellCursor(painter, -scroll.x(), -scroll.y());
  } else if (mode_ == mdNoGame) {
    painter.drawImage(0, 0, introBackground_);
    DrawIntro(painter);
  }
}

void CrosswordView::ScrollBitmap(QPoint scroll) {
  const QPoint shift = drawnScroll_ - scroll;  // how far what is drawn moves
  drawnScroll_ = scroll;
  const QSize size = pbShow->size();
  const QRect all(QPoint(0, 0), size);
  ShiftPixels(viewBitmap_, shift * viewBitmap_.devicePixelRatio());
  QPainter painter(&viewBitmap_);
  const QRect kept = all.translated(shift).intersected(all);
  // At most two strips came into sight: a column and a row.
  QRect column, row;
  if (kept.isEmpty()) {
    column = all;
  } else {
    if (shift.x() > 0) column = QRect(0, 0, shift.x(), size.height());
    if (shift.x() < 0) column = QRect(kept.right() + 1, 0, size.width() - kept.width(), size.height());
    if (shift.y() > 0) row = QRect(kept.left(), 0, kept.width(), shift.y());
    if (shift.y() < 0) row = QRect(kept.left(), kept.bottom() + 1, kept.width(), size.height() - kept.height());
  }
  for (const QRect& strip : {column, row}) {
    if (strip.isEmpty()) continue;
    painter.setClipRect(strip);
    painter.fillRect(strip, palette().color(QPalette::Button));
    DrawGame(painter, strip);
    DrawCellCursor(painter, -scroll.x(), -scroll.y());
  }
}

void CrosswordView::PrepareTiles() {
  if (!ShowsGrid() || !game_ || tiles_.Size().isEmpty()) return;
  if (tiles_.PrepareAround(QRect(ScrollPixels(), pbShow->size()))) prepareTimer_->start();
}

void CrosswordView::DrawGame(QPainter& painter, const QRect& part) {
  if (!game_ || !game_->Crossword) return;
  SmoothHints(painter);
  const QPoint scroll = ScrollPixels();
  // The grid picture with the letters, from tiles drawn when first shown and
  // laid with letters again where they changed.
  tiles_.Reset(&game_->GridScene, pictureSize_, pbShow->devicePixelRatioF());
  tiles_.Paint(painter, part.translated(scroll), part.topLeft());
  if (selected_ >= 0 && selected_ < game_->WordCount()) DrawSelectedWord(painter, part);
  prepareTimer_->start();
}

QRectF CrosswordView::LetterTarget(QPointF at) const {
  const double cell = ViewCellSize();
  return QRectF(at + ViewGridOrigin(), QSizeF(game_->Crossword->Width() * cell, game_->Crossword->Height() * cell));
}

void CrosswordView::DrawSelectedWord(QPainter& painter, const QRect& part) {
  // The selected word's cells are tinted under their letters and rings: they
  // are drawn again from the bare grid up, with everything that reaches
  // them, on an image of their own that holds them whole (shapes cut by the
  // edge of the image they are drawn on come out differently), and copied
  // from there.
  const QPoint scroll = ScrollPixels();
  const double cell = ViewCellSize();
  const QPointF origin = QPointF(-scroll) + ViewGridOrigin();
  std::vector<QRectF> squares;
  QRect whole;
  for (int index : game_->WordCells(selected_)) {
    const QRectF square(origin.x() + index / kGridSide * cell, origin.y() + index % kGridSide * cell, cell, cell);
    if (!square.intersects(part)) continue;
    squares.push_back(square);
    whole |= square.toAlignedRect();
  }
  if (squares.empty()) return;
  whole.adjust(-2, -2, 2, 2);
  const qreal density = viewBitmap_.devicePixelRatio();
  QImage drawn(whole.size() * density, QImage::Format_RGB32);
  drawn.setDevicePixelRatio(density);
  {
    QPainter p(&drawn);
    SmoothHints(p);
    tiles_.Paint(p, whole.translated(scroll), QPoint(0, 0), false);
    p.translate(-whole.topLeft());
    for (const QRectF& square : squares) p.fillRect(square, kSelectedCellTint);
    const QRectF visible(whole);
    game_->PaintLetters(p, LetterTarget(-scroll), selected_, kMinLetterPixels, &visible, &glyphs_);
  }
  for (const QRectF& square : squares) {
    const QRect shown = square.toAlignedRect().intersected(part);
    if (shown.isEmpty()) continue;
    painter.drawImage(shown, drawn, QRect((shown.topLeft() - whole.topLeft()) * density, shown.size() * density));
  }
}

std::string CrosswordView::LettersState(const QRect& part) const {
  if (!game_ || !game_->Crossword) return std::string();
  const double cell = ViewCellSize();
  if (cell <= 0) return std::string();
  // The cells whose letters may reach the part: those meeting it and one more on each side.
  const QPointF origin = ViewGridOrigin();
  const int width = game_->Crossword->Width(), height = game_->Crossword->Height();
  const int x0 = std::clamp(static_cast<int>(std::floor((part.left() - origin.x()) / cell)) - 1, 0, width);
  const int x1 = std::clamp(static_cast<int>(std::ceil((part.right() + 1 - origin.x()) / cell)) + 1, 0, width);
  const int y0 = std::clamp(static_cast<int>(std::floor((part.top() - origin.y()) / cell)) - 1, 0, height);
  const int y1 = std::clamp(static_cast<int>(std::ceil((part.bottom() + 1 - origin.y()) / cell)) + 1, 0, height);
  std::string state;
  bool any = false;
  state.reserve(static_cast<std::size_t>(std::max(x1 - x0, 0) * std::max(y1 - y0, 0) * 2));
  for (int x = x0; x < x1; ++x)
    for (int y = y0; y < y1; ++y) {
      const char certain = game_->CertainLetter(x, y), doubtful = game_->DoubtfulLetter(x, y);
      any = any || certain != ' ' || doubtful != ' ';
      state.push_back(certain);
      state.push_back(doubtful);
    }
  return any ? state : std::string();
}

void CrosswordView::LayLetters(QPainter& painter, const QRect& part) {
  if (!game_ || !game_->Crossword) return;
  SmoothHints(painter);
  const QRectF visible(part);
  game_->PaintLetters(painter, LetterTarget(QPointF(0, 0)), -1, kMinLetterPixels, &visible, &glyphs_);
}

void CrosswordView::DrawIntro(QPainter& painter) const {
  if (introImages_.size() < 3) return;
  const QImage& title = introImages_[1];
  const QImage& menu = introImages_[2];
  const double w = title.width();
  const int c = introFrame_;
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
float CrosswordView::ViewCellSize() const {
  if (!game_ || !game_->Crossword) return 0;
  return static_cast<float>(game_->Crossword->Template().CellWidth() * scale_ / 100.0);
}

QPointF CrosswordView::ViewGridOrigin() const {
  const double cell = ViewCellSize();
  return QPointF(-viewFirstColumn_ * cell, -viewFirstRow_ * cell);
}

void CrosswordView::RebuildView() {
  dirty_ = true;
  if (mode_ == mdNoGame) {
    sbHor->setEnabled(false);
    sbVer->setEnabled(false);
    return;
  }
  int w = 0, h = 0;
  viewFirstColumn_ = viewFirstRow_ = 0;
  if (game_ && game_->Crossword) {
    const TGridBox box = game_->Crossword->Template().BoundingBox();
    viewFirstColumn_ = box.MinX;
    viewFirstRow_ = box.MinY;
    // The picture's full size: a 200 x 200 grid is wider than any single
    // image may be, and every cell of it must be reachable.
    const QSize grid = game_->GridScene.Size();
    w = RoundEven(grid.width() * scale_ / 100.0);
    h = RoundEven(grid.height() * scale_ / 100.0);
  }
  pictureSize_ = QSize(w, h);
  SetScrollRange(sbHor, w, pbShow->width());
  SetScrollRange(sbVer, h, pbShow->height());
  pbShow->update();
}

void CrosswordView::ClearViewPicture() {
  introBackground_ = QImage();
  pictureSize_ = QSize();
  tiles_.Reset(nullptr, QSize(), 1);
}

void CrosswordView::BuildIntroBackground() {
  if (introImages_.empty() || introImages_[0].isNull()) return;
  const QImage& tile = introImages_[0];
  const int tw = tile.width(), th = tile.height();
  if (th < 2) return;  // rows advance by th - 1
  // Drawn once as an image: a recorded picture would store the tile as
  // a compressed image for every place it is drawn, and unpack each one on
  // every frame of the intro.
  const QSize size = pbShow->size().expandedTo(QSize(1, 1));
  const qreal density = pbShow->devicePixelRatioF();
  introBackground_ = QImage(size * density, QImage::Format_RGB32);
  introBackground_.setDevicePixelRatio(density);
  introBackground_.fill(palette().color(QPalette::Button));
  QPainter painter(&introBackground_);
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
  dirty_ = true;
}

void CrosswordView::SetIntroFrame(int n) {
  introFrame_ = n;
  dirty_ = true;
  pbShow->update();
}

void CrosswordView::ScrollToWord(int i) {
  dirty_ = true;
  if (!game_ || !game_->Crossword || i < 0 || i >= game_->Crossword->WordCount()) return;
  const TCrosswordWords& words = game_->Crossword->Words;
  int x = words.X(i), y = words.Y(i);
  // A word is reached from its clue: bring the clue's block into view too.
  const TClueLayout& clues = game_->Crossword->ClueLayout();
  const int clue = clues.cells.FindNear(words.Head(i));
  if (clue >= 0) {
    if (const TClueBlock* block = clues.blocks.ClueBlockAt(clues.cells.X(clue), clues.cells.Y(clue))) {
      x = std::min(x, block->x);
      y = std::min(y, block->y);
    }
  }
  const float cell = ViewCellSize();
  sbHor->setValue(PositionShowing(sbHor, (x - viewFirstColumn_) * cell, pbShow->width()));
  sbVer->setValue(PositionShowing(sbVer, (y - viewFirstRow_) * cell, pbShow->height()));
}

bool CrosswordView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pbShow && event->type() == QEvent::KeyPress)
    return pbShowKeyPress(static_cast<const QKeyEvent&>(*event)) || QWidget::eventFilter(watched, event);
  if (watched == pbShow && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    Invalidate();  // the cursor's outline shows where the keys go
  if (watched != pbShow || event->type() != QEvent::Wheel) return QWidget::eventFilter(watched, event);
  if (!ShowsGrid()) return true;
  const auto* wheel = static_cast<QWheelEvent*>(event);
  QPoint delta = wheel->angleDelta();
  if (wheel->modifiers() & Qt::ShiftModifier) delta = QPoint(delta.y(), delta.x());
  // One notch of a wheel (120) is one step; a touchpad's small movements add up.
  wheelRest_ += delta;
  const int across = wheelRest_.x() / kWheelNotch;
  const int down = wheelRest_.y() / kWheelNotch;
  wheelRest_ -= QPoint(across, down) * kWheelNotch;
  if (wheel->modifiers() & Qt::ControlModifier) {
    if (down != 0) emit ScaleStepsRequested(down);
  } else {
    sbHor->setValue(sbHor->value() - across);
    sbVer->setValue(sbVer->value() - down);
  }
  return true;
}

// ---- Clicks ----

void CrosswordView::pbShowMouseDown(Qt::KeyboardModifiers shift, int x, int y) {
  if (mode_ == mdNoGame) {
    if (x <= 20 || x >= 200) return;
    // The intro menu's four choices (bounds exclusive).
    if (y > 90 && y < 120)
      emit IntroItemChosen(IntroItem::OnePlayer);
    else if (y > 135 && y < 165)
      emit IntroItemChosen(IntroItem::TwoPlayers);
    else if (y > 180 && y < 210)
      emit IntroItemChosen(IntroItem::OpenGame);
    else if (y > 225 && y < 255)
      emit IntroItemChosen(IntroItem::WebSite);
    return;
  }
  if (!ShowsGrid() || !game_ || !game_->Crossword) return;
  const float cell = ViewCellSize();
  if (cell <= 0) return;
  // Whole cell numbers: a click on the background right of or below the
  // grid is outside it, however far the view is scrolled.
  const int col = viewFirstColumn_ + static_cast<int>((x + kScrollStep * sbHor->value()) / cell);
  const int row = viewFirstRow_ + static_cast<int>((y + kScrollStep * sbVer->value()) / cell);
  const double cellY = (y + kScrollStep * sbVer->value()) / cell;
  const bool lowerHalf = cellY - std::floor(cellY) > 0.5;
  int w = -1;
  if (col >= 0 && row >= 0 && col < game_->Crossword->Width() && row < game_->Crossword->Height()) {
    const bool letterCell = game_->Crossword->Template().IsLetterCell(col, row);
    // A second plain click on the cursor's cell turns to the other word through it.
    if (letterCell && shift == Qt::NoModifier && cursor_ == QPoint(col, row) && selected_ >= 0)
      w = WordThrough(col, row, !across_);
    else
      w = WordAtCell(col, row, shift, lowerHalf);
    if (letterCell) cursor_ = QPoint(col, row);
  }
  emit WordChosen(w);
}

int CrosswordView::WordAtCell(int col, int row, Qt::KeyboardModifiers shift, bool lowerHalf) const {
  const TSkanword& crossword = *game_->Crossword;
  if (!crossword.Template().IsLetterCell(col, row)) {
    const int lower = lowerHalf ? LowerClueWord(col, row) : -1;
    return lower >= 0 ? lower : WordOfClueBlock(col, row);
  }
  TShablonWords through;
  crossword.WordsAtCell(col, row, through);
  if (through.empty()) return -1;
  const int a = crossword.FindWord(through[0]);
  if (through.size() == 1) return a;
  const int b = crossword.FindWord(through[1]);
  // Across words come first: Ctrl picks the across word, Alt the down word,
  // a plain click the down word while it is unanswered. Shift does what Alt
  // does, as many desktops take Alt with a click for moving windows.
  int w = game_->AnswerState(b) == kNoAnswer ? b : a;
  if (shift & Qt::ControlModifier) w = through[0].RunsAcross() ? a : b;
  if (shift & (Qt::AltModifier | Qt::ShiftModifier)) w = through[0].RunsDown() ? a : b;
  return w;
}

int CrosswordView::WordThrough(int col, int row, bool across) const {
  if (!game_ || !game_->Crossword || !game_->Crossword->Template().IsLetterCell(col, row)) return -1;
  const TSkanword& crossword = *game_->Crossword;
  TShablonWords through;
  crossword.WordsAtCell(col, row, through);
  int other = -1;
  for (const TTemplateWord& word : through) {
    const int w = crossword.FindWord(word);
    if (word.RunsAcross() == across) return w;
    other = w;
  }
  return other;
}

int CrosswordView::LowerClueWord(int col, int row) const {
  const TClueCells& cells = game_->Crossword->ClueLayout().cells;
  const int clue = cells.Find(col, row);
  if (clue < 0 || cells.Words(clue).size() != 2) return -1;
  return game_->Crossword->FindWord(cells.Words(clue)[1]);
}

int CrosswordView::WordOfClueBlock(int col, int row) const {
  // Without united clues there are no blocks, and a click on a clue cell
  // selects no word.
  const TClueLayout& clues = game_->Crossword->ClueLayout();
  const TClueBlocks& areas = clues.blocks;
  for (int i = 0; i < areas.Count(); ++i)
    for (const TClueBlock& b : areas.Blocks(i)) {
      if (!b.Contains(col, row)) continue;
      // Spare blocks are filed under cells that are no clue cells.
      const int clue = clues.cells.Find(areas.X(i), areas.Y(i));
      if (clue < 0 || clues.cells.Words(clue).empty()) continue;
      return game_->Crossword->FindWord(clues.cells.Words(clue).front());
    }
  return -1;
}

// ---- Keys and the cell cursor ----

bool CrosswordView::pbShowKeyPress(const QKeyEvent& key) {
  if (mode_ != mdPlaying || !game_ || !game_->Crossword) return false;
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  switch (key.key()) {
    case Qt::Key_Left:
      MoveCursor(-1, 0);
      return true;
    case Qt::Key_Right:
      MoveCursor(1, 0);
      return true;
    case Qt::Key_Up:
      MoveCursor(0, -1);
      return true;
    case Qt::Key_Down:
      MoveCursor(0, 1);
      return true;
    case Qt::Key_Space:
      if (cursor_.x() < 0) return true;
      across_ = !across_;
      emit CellMoved(WordThrough(cursor_.x(), cursor_.y(), across_));
      Invalidate();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (mods != Qt::NoModifier) return false;
      emit AnswerRequested(QString());
      return true;
    default:
      break;
  }
  const QString text = key.text();
  if ((mods & ~Qt::ShiftModifier) == Qt::NoModifier && text.size() == 1 && text.front().isLetter()) {
    emit AnswerRequested(text);
    return true;
  }
  return false;
}

void CrosswordView::MoveCursor(int dx, int dy) {
  const TShablon& grid = game_->Crossword->Template();
  across_ = dx != 0;
  QPoint next = cursor_;
  if (next.x() < 0) {
    // No cursor yet: it starts on the first letter cell in reading order.
    for (int y = 0; y < grid.Height() && next.x() < 0; ++y)
      for (int x = 0; x < grid.Width() && next.x() < 0; ++x)
        if (grid.IsLetterCell(x, y)) next = QPoint(x, y);
    if (next.x() < 0) return;
  } else {
    // Over clue cells to the next letter cell that way; at the edge it stays.
    for (QPoint p = cursor_ + QPoint(dx, dy); p.x() >= 0 && p.y() >= 0 && p.x() < grid.Width() && p.y() < grid.Height();
         p += QPoint(dx, dy))
      if (grid.IsLetterCell(p.x(), p.y())) {
        next = p;
        break;
      }
  }
  cursor_ = next;
  KeepCursorInView();
  emit CellMoved(WordThrough(cursor_.x(), cursor_.y(), across_));
  Invalidate();
}

void CrosswordView::KeepCursorInView() {
  const float cell = ViewCellSize();
  if (cursor_.x() < 0 || cell <= 0) return;
  const auto show = [cell](QScrollBar* bar, int index, int view) {
    const double from = index * cell, to = from + cell;
    const int pos = bar->value();
    if (from < kScrollStep * pos)
      bar->setValue(static_cast<int>(from / kScrollStep));
    else if (to > kScrollStep * pos + view)
      bar->setValue(std::min(bar->maximum(), static_cast<int>(std::ceil((to - view) / kScrollStep))));
  };
  show(sbHor, cursor_.x() - viewFirstColumn_, pbShow->width());
  show(sbVer, cursor_.y() - viewFirstRow_, pbShow->height());
}

void CrosswordView::DrawCellCursor(QPainter& painter, int dx, int dy) {
  if (mode_ != mdPlaying || cursor_.x() < 0) return;
  const double cell = ViewCellSize();
  const QPointF origin = QPointF(dx, dy) + ViewGridOrigin();
  const QRectF box(origin.x() + cursor_.x() * cell, origin.y() + cursor_.y() * cell, cell, cell);
  // Thicker while the grid has the keyboard, so the player sees where keys go.
  const double width = pbShow->hasFocus() ? 3 : 1.5;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kCursorColour, width));
  painter.drawRect(box.adjusted(width / 2, width / 2, -width / 2, -width / 2));
}

}  // namespace wf
