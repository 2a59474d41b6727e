/*
 * Stores a window timer's interval, enabled state and handler; each setter, once it has changed
 * something, asks the scheduler to rearm the timer.
 */
#include "timing/timer.h"

#include <algorithm>

#include "timing/scheduler.h"

namespace skid {

Timer::Timer(Window& w, std::string name, Scheduler& scheduler)
    : Control(w, Kind::Timer, std::move(name)), scheduler_(scheduler) {}

void Timer::setInterval(uint32_t ms) {
  if (ms == interval_) return;
  interval_ = ms;
  rearm();
}

void Timer::setEnabled(bool v) {
  if (v == enabled()) return;
  Control::setEnabled(v);
  rearm();
}

void Timer::setOnTimer(Handler h) {
  onTimer_ = h;
  rearm();
}

int64_t Timer::periodUs() const {
  constexpr uint32_t kFloor = 10, kCeiling = 2147483647u;
  // Clamped before widening: an interval of 0 or 5 ms counts as 10 ms, giving 10000 us.
  return int64_t(std::clamp(interval_, kFloor, kCeiling)) * 1000;
}

void Timer::rearm() { scheduler_.rearm(*this); }

}  // namespace skid
