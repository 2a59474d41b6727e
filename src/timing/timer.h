// A window timer. It is armed while Enabled, with a non-zero Interval and a handler; a write of a
// new Enabled or Interval drops the running countdown and, if still armed, starts a fresh one.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/control.h"

namespace skid {

class Scheduler;

class Timer final : public Control {
 public:
  Timer(Window& w, std::string name, Scheduler& scheduler);

  uint32_t interval() const { return interval_; }
  void setInterval(uint32_t ms);
  void setEnabled(bool v) override;
  const Handler& onTimer() const { return onTimer_; }
  void setOnTimer(Handler h);

  bool armed() const { return enabled() && interval_ != 0 && onTimer_; }
  // The period the scheduler counts: at least 10 ms, at most 2^31 - 1 ms, in microseconds.
  int64_t periodUs() const { return int64_t(std::clamp(interval_, kShortestMs, kLongestMs)) * 1000; }

 private:
  friend class Scheduler;
  static constexpr uint32_t kShortestMs = 10, kLongestMs = 2147483647u;
  void rearm();

  Scheduler& scheduler_;
  uint32_t interval_ = 1000;
  Handler onTimer_;
  // Scheduler bookkeeping.
  int order_ = -1;        // form order, for ties; -1 until the scheduler has it
  int64_t periodTicks_ = 0;  // base ticks from a base tick to the one a countdown started there ends at
  int slot_ = -1;         // its place in the scheduler's armed list, -1 while not listed
};

}  // namespace skid
