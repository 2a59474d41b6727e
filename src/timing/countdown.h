// What the scheduler runs: anything with a period that, while armed, ticks once each time its
// countdown ends. The window timers of the control model are countdowns; the scheduler knows no more
// of them than this.
#pragma once
#include <cstdint>

namespace skid {

class Countdown {
 public:
  virtual ~Countdown() = default;

  virtual bool armed() const = 0;
  // The period the scheduler counts, in microseconds.
  virtual int64_t periodUs() const = 0;
  // Its countdown ended: runs what it runs.
  virtual void tick() = 0;

 private:
  friend class Scheduler;
  int order_ = -1;           // form order, for ties; -1 until the scheduler has it
  int64_t periodTicks_ = 0;  // base ticks from a base tick to the one a countdown started there ends at
  int slot_ = -1;            // its place in the scheduler's armed list, -1 while not listed
};

}  // namespace skid
