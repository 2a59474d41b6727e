// A headless game for the race tests: the plain program (no icon files needed) on the virtual
// clock, with helpers to place the car group and to step the scheduler one base tick at a time.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "sim/session.h"

namespace skid::test {

class RaceGame {
 public:
  RaceGame() : session_(sim::SessionOptions{.plain = true, .seed = 1u}), f(session_.form1()) {}

  sim::Session& session() { return session_; }
  App& app() { return session_.app(); }

  // The car group in its usual layout: the wreck on the car, the flame 16 px left of and below it.
  void place(int32_t left, int32_t top) {
    for (Image* car : {f.v1, f.vc1}) {
      car->setLeft(left);
      car->setTop(top);
    }
    f.t1->setLeft(left - 16);
    f.t1->setTop(top + 16);
  }
  int32_t L() const { return f.v1->left(); }
  int32_t T() const { return f.v1->top(); }
  bool wrecked() const { return f.vc1->visible(); }
  bool groupInLayout() const {
    return f.vc1->left() == L() && f.vc1->top() == T() && f.t1->left() == L() - 16 && f.t1->top() == T() + 16;
  }

  int64_t tickUs() { return app().scheduler().baseTickUs(); }
  int64_t nowMs() { return session_.nowUs() / 1000; }
  // Advances to the next base tick, delivering what falls due there.
  void tick(int n = 1) { session_.waitUs(n * tickUs()); }
  void waitMs(double ms) { session_.waitMs(ms); }
  // Steps tick by tick until `done` holds or `ms` have passed; whether it held.
  bool stepUntil(const std::function<bool()>& done, double ms) {
    const int64_t end = session_.nowUs() + int64_t(ms * 1000);
    while (session_.nowUs() < end) {
      tick();
      if (done()) return true;
    }
    return false;
  }

 private:
  sim::Session session_;

 public:
  TForm1& f;
};

// Wraps a timer's handler to run `after` each time it has ticked, to see the state a handler left
// before later handlers of the same base tick change it. Install it at time 0 so the timer's
// countdown (restarted by the new handler) keeps its place.
class TickSpy {
 public:
  TickSpy(Timer& timer, std::function<void()> after) : timer_(timer), original_(timer.onTimer()), after_(after) {
    timer.setOnTimer(Handler{[](void* p) {
                               auto* spy = static_cast<TickSpy*>(p);
                               spy->original_();
                               spy->after_();
                             },
                             this});
  }
  ~TickSpy() { timer_.setOnTimer(original_); }
  TickSpy(const TickSpy&) = delete;
  TickSpy& operator=(const TickSpy&) = delete;

 private:
  Timer& timer_;
  Handler original_;
  std::function<void()> after_;
};

}  // namespace skid::test
