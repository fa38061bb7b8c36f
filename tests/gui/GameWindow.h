#pragma once
// The main window over a program folder of its own, with a fixed clock and
// every message recorded, for the GUI tests of play.

#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/Main.h"
#include "gui/MainWindowControls.h"
#include "game/GameFixture.h"
#include "game/CrossGame.h"
#include "media/GraphCollection.h"
#include "platform/Clock.h"
#include "platform/PaintBox.h"
#include "platform/ProgramFolders.h"

namespace wf::test {

// A shown window over a program folder and user folders of its own, with a
// fixed clock.
struct GameWindow {
  GameWindow() {
    SetProgramFolder(folder.Root());
    ProvideStartupFiles(folder);
    WriteStyleFile(folder.Root());
    SetClock(&clock);
    window = std::make_unique<TfmMain>();
    window->Session().SetComputerPauseTicks(0);  // a computer answers on its first tick; set it to follow the pause
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  ~GameWindow() {
    window.reset();
    SetClock(nullptr);
  }
  // Starts a game on `rows` (see WriteScanword) and hands it to the window.
  // `prepare` runs on the game before StartGame (players, kinds).
  TCrossGame& Begin(const std::vector<std::string>& rows, const std::vector<Arrow>& arrows,
                    const std::function<void(TCrossGame&)>& prepare = {}) {
    const std::string path = folder.Path("game.crg");
    if (!WriteScanword(path, rows, arrows)) qFatal("crossword not written");
    auto game = std::make_unique<TCrossGame>();
    if (prepare) prepare(*game);
    if (!game->StartGame(path, pictures, AskThroughMessages(), ShownErrors())) qFatal("game not started");
    window->BeginGame(std::move(game));
    return *window->CurrentGame();
  }
  TCrossGame& BeginSmall() { return Begin(SmallGrid(), SmallGridArrows()); }

  // A click in the middle of cell (col, row) of the unscrolled view.
  void ClickCell(int col, int row, Qt::KeyboardModifiers keys = {}) {
    const double cell = CellPixels();
    ClickAt(static_cast<int>((col + 0.5) * cell), static_cast<int>((row + 0.5) * cell), keys);
  }
  void ClickAt(int x, int y, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(controls::pbShow(*window), Qt::LeftButton, keys, QPoint(x, y));
  }
  // 100 units per cell at 100 %: the built-in style.
  double CellPixels() const { return window->CurrentViewScale(); }
  void Tick() { QMetaObject::invokeMethod(controls::Timer(*window), "timeout"); }

  ScopedUserFolders user;
  TempFolder folder;
  CapturedMessages messages;
  FixedClock clock{QTime(12, 0)};
  TGraphCollection pictures;
  std::unique_ptr<TfmMain> window;
};

}  // namespace wf::test
