#include "app/EntryWindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "util/IniFile.h"
#include "util/SharedIniFile.h"

namespace wf {
namespace {

constexpr const char* kSection = "ENTRYWINDOW";
constexpr int kGap = 4;  // pixels between the main window and the entry window beside it

}  // namespace

QPoint DefaultEntryWindowPlace(const QRect& mainFrame, const QRect& mainClient, const QSize& entry,
                               const QRect& screen) {
  // Beside the main window, level with its lower part (the clue panel) or
  // right-aligned under it: the grid stays free.
  const int besideY = std::clamp(mainFrame.bottom() + 1 - entry.height(), screen.top(),
                                 std::max(screen.top(), screen.bottom() + 1 - entry.height()));
  const int underX = std::clamp(mainFrame.right() + 1 - entry.width(), screen.left(),
                                std::max(screen.left(), screen.right() + 1 - entry.width()));
  const QPoint candidates[] = {
      {mainFrame.right() + 1 + kGap, besideY},
      {underX, mainFrame.bottom() + 1 + kGap},
      {mainFrame.left() - kGap - entry.width(), besideY},
      {underX, mainFrame.top() - kGap - entry.height()},
  };
  for (const QPoint& p : candidates)
    if (screen.contains(QRect(p, entry))) return p;
  // Over the banner strip and the status bar in the bottom right corner.
  return KeptOnScreen(mainClient.bottomRight() + QPoint(1, 1) - QPoint(entry.width(), entry.height()), entry, screen);
}

QPoint KeptOnScreen(const QPoint& topLeft, const QSize& size, const QRect& screen) {
  const int x = std::max(screen.left(), std::min(topLeft.x(), screen.right() + 1 - size.width()));
  const int y = std::max(screen.top(), std::min(topLeft.y(), screen.bottom() + 1 - size.height()));
  return {x, y};
}

std::optional<QPoint> ReadEntryWindowPlace(const IniFile& settings) {
  // Any integer reads back as itself; the two sentinels tell a missing key.
  constexpr int kNone = -2147483647 - 1;
  const int left = settings.ReadInteger(kSection, "LEFT", kNone);
  const int top = settings.ReadInteger(kSection, "TOP", kNone);
  if (left == kNone || top == kNone) return std::nullopt;
  return QPoint(left, top);
}

void RecordEntryWindowPlace(SharedIniFile& settings, const QPoint& place) {
  settings.WriteInteger(kSection, "LEFT", place.x());
  settings.WriteInteger(kSection, "TOP", place.y());
}

void EntryWindowPlacer::Read(const IniFile& settings) { kept_ = ReadEntryWindowPlace(settings); }

void EntryWindowPlacer::Record(SharedIniFile& settings) const {
  if (kept_) RecordEntryWindowPlace(settings, *kept_);
}

void EntryWindowPlacer::Place(QWidget& entry, const QWidget& main) {
  QScreen* display = kept_ ? QGuiApplication::screenAt(*kept_) : nullptr;
  if (!display) display = main.screen();
  const QRect area = display ? display->availableGeometry() : QRect(QPoint(0, 0), QSize(1 << 14, 1 << 14));
  // Before it is first shown its frame is not known yet: the main window's
  // frame is the best guess for it.
  const QSize frame = entry.size() + (main.frameGeometry().size() - main.geometry().size());
  entry.move(kept_ ? KeptOnScreen(*kept_, frame, area)
                   : DefaultEntryWindowPlace(main.frameGeometry(), main.geometry(), frame, area));
  placedAt_ = entry.pos();
}

void EntryWindowPlacer::Remember(const QWidget& entry) {
  if (entry.isVisible() && entry.pos() != placedAt_) kept_ = entry.pos();
}

}  // namespace wf
