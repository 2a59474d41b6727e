#include "timing/scheduler.h"

#include <algorithm>

#include "timing/countdown.h"

namespace skid {

namespace {

// The timers come in form order, which settles ties; few fall due at one tick and most of them in
// order of due time already, so a stable insertion sort does the rest in one pass.
template <class Armed>
void sortByDueTime(std::vector<Armed>& due) {
  for (size_t i = 1; i < due.size(); ++i) {
    const Armed a = due[i];
    size_t j = i;
    for (; j > 0 && due[j - 1].dueUs > a.dueUs; --j) due[j] = due[j - 1];
    due[j] = a;
  }
}

}  // namespace

void Scheduler::add(Countdown& t) {
  t.order_ = nextOrder_++;
  armed_.reserve(size_t(nextOrder_));
  due_.reserve(size_t(nextOrder_));
  rearm(t);
}

void Scheduler::rearm(Countdown& t) {
  // A timer being built is started by add(), once it has its place in form order.
  if (t.order_ < 0) return;
  // Every change of the period comes through here.
  t.periodTicks_ = tickOf(t.periodUs());
  if (!t.armed()) return unlist(t);
  if (t.slot_ < 0) list(t);
  setDue(t, nowUs_ + t.periodUs(), tickOf(nowUs_ + t.periodUs()));
}

void Scheduler::list(Countdown& t) {
  const auto at = std::find_if(armed_.begin(), armed_.end(), [&](const Armed& a) { return a.timer->order_ > t.order_; });
  const auto listed = armed_.insert(at, {0, 0, &t});
  for (auto a = listed; a != armed_.end(); ++a) a->timer->slot_ = int(a - armed_.begin());
}

void Scheduler::unlist(Countdown& t) {
  if (t.slot_ < 0) return;
  const auto rest = armed_.erase(armed_.begin() + t.slot_);
  for (auto a = rest; a != armed_.end(); ++a) a->timer->slot_ = int(a - armed_.begin());
  t.slot_ = -1;
}

void Scheduler::setDue(Countdown& t, int64_t dueUs, int64_t dueTick) { armed_[size_t(t.slot_)] = {dueTick, dueUs, &t}; }

// The first base tick at or after k x B + P for a timer ticking at base tick k is k + ceil(P / B),
// known without a division at every tick.
void Scheduler::startAtTick(Countdown& t) { setDue(t, nowUs_ + t.periodUs(), tick_ + t.periodTicks_); }

int64_t Scheduler::nextDueTick() const {
  int64_t next = -1;
  for (const Armed& a : armed_)
    if (next < 0 || a.dueTick < next) next = a.dueTick;
  return next;
}

void Scheduler::runTick(int64_t k) {
  due_.clear();
  for (const Armed& a : armed_)
    if (a.dueTick <= k) due_.push_back(a);
  deliverDue(k);
}

int64_t Scheduler::collectEarliest() {
  int64_t earliest = -1;
  due_.clear();
  for (const Armed& a : armed_) {
    if (earliest >= 0 && a.dueTick > earliest) continue;
    if (a.dueTick != earliest) {
      earliest = a.dueTick;
      due_.clear();
    }
    due_.push_back(a);
  }
  return earliest;
}

void Scheduler::deliverDue(int64_t k) {
  tick_ = k;
  nowUs_ = k * baseUs_;
  if (stopped_) return;
  sortByDueTime(due_);
  for (const Armed& d : due_) {
    if (stopped_) return;
    Countdown& t = *d.timer;
    // An earlier handler of this tick may have disarmed or restarted it.
    if (t.slot_ < 0 || armed_[size_t(t.slot_)].dueTick > k) continue;
    startAtTick(t);
    if (deliver_) deliver_(t);
    else t.tick();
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
