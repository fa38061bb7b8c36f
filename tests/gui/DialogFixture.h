#pragma once
// A started game over the small test scanword, for the dialog tests, and a
// screenshot helper: with WF_SCREENSHOT_DIR set, the dialog tests save what
// they show there.

#include <QDir>
#include <cstdlib>
#include <QImage>
#include <QWidget>

#include "TestSupport.h"
#include "game/GameFixture.h"
#include "game/CrossGame.h"
#include "media/GraphCollection.h"
#include "platform/ProgramFolders.h"

namespace wf::test {

// Word numbers of the small grid (see SmallGrid): 0 across "кот", 1 down
// "клен", 2 down "оооа", 3 down "тнба", 4 across "слон", 5 down "срм",
// 6 across "реоб", 7 across "мнаа".
// A player picture of the built program folder (empty when it is not there,
// which leaves a player's picture blank).
inline std::string ShippedPicture(const char* name) {
  return (qEnvironmentVariable("WF_PROGRAM_DIR") + QStringLiteral("/pict/") + QLatin1String(name)).toStdString();
}

struct SmallGame {
  explicit SmallGame(bool twoPlayer = false) {
    SetProgramFolder(folder.Root());
    QDir(QString::fromStdString(folder.Root())).mkdir(QStringLiteral("pict"));
    const std::string path = folder.Path("small.crg");
    ok = WriteStyleFile(folder.Root()) && WriteScanword(path, SmallGrid(), SmallGridArrows());
    game.TwoPlayerMode = twoPlayer ? 1 : 0;
    if (twoPlayer) {
      game.Player1.SetPicture(ShippedPicture("fox.jpg"));
      game.Player2.SetPicture(ShippedPicture("owl.jpg"));
      game.Player1.SetName(W("Аня"));
      game.Player1.SetColour(2);
      game.Player2.SetName(W("Борис"));
      game.Player2.SetColour(5);
      game.CurrentPlayer = 1;
    }
    ok = ok && game.StartGame(path, pictures, AskThroughMessages(), ShownErrors());
  }
  TempFolder folder;
  TGraphCollection pictures;
  TCrossGame game;
  bool ok = false;
};

inline void SaveScreenshot(QWidget& widget, const QString& name) {
  const QString dir = qEnvironmentVariable("WF_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  widget.grab().save(dir + QLatin1Char('/') + name);
}

// How many pixels of `image` show mostly `colour` (one of blue, yellow, red,
// black): text is smoothed, so its pixels are blends with the background.
inline int CountPixels(const QImage& image, Qt::GlobalColor colour) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QColor c(rgb.pixel(x, y));
      const int r = c.red(), g = c.green(), b = c.blue();
      bool match = false;
      switch (colour) {
        case Qt::blue: match = b > r + 80 && b > g + 80; break;
        case Qt::yellow: match = r > b + 60 && g > b + 60 && std::abs(r - g) < 40; break;
        case Qt::red: match = r > g + 80 && r > b + 80; break;
        case Qt::black: match = r < 90 && g < 90 && b < 90; break;
        default: break;
      }
      if (match) ++n;
    }
  return n;
}

}  // namespace wf::test
