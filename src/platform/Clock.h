#pragma once
// Time of day behind a seam, so tests fix the clock.

#include <QTime>

namespace wf {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QTime TimeOfDay() const = 0;
};

Clock& CurrentClock();
void SetClock(Clock* clock);
// The present time of day from the installed clock.
QTime Now();

class SystemClock : public Clock {
 public:
  QTime TimeOfDay() const override { return QTime::currentTime(); }
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(QTime t = QTime(12, 0)) : time_(t) {}
  QTime TimeOfDay() const override { return time_; }
  void Set(QTime t) { time_ = t; }
  void AddSeconds(int s) { time_ = time_.addSecs(s); }

 private:
  QTime time_;
};

}  // namespace wf
