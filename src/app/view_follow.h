// On a screen smaller than the course the view follows the car during a race: once the car comes
// within kFollowMarginPx of an edge of the view, the view moves just enough to keep that margin. It
// leaves the view alone while the player has scrolled by hand or moved the focus in the last
// kHandsOffUs, so that what the player went to look at stays in sight.
//
// It is a countdown of the program's own, run by the scheduler after the window timers of every
// base tick: the desktop game, the browser and the script runner follow alike, on the program's
// clock.
#pragma once
#include <cstdint>

#include "timing/countdown.h"

namespace skid {

class Scheduler;
class TForm1;

inline constexpr int32_t kFollowMarginPx = 48;
inline constexpr int64_t kHandsOffUs = 3'000'000;

class ViewFollow final : public Countdown {
 public:
  ViewFollow(TForm1& form, const Scheduler& clock);

  bool armed() const override { return true; }
  // One base tick, so that it falls due at the very end of each tick: a window timer due at the same
  // tick falls due no later, and one due at the same moment was created first.
  int64_t periodUs() const override { return periodUs_; }
  void tick() override;

 private:
  bool racing() const;

  TForm1& form_;
  const Scheduler& clock_;
  int64_t periodUs_;
};

}  // namespace skid
