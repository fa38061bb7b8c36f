#include "app/Logo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/Shell.h"
#include "util/ConstRus.h"
#include "util/ProductInfo.h"

namespace wf {
namespace {

constexpr int kClientWidth = 294;
constexpr int kClientHeight = 185;
constexpr int kInnerBorder = 3;
const QColor kNavy(0, 0, 128);
const QColor kLinkBlue(0, 0, 255);

QFont ArialPixels(int pixels) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, Qt::Alignment align = Qt::AlignLeft) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(align | Qt::AlignTop);
  label->move(x, y);
  label->adjustSize();
  return label;
}

// A right-aligned label whose right edge stays at `right` whatever the font's widths.
QLabel* MakeRightLabel(QWidget* parent, const QString& text, int right, int y) {
  QLabel* label = MakeLabel(parent, text, 0, y, Qt::AlignRight);
  label->move(right - label->width(), y);
  return label;
}

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

// One letter on a rounded, tilted tile.
void DrawTile(QPainter& p, const QPointF& centre, qreal side, qreal angle, const QColor& colour, QChar letter) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  const QRectF tile(-side / 2, -side / 2, side, side);
  p.setPen(QPen(colour.darker(160), 1.2));
  p.setBrush(colour);
  p.drawRoundedRect(tile, 4, 4);
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  font.setPixelSize(static_cast<int>(side * 0.68));
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(tile, Qt::AlignCenter, QString(letter));
  p.restore();
}

// The product logo: the word "СЛОВО" on bright tiles that dance a little.
void PaintLogo(QPainter& p, const QSize& size) {
  p.setRenderHint(QPainter::Antialiasing);
  const QString word = Text("СЛОВО");
  const QColor colours[] = {QColor(230, 80, 40), QColor(240, 170, 20), QColor(60, 160, 70), QColor(40, 110, 200),
                            QColor(200, 50, 130)};
  const qreal angles[] = {-8, 5, -4, 7, -6};
  const qreal offsets[] = {-3, 3, -2, 2, -1};
  const qreal side = 28;
  const qreal step = size.width() / 5.0;
  for (int i = 0; i < 5; ++i)
    DrawTile(p, QPointF(step * (i + 0.5), size.height() / 2.0 + offsets[i]), side, angles[i], colours[i], word[i]);
}

// The picture of the lower panel: a corner of a scanword, with a clue cell and
// its arrow, letters entered certain (black) and doubtful (yellow).
void PaintScanwordCorner(QPainter& p, const QSize& size) {
  p.setRenderHint(QPainter::Antialiasing);
  const int columns = 3, rows = 4;
  const qreal cw = (size.width() - 1) / qreal(columns), ch = (size.height() - 1) / qreal(rows);
  // '#' clue cell, '.' empty letter cell; upper-case letters certain, lower-case doubtful.
  const char* grid[] = {"#СЛ", "#ОВ", "Кв#", "ИО."};
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  font.setPixelSize(static_cast<int>(ch * 0.6));
  for (int y = 0; y < rows; ++y) {
    const QString row = QString::fromUtf8(grid[y]);
    for (int x = 0; x < columns; ++x) {
      const QRectF cell(x * cw, y * ch, cw, ch);
      const QChar c = row[x];
      if (c == u'#') {
        p.fillRect(cell, QColor(200, 225, 250));
        // The arrow from the clue cell to the first letter on its right.
        QPainterPath arrow;
        const qreal mx = cell.right() - 2, my = cell.center().y();
        arrow.moveTo(mx, my);
        arrow.lineTo(mx - 6, my - 4);
        arrow.lineTo(mx - 6, my + 4);
        arrow.closeSubpath();
        p.fillPath(arrow, kNavy);
        p.setPen(QPen(QColor(90, 110, 140), 1));
        for (int line = 0; line < 3; ++line)
          p.drawLine(QPointF(cell.left() + 3, cell.top() + 6 + line * 5), QPointF(cell.right() - 9, cell.top() + 6 + line * 5));
      } else {
        p.fillRect(cell, Qt::white);
        if (c != u'.') {
          p.setFont(font);
          p.setPen(c.isLower() ? QColor(230, 180, 0) : QColor(Qt::black));
          p.drawText(cell, Qt::AlignCenter, QString(c.toUpper()));
        }
      }
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(cell);
    }
  }
}

}  // namespace

TfmLogo::TfmLogo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Text(msg::kAboutCaption));
  // Single border, no border icons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(ArialPixels(11));
  setFixedSize(kClientWidth + 2 * kInnerBorder, kClientHeight + 2 * kInnerBorder);
  BuildUpperPanel();
  BuildLowerPanel();
  Ok = new QPushButton(Text(msg::kAboutOk), this);
  Ok->setGeometry(kInnerBorder + 206, kInnerBorder + 152, 79, 25);
  Ok->setDefault(true);
  connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
  FormCreate();
}

void TfmLogo::BuildUpperPanel() {
  pnTitle = new Panel(this, Panel::Bevel::Raised);
  pnTitle->setGeometry(kInnerBorder, kInnerBorder, 293, 65);
  pbLogo = new PaintBox(pnTitle);
  pbLogo->setGeometry(8, 8, 172, 50);
  pbLogo->setAttribute(Qt::WA_OpaquePaintEvent, false);  // transparent: the panel shows between the tiles
  pbLogo->setCursor(Qt::PointingHandCursor);
  pbLogo->setToolTip(Text(product::kWebSite));
  pbLogo->onPaint = [this](QPainter& p) { PaintLogo(p, pbLogo->size()); };
  pbLogo->onClick = [this] { pbLogoClick(); };

  lbProductName = new QLabel(Text(msg::kAppTitle), pnTitle);
  lbProductName->setGeometry(185, 8, 100, 22);
  lbProductName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbProductName->setFont(ArialPixels(19));

  lbVersion = new QLabel(pnTitle);
  // Wider to the left than its place so a long version still fits, right edge kept.
  lbVersion->setGeometry(185, 30, 100, 14);
  lbVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont bold = font();
  bold.setBold(true);
  lbVersion->setFont(bold);
  SetTextColour(lbVersion, kNavy);
}

void TfmLogo::BuildLowerPanel() {
  pnAuthor = new Panel(this, Panel::Bevel::Raised);
  pnAuthor->setGeometry(kInnerBorder, kInnerBorder + 68, 293, 117);
  pbPicture = new PaintBox(pnAuthor);
  pbPicture->setGeometry(8, 8, 75, 100);
  pbPicture->onPaint = [this](QPainter& p) { PaintScanwordCorner(p, pbPicture->size()); };

  lbAuthorCaption = MakeLabel(pnAuthor, Text(msg::kAuthor), 88, 8);
  lbAuthor = new QLabel(Text(product::kAuthorLine), pnAuthor);
  // Two lines of the author's text, as wide as the panel allows.
  lbAuthor->setGeometry(89, 22, 196, 36);
  lbAuthor->setWordWrap(true);
  lbAuthor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbAuthor->setFont(ArialPixels(16));
  SetTextColour(lbAuthor, Qt::black);

  // The captions end where their values begin.
  lbEMailCaption = MakeRightLabel(pnAuthor, Text(msg::kEMailCaption), 120, 60);
  lbEMail = new QLabel(Text(product::kSupportMail), pnAuthor);
  lbEMail->move(123, 60);
  lbEMail->adjustSize();
  lbEMail->setCursor(Qt::PointingHandCursor);
  lbEMail->installEventFilter(this);
  SetTextColour(lbEMail, kNavy);
  lbIcqCaption = MakeRightLabel(pnAuthor, Text(msg::kIcqCaption), 120, 76);
  lbIcq = MakeLabel(pnAuthor, Text(product::kContactNumber), 123, 76);
  SetTextColour(lbIcq, kNavy);
}

void TfmLogo::FormCreate() {
  // The version stamped into the running program file; the version the
  // program was built with when the file cannot be read (it was moved or
  // replaced while running), so the box never shows made-up numbers.
  FileVersion v = GetFileVersion(QCoreApplication::applicationFilePath().toStdString());
  if (v == FileVersion{}) v = ProgramVersion();
  lbVersion->setText(VersionText(v));
}

QString TfmLogo::VersionText(const FileVersion& v) {
  return FormatMsg(msg::kVersion, {static_cast<long long>(v.major), static_cast<long long>(v.minor),
                                   static_cast<long long>(v.release), static_cast<long long>(v.build)});
}

void TfmLogo::lbEMailMouseMove() {
  QFont f = lbEMail->font();
  f.setUnderline(true);
  lbEMail->setFont(f);
  SetTextColour(lbEMail, kLinkBlue);
}

void TfmLogo::lbEMailMouseLeave() {
  QFont f = lbEMail->font();
  f.setUnderline(false);
  lbEMail->setFont(f);
  SetTextColour(lbEMail, kNavy);
}

void TfmLogo::lbEMailClick() { OpenAddress(QStringLiteral("mailto:") + Text(product::kSupportMail)); }

void TfmLogo::pbLogoClick() { OpenAddress(Text(product::kWebSite)); }

bool TfmLogo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbEMail) {
    switch (event->type()) {
      case QEvent::Enter: lbEMailMouseMove(); break;
      case QEvent::Leave: lbEMailMouseLeave(); break;
      case QEvent::MouseButtonRelease: lbEMailClick(); return true;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace wf
