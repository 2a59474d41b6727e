#include "timing/scheduler.h"

#include <algorithm>

#include "timing/timer.h"

namespace skid {

void Scheduler::add(Timer& t) {
  t.order_ = nextOrder_++;
  rearm(t);
}

void Scheduler::rearm(Timer& t) {
  // Every change of the period comes through here.
  t.periodTicks_ = tickOf(t.periodUs());
  unlist(t);
  if (t.armed()) start(t, nowUs_);
}

void Scheduler::start(Timer& t, int64_t fromUs) {
  if (t.slot_ < 0) {
    t.slot_ = int(armed_.size());
    armed_.push_back({&t, 0});
  }
  setDue(t, fromUs + t.periodUs(), tickOf(fromUs + t.periodUs()));
}

// start(t, nowUs_) for a timer ticking at base tick k, so listed already: the first base tick at
// or after k x B + P is k + ceil(P / B), known without a division at every tick.
void Scheduler::startAtTick(Timer& t) { setDue(t, nowUs_ + t.periodUs(), tick_ + t.periodTicks_); }

void Scheduler::setDue(Timer& t, int64_t dueUs, int64_t dueTick) {
  t.dueUs_ = dueUs;
  t.dueTick_ = dueTick;
  armed_[size_t(t.slot_)].dueTick = dueTick;
}

void Scheduler::unlist(Timer& t) {
  if (t.slot_ < 0) return;
  armed_[size_t(t.slot_)] = armed_.back();
  armed_[size_t(t.slot_)].timer->slot_ = t.slot_;
  armed_.pop_back();
  t.slot_ = -1;
}

int64_t Scheduler::nextDueTick() const {
  int64_t next = -1;
  for (const Armed& a : armed_)
    if (next < 0 || a.dueTick < next) next = a.dueTick;
  return next;
}

void Scheduler::runTick(int64_t k) {
  due_.clear();
  for (const Armed& a : armed_)
    if (a.dueTick <= k) due_.push_back(a.timer);
  deliverDue(k);
}

int64_t Scheduler::collectEarliest() {
  int64_t earliest = -1;
  due_.resize(armed_.size());
  size_t count = 0;
  for (const Armed& a : armed_) {
    if (earliest >= 0 && a.dueTick > earliest) continue;
    if (a.dueTick != earliest) {
      earliest = a.dueTick;
      count = 0;
    }
    due_[count++] = a.timer;
  }
  due_.resize(count);
  return earliest;
}

void Scheduler::deliverDue(int64_t k) {
  tick_ = k;
  nowUs_ = k * baseUs_;
  if (stopped_) return;
  std::sort(due_.begin(), due_.end(), [](const Timer* a, const Timer* b) {
    return a->dueUs_ != b->dueUs_ ? a->dueUs_ < b->dueUs_ : a->order_ < b->order_;
  });
  for (Timer* t : due_) {
    if (stopped_) return;
    // An earlier handler of this tick may have disarmed or restarted it.
    if (t->slot_ < 0 || t->dueTick_ > k) continue;
    startAtTick(*t);
    if (deliver_) deliver_(*t);
    else t->onTimer()();
  }
}

void Scheduler::advanceTo(int64_t us) {
  const int64_t last = us / baseUs_;
  while (tick_ < last && !stopped_) {
    const int64_t next = collectEarliest();
    if (next < 0 || next > last) break;
    // A countdown ends after the time it started at, so the earliest due tick lies past the last
    // tick run, and the timers due at it are all it delivers: one pass finds both.
    if (next > tick_) deliverDue(next);
    else runTick(tick_ + 1);
  }
  tick_ = std::max(tick_, last);
  nowUs_ = us;
}

}  // namespace skid
