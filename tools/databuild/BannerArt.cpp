// The advertising strip: four animated 468 x 60 banners of the product.

#include <QPainterPath>
#include <cmath>

#include "Art.h"
#include "Builders.h"
#include "util/ProductInfo.h"

namespace wf::databuild {
namespace {
using namespace art;

// Every banner frame is created at this size, and EncodeGif refuses an animation whose frames
// differ in size.
constexpr int kW = 468, kH = 60;

// Paints the gradient first and the outline over it. A one-pixel pen is centred on its path, so
// the half-pixel inset puts the outline on whole pixels and keeps its right and bottom sides
// inside the image.
QImage Frame(const QColor& top, const QColor& bottom) {
  QImage image = NewImage(kW, kH, Qt::white);
  QPainter p(&image);
  GradientBox(p, QRectF(0, 0, kW, kH), top, bottom);
  p.setPen(QPen(bottom.darker(130), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, kW - 1, kH - 1));
  return image;
}

// "СЛОВОФИЕСТА" falls into its cells letter by letter, then the promise and
// the address appear and a gleam runs over the address.
std::vector<GifFrame> SiteBanner() {
  const QString word = QStringLiteral("СЛОВОФИЕСТА");
  const QColor fills[] = {kOrange, kBlue, kGreen, kRed, kNavy};
  std::vector<GifFrame> frames;
  const int letters = static_cast<int>(word.size());
  // f counts the letters already in place. With 11 letters total is 23: frames 0 to 11 fill the
  // row, frame 12 brings in the promise and the button, and frames 13 to 23 carry the gleam.
  const int total = letters + 12;
  for (int f = 0; f <= total; ++f) {
    QImage image = Frame(kNavy, kBlue);
    QPainter p(&image);
    Prepare(p);
    for (int i = 0; i < letters; ++i) {
      // A step of 23 leaves two pixels between cells. The last cell ends at x 261, clear of the
      // button, which starts at 282.
      const QRectF cell(10 + i * 23, 8, 21, 21);
      if (i < f) {
        LetterCell(p, cell, word[i], fills[i % 5]);
      } else {
        // A letter that has not arrived yet leaves a faint dashed outline, so the length of the
        // word shows from the first frame.
        p.setPen(QPen(QColor(255, 255, 255, 90), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
      }
    }
    if (f > letters) {
      p.setFont(Sans(13, false, true));
      ShadowText(p, QRectF(10, 33, 260, 22), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("сканворды для всей семьи"), Qt::white, kNavy.darker(140));
      const QRectF button(282, 14, 174, 32);
      GradientBox(p, button, kYellow, kOrange, 9);
      if (f > letters + 1) {  // the gleam
        // The band is 30 wide and moves 22 a frame. At f = 13 it spans 252..282 and just touches
        // the left edge of the button; at f = 23 it starts at 472, past the right edge at 456, so
        // it enters and leaves without a jump.
        const qreal x = button.left() - 30 + (f - letters - 2) * 22.0;
        QLinearGradient g(QPointF(x, 0), QPointF(x + 30, 0));
        g.setColorAt(0, QColor(255, 255, 255, 0));
        g.setColorAt(0.5, QColor(255, 255, 255, 170));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        // fillRect covers the square corners too, so the rounded clip holds the gleam inside the
        // button. The restore must come before the address is drawn, or the clip would apply to
        // that text as well.
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(button, 9, 9);
        p.setClipPath(clip);
        p.fillRect(button, g);
        p.restore();
      }
      // The address is drawn after the gleam, so the light passes behind the letters and they keep
      // their contrast.
      p.setFont(Sans(14, true));
      ShadowText(p, button, Qt::AlignCenter, QStringLiteral("wordfiesta.example"), kNavy,
                 QColor(255, 255, 255, 150));
    }
    // With 11 letters, frames 0 to 10 last 90 ms, frame 12 rests 1200 ms for reading the promise,
    // and the last frame holds 2500 ms before the loop restarts. Frame 11 and the moving gleam
    // take 60 ms each.
    const int delay = f < letters ? 90 : (f == letters + 1 ? 1200 : (f == total ? 2500 : 60));
    frames.push_back({image, delay});
  }
  return frames;
}

// Draws from back to front: the halo of the active player, the shaded disc, then the digit. c is
// the centre and r the disc radius; the halo reaches 5 beyond it, so callers must leave that room.
// The painter state is restored on return.
void Token(QPainter& p, const QPointF& c, qreal r, const QColor& colour, const QString& digit, bool active) {
  p.save();
  if (active) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawEllipse(c, r + 5, r + 5);
  }
  p.setPen(QPen(colour.darker(150), 1.5));
  // The light sits a third of the radius up and to the left of the centre, which makes the disc
  // look domed. The active token gets a brighter highlight as well as the halo.
  QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
  g.setColorAt(0, colour.lighter(active ? 150 : 120));
  g.setColorAt(1, colour);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  p.setFont(Sans(static_cast<int>(r * 1.2), true));
  p.setPen(Qt::white);
  p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, digit);
  p.restore();
}

// Two tokens take turns, an arrow between them shows whose move it is.
std::vector<GifFrame> TwoPlayersBanner() {
  std::vector<GifFrame> frames;
  for (int f = 0; f < 8; ++f) {
    QImage image = Frame(kCream, kYellow);
    QPainter p(&image);
    Prepare(p);
    // The turn changes every two frames: 0 and 1 belong to the first player, 2 and 3 to the
    // second, and so on. Eight frames hold two full rounds, so the loop joins without a repeated
    // turn.
    const bool first = (f / 2) % 2 == 0;
    // On odd frames the active token rises by 2 pixels while the other stays at y 30.
    const qreal bounce = (f % 2) ? 2 : 0;
    Token(p, QPointF(32, 30 - (first ? bounce : 0)), 17, kBlue, QStringLiteral("1"), first);
    Token(p, QPointF(104, 30 - (first ? 0 : bounce)), 17, kRed, QStringLiteral("2"), !first);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    QPainterPath arrow;
    // dir mirrors the arrow about x 68. With -1 the tip lies at 58 and points to token 1; with 1
    // it lies at 78 and points to token 2.
    const qreal dir = first ? -1 : 1;
    const QPointF c(68, 30);
    arrow.moveTo(c + QPointF(dir * 10, 0));
    arrow.lineTo(c + QPointF(-dir * 4, -8));
    arrow.lineTo(c + QPointF(-dir * 4, 8));
    arrow.closeSubpath();
    p.drawPath(arrow);
    p.setFont(Sans(21, true));
    ShadowText(p, QRectF(140, 5, 320, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Играйте вдвоём!"), kNavy,
               QColor(255, 255, 255, 200));
    p.setFont(Sans(13));
    ShadowText(p, QRectF(140, 32, 320, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("с другом или с компьютером: слабак, нормал, супер"), kInk, QColor(255, 255, 255, 160));
    frames.push_back({image, 350});
  }
  return frames;
}

// A pencil writes "СВЕЖИЕ" into a row of cells.
std::vector<GifFrame> NewCrosswordsBanner() {
  const QString word = QStringLiteral("СВЕЖИЕ");
  std::vector<GifFrame> frames;
  const int letters = static_cast<int>(word.size());
  // f is the number of letters written. For six letters, frame 0 shows empty cells, frame 6 the
  // full word with the pencil still there, and frame 7 the word alone, held for 3000 ms.
  for (int f = 0; f <= letters + 1; ++f) {
    QImage image = Frame(kGreen.lighter(115), kGreen.darker(115));
    QPainter p(&image);
    Prepare(p);
    for (int i = 0; i < letters; ++i) {
      const QRectF cell(12 + i * 30, 14, 28, 28);
      p.setPen(QPen(kGreen.darker(160), 1));
      p.setBrush(Qt::white);
      p.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
      if (i < f) {
        p.setFont(Sans(20, true));
        p.setPen(kInk);
        p.drawText(cell, Qt::AlignCenter, QString(word[i]));
      }
    }
    // The pencil stands at the cell to be filled next. At f = 6 there is no such cell, so min
    // keeps it at the last one, x 184; on the closing frame it is gone.
    if (f <= letters) Pencil(p, QPointF(12 + std::min(f, letters - 1) * 30 + 22, 38), 70, 8);
    p.setFont(Sans(19, true));
    ShadowText(p, QRectF(200, 6, 260, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("сканворды каждую неделю"),
               Qt::white, kGreen.darker(170));
    p.setFont(Sans(13, false, true));
    ShadowText(p, QRectF(200, 32, 260, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("скачайте бесплатно на нашем сайте"), kCream, kGreen.darker(170));
    frames.push_back({image, f == letters + 1 ? 3000 : 280});
  }
  return frames;
}

// r is the envelope before turning. Moving the origin to its centre and back makes the tilt, in
// degrees, turn it about its own middle rather than the corner of the image.
void Envelope(QPainter& p, const QRectF& r, qreal tilt) {
  p.save();
  p.translate(r.center());
  p.rotate(tilt);
  p.translate(-r.center());
  p.setPen(QPen(kNavy, 1.5));
  p.setBrush(Qt::white);
  p.drawRoundedRect(r, 2, 2);
  QPainterPath flap;
  flap.moveTo(r.topLeft());
  flap.lineTo(r.center().x(), r.center().y() + 2);
  flap.lineTo(r.topRight());
  // The flap is an open line of two strokes; with a brush set, drawPath would fill it as a
  // triangle.
  p.setBrush(Qt::NoBrush);
  p.drawPath(flap);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(r.center().x(), r.center().y() + 2), 3, 3);
  p.restore();
}

// A letter flies in and lands beside the support address.
std::vector<GifFrame> MailBanner() {
  std::vector<GifFrame> frames;
  for (int f = 0; f < 10; ++f) {
    QImage image = Frame(Qt::white, kSky);
    QPainter p(&image);
    Prepare(p);
    // t runs from 0 to 1 over the first six steps and stays at 1 from frame 6, so the envelope
    // rests there while the remaining frames play.
    const qreal t = std::min(1.0, f / 6.0);
    // x grows evenly while the sine lifts the path into an arc: (-50, 14) at f = 0, wholly outside
    // the picture, (-18, 4) at f = 3, and (14, 14) on landing.
    const QRectF env(14 - 64 * (1 - t), 14 - 10 * std::sin(t * 3.14159), 44, 30);
    if (f < 6) {  // motion lines
      p.setPen(QPen(kBlue.lighter(150), 2, Qt::SolidLine, Qt::RoundCap));
      for (int k = 0; k < 3; ++k)
        p.drawLine(QPointF(env.left() - 18, env.top() + 8 + 7 * k), QPointF(env.left() - 6, env.top() + 8 + 7 * k));
    }
    // In flight the tilt falls from 12 degrees to 2. Frames 6 and 7 rock it to -3 and 3, and
    // frames 8 and 9 hold it level.
    Envelope(p, env, f < 6 ? 12 * (1 - t) : (f % 2 ? 3 : -3) * (f < 8 ? 1 : 0));
    p.setFont(Sans(18, true));
    ShadowText(p, QRectF(80, 6, 380, 26), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Есть идея или нашли ошибку?"), kNavy, Qt::white);
    p.setFont(Sans(14));
    ShadowText(p, QRectF(80, 32, 380, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Пишите нам: support@wordfiesta.example"), kInk, Qt::white);
    frames.push_back({image, f == 9 ? 3000 : 110});
  }
  return frames;
}

}  // namespace

BannerSource StripSource() {
  BannerSource source;
  source.pictures.push_back({"site", SiteBanner(), kButtonFace});
  source.pictures.push_back({"duel", TwoPlayersBanner(), kButtonFace});
  source.pictures.push_back({"new", NewCrosswordsBanner(), kButtonFace});
  source.pictures.push_back({"mail", MailBanner(), kButtonFace});
  // A record finds its picture by name, so each name here must match one pushed above;
  // BuildBannerFile does not check this. The fields are duration, picture, link, mail and hint,
  // and each record fills either the link or the mail.
  source.records = {
      {8, "site", product::kWebSite, "", "Сайт игры «Словофиеста»: wordfiesta.example"},
      {7, "duel", product::kRulesPage, "", "Правила игры вдвоём и советы против компьютера"},
      {8, "new", product::kNewCrosswordsPage, "", "Новые сканворды каждую неделю — бесплатно"},
      {6, "mail", "", product::kSupportMail, "Напишите нам: support@wordfiesta.example"},
  };
  return source;
}

}  // namespace wf::databuild
