#include "timing/scheduler.h"

#include <algorithm>

#include "timing/timer.h"

namespace skid {

void Scheduler::add(Timer& t) {
  t.order_ = nextOrder_++;
  rearm(t);
}

void Scheduler::rearm(Timer& t) {
  unlist(t);
  if (t.armed()) start(t, nowUs_);
}

void Scheduler::start(Timer& t, int64_t fromUs) {
  t.dueUs_ = fromUs + t.periodUs();
  t.dueTick_ = tickOf(t.dueUs_);
  if (!t.listed_) {
    t.listed_ = true;
    armed_.push_back(&t);
  }
}

void Scheduler::unlist(Timer& t) {
  if (!t.listed_) return;
  t.listed_ = false;
  armed_.erase(std::find(armed_.begin(), armed_.end(), &t));
}

int64_t Scheduler::nextDueTick() const {
  int64_t next = -1;
  for (const Timer* t : armed_)
    if (next < 0 || t->dueTick_ < next) next = t->dueTick_;
  return next;
}

void Scheduler::runTick(int64_t k) {
  tick_ = k;
  nowUs_ = k * baseUs_;
  if (stopped_) return;
  due_.clear();
  for (Timer* t : armed_)
    if (t->dueTick_ <= k) due_.push_back(t);
  std::sort(due_.begin(), due_.end(), [](const Timer* a, const Timer* b) {
    return a->dueUs_ != b->dueUs_ ? a->dueUs_ < b->dueUs_ : a->order_ < b->order_;
  });
  for (Timer* t : due_) {
    if (stopped_) return;
    // An earlier handler of this tick may have disarmed or restarted it.
    if (!t->listed_ || t->dueTick_ > k) continue;
    start(*t, nowUs_);
    if (deliver_) deliver_(*t);
    else t->onTimer()();
  }
}

void Scheduler::advanceTo(int64_t us) {
  const int64_t last = us / baseUs_;
  while (tick_ < last) {
    int64_t next = nextDueTick();
    if (stopped_ || next < 0 || next > last) break;
    runTick(std::max(next, tick_ + 1));
  }
  tick_ = std::max(tick_, last);
  nowUs_ = us;
}

}  // namespace skid
