#pragma once
// Seconds between two times of day, as the game's clock and turn accounting
// count them.

#include <QTime>

namespace wf {

// Whole seconds from `start` to `now` (the milliseconds of the difference are
// dropped). A `now` earlier than `start` means the day changed in between, so
// a span across midnight counts its true length (below one day).
int SecondsSince(const QTime& start, const QTime& now);

}  // namespace wf
