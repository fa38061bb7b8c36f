/*
 * Turns two clock readings into whole elapsed seconds: 23:59:50 to 00:00:05 gives 15.
 */
#include "game/TurnClock.h"

namespace wf {

int SecondsSince(const QTime& start, const QTime& now) {
  constexpr int kMsecsPerDay = 24 * 60 * 60 * 1000;
  if (!start.isValid() || !now.isValid()) return 0;
  int ms = start.msecsTo(now);
  if (ms < 0) ms += kMsecsPerDay;
  return ms / 1000;
}

}  // namespace wf
