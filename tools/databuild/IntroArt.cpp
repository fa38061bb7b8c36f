// The intro screen: a tile for the background, the title that slides in from
// the left, and the start menu whose four buttons lie where the intro screen
// takes its clicks (x 21..199; y 1..29, 46..74, 91..119, 136..164 of the menu).

#include <QPainterPath>

#include "Art.h"
#include "Builders.h"

namespace wf::databuild {
namespace {
using namespace art;

// 80 x 80, repeated with rows overlapping by one pixel: a faint grid of
// crossword cells, a few of them tinted like clue cells.
QImage BackgroundTile() {
  QImage tile = NewImage(80, 80, kPaper);
  QPainter p(&tile);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe8, 0xf0, 0xf9));
  p.drawRect(20, 0, 20, 20);
  p.drawRect(60, 40, 20, 20);
  p.setBrush(QColor(0xfa, 0xf1, 0xe6));
  p.drawRect(0, 60, 20, 20);
  p.setPen(QColor(0xdd, 0xe7, 0xf2));
  for (int i = 0; i < 80; i += 20) {
    p.drawLine(i, 0, i, 79);
    p.drawLine(0, i, 79, i);
  }
  return tile;
}

// 440 x 72. The first 44 pixels stay hidden while the title rests (it is
// drawn a tenth of its width left of the view); they hold the pencil that
// leads the title in.
QImage Title() {
  QImage image = NewImage(440, 72);
  QPainter p(&image);
  Prepare(p);
  Pencil(p, QPointF(42, 27), 44, 9);
  const QString word = QStringLiteral("СЛОВОФИЕСТА");
  const QColor fills[] = {kOrange, kBlue, kGreen, kRed, kNavy};
  for (int i = 0; i < word.size(); ++i) {
    const qreal lift = (i % 2) ? 3 : 0;
    LetterCell(p, QRectF(46 + i * 36, 8 + lift, 33, 33), word[i], fills[i % 5]);
  }
  p.setFont(Serif(17, true, true));
  ShadowText(p, QRectF(46, 47, 394, 22), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("сканворды для всей семьи"), kNavy, QColor(255, 255, 255, 200));
  return image;
}

void PersonIcon(QPainter& p, const QPointF& c, qreal s, const QColor& colour) {
  p.setBrush(colour);
  p.drawEllipse(QPointF(c.x(), c.y() - s * 0.32), s * 0.22, s * 0.22);
  QPainterPath body;
  body.moveTo(c.x() - s * 0.4, c.y() + s * 0.42);
  body.cubicTo(c.x() - s * 0.4, c.y() - s * 0.1, c.x() + s * 0.4, c.y() - s * 0.1, c.x() + s * 0.4, c.y() + s * 0.42);
  body.closeSubpath();
  p.drawPath(body);
}

void MenuIcon(QPainter& p, int kind, const QPointF& c) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(c, 11, 11);
  switch (kind) {
    case 0:
      PersonIcon(p, c + QPointF(0, 1), 18, kBlue);
      break;
    case 1:
      PersonIcon(p, c + QPointF(-4, 2), 15, kBlue);
      PersonIcon(p, c + QPointF(4, 1), 15, kRed);
      break;
    case 2: {  // a folder
      p.setBrush(kOrange);
      p.drawRoundedRect(QRectF(c.x() - 7, c.y() - 5, 7, 3), 1, 1);
      p.drawRoundedRect(QRectF(c.x() - 7, c.y() - 3, 14, 10), 1.5, 1.5);
      p.setBrush(kYellow);
      p.drawRoundedRect(QRectF(c.x() - 6, c.y() - 1, 14, 8), 1.5, 1.5);
      break;
    }
    default: {  // a globe
      p.setBrush(kGreen);
      p.drawEllipse(c, 8, 8);
      p.setPen(QPen(Qt::white, 1.2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c, 3.5, 8);
      p.drawLine(QPointF(c.x() - 8, c.y()), QPointF(c.x() + 8, c.y()));
      p.drawLine(QPointF(c.x() - 7, c.y() - 4), QPointF(c.x() + 7, c.y() - 4));
      p.drawLine(QPointF(c.x() - 7, c.y() + 4), QPointF(c.x() + 7, c.y() + 4));
      break;
    }
  }
  p.restore();
}

// 220 x 168; button i covers x 20..200 and y 45 i .. 45 i + 30.
QImage StartMenu() {
  QImage image = NewImage(220, 168);
  QPainter p(&image);
  Prepare(p);
  const QString labels[] = {QStringLiteral("Один игрок"), QStringLiteral("Два игрока"),
                            QStringLiteral("Открыть игру"), QStringLiteral("Наш сайт")};
  const QColor tops[] = {kBlue, kRed, kOrange, kGreen};
  for (int i = 0; i < 4; ++i) {
    const QRectF button(20.5, 45 * i + 0.5, 179, 29);
    p.setPen(Qt::NoPen);
    p.setBrush(tops[i].darker(150));
    p.drawRoundedRect(button.translated(0, 2), 6, 6);
    GradientBox(p, button, tops[i].lighter(125), tops[i], 6);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(button.adjusted(1, 1, -1, -1), 5, 5);
    MenuIcon(p, i, QPointF(button.left() + 18, button.center().y()));
    p.setFont(Sans(15, true));
    ShadowText(p, button.adjusted(36, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, labels[i], Qt::white,
               tops[i].darker(170));
  }
  return image;
}

}  // namespace

BannerSource IntroSource() {
  BannerSource source;
  source.pictures.push_back({"fon", {{BackgroundTile(), 0}}, kPaper});
  source.pictures.push_back({"title", {{Title(), 0}}, kPaper});
  source.pictures.push_back({"menu", {{StartMenu(), 0}}, kPaper});
  source.records = {{0, "fon", "", "", "Фон заставки"},
                    {0, "title", "", "", "Заголовок «Словофиеста»"},
                    {0, "menu", "", "", "Меню: один игрок, два игрока, открыть игру, наш сайт"}};
  return source;
}

}  // namespace wf::databuild
