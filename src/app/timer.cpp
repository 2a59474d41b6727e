/*
 * Setters of a window timer that store a change and then ask the scheduler to rearm this timer.
 */
#include "app/timer.h"

#include "timing/scheduler.h"

namespace skid {

Timer::Timer(Window& w, std::string name, Scheduler& scheduler)
    : Control(w, Kind::Timer, std::move(name)), scheduler_(scheduler) {}

void Timer::setInterval(uint32_t ms) {
  // Writing the same interval keeps the running countdown.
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

void Timer::rearm() { scheduler_.rearm(*this); }

}  // namespace skid
