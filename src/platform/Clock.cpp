/*
 * Now() asks the clock last passed to SetClock, which is not owned, or SystemClock after null.
 */
#include "platform/Clock.h"

namespace wf {
namespace {
Clock* g_clock = nullptr;
}

Clock& CurrentClock() {
  static SystemClock system;
  return g_clock ? *g_clock : system;
}
void SetClock(Clock* clock) { g_clock = clock; }
QTime Now() { return CurrentClock().TimeOfDay(); }

}  // namespace wf
