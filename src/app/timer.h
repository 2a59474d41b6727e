// A window timer. It is armed while Enabled, with a non-zero Interval and a handler; a write of a
// new Enabled or Interval drops the running countdown and, if still armed, starts a fresh one.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/control.h"
#include "timing/countdown.h"

namespace skid {

class Scheduler;

class Timer final : public Control, public Countdown {
 public:
  Timer(Window& w, std::string name, Scheduler& scheduler);

  uint32_t interval() const { return interval_; }
  void setInterval(uint32_t ms);
  void setEnabled(bool v) override;
  const Handler& onTimer() const { return onTimer_; }
  void setOnTimer(Handler h);

  bool armed() const override { return enabled() && interval_ != 0 && onTimer_; }
  // At least 10 ms, at most 2^31 - 1 ms.
  int64_t periodUs() const override { return int64_t(std::clamp(interval_, kShortestMs, kLongestMs)) * 1000; }
  void tick() override {
    if (onTimer_) onTimer_();
  }

 private:
  static constexpr uint32_t kShortestMs = 10, kLongestMs = 2147483647u;
  void rearm();

  Scheduler& scheduler_;
  uint32_t interval_ = 1000;
  Handler onTimer_;
};

}  // namespace skid
