// Layer timing/: timers' countdowns and the deterministic scheduler that runs them. It includes no
// other folder of the game.
//
// The deterministic timer scheduler, over countdowns (countdown.h). Virtual time is kept in whole
// microseconds; timers are delivered only at base ticks k x B. A timer armed at t with period P
// falls due at the first base tick at or after t + P; when it ticks at base tick s its next
// countdown starts at s. Due timers of one base tick are delivered in order of exact due time, ties
// in form order; a timer disarmed by an earlier handler of the same tick is skipped. Missed ticks
// coalesce into one.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace skid {

class Countdown;

class Scheduler {
 public:
  static constexpr int64_t kDefaultBaseTickUs = 15625;

  explicit Scheduler(int64_t baseTickUs = kDefaultBaseTickUs) : baseUs_(baseTickUs) {}

  int64_t baseTickUs() const { return baseUs_; }
  int64_t nowUs() const { return nowUs_; }
  int64_t currentTick() const { return tick_; }

  // Runs each tick; the caller wraps it in the per-event guard. Without it a countdown just ticks.
  void setDeliver(std::function<void(Countdown&)> deliver) { deliver_ = std::move(deliver); }
  void stop() { stopped_ = true; }  // the program ended: nothing ticks any more
  bool stopped() const { return stopped_; }

  // Input and other events between ticks happen at this time.
  void setNow(int64_t us) { nowUs_ = us; }

  // Delivers the timers due at base tick k (k later than the last tick run). Timers that fell due
  // at earlier ticks that were never run tick once, here.
  void runTick(int64_t k);
  // Runs every base tick after the current time up to and including `us`, then stands at `us`.
  void advanceTo(int64_t us);
  // The earliest base tick at which some timer is due, or -1 when none is armed.
  int64_t nextDueTick() const;

  // Registration, in form order; called as each window's timers are created.
  void add(Countdown& t);
  void rearm(Countdown& t);

 private:
  // An armed timer's running countdown, kept beside the others so that a tick reads one small array.
  struct Armed {
    int64_t dueTick;  // the base tick that delivers it
    int64_t dueUs;    // its exact due time, which orders the timers of one tick
    Countdown* timer;
  };

  int64_t tickOf(int64_t us) const { return (us + baseUs_ - 1) / baseUs_; }
  void list(Countdown& t);
  void unlist(Countdown& t);
  void setDue(Countdown& t, int64_t dueUs, int64_t dueTick);
  void startAtTick(Countdown& t);
  // The earliest tick any timer is due at, -1 for none, with due_ holding the timers due then.
  int64_t collectEarliest();
  // Runs base tick k for the timers in due_, in order of their exact due times.
  void deliverDue(int64_t k);

  int64_t baseUs_;
  int64_t nowUs_ = 0;
  int64_t tick_ = 0;
  int nextOrder_ = 0;
  bool stopped_ = false;
  // In form order, so that the timers due at one tick are collected with their ties settled and
  // mostly in order of due time already.
  std::vector<Armed> armed_;
  std::vector<Armed> due_;  // scratch: the timers due at the tick being run
  std::function<void(Countdown&)> deliver_;
};

}  // namespace skid
