// The seesaw s1/s2 and the swaying spectators. Its states are the timers that run:
//   rest {Timer12} -> up phase {Timer7, Timer9} -> down phase {Timer8, Timer12} -> up phase ...
// Each step timer moves the pair one pixel per tick, so the travel of a phase is the number of
// ticks in 500 ms. Nothing bounds the pair: phases of different lengths make it drift until the
// next ResetSeesaw, which also brings it to rest. s1.Top + s2.Top stays constant meanwhile.
#include "app/form1.h"
#include "race/moves.h"

namespace skid {

namespace {

// The four spectators that sway at each phase switch, with their direction on entering the up
// phase; both frames of a figure move together so they stay on top of each other.
struct Swayer {
  Image* TForm1::*sprite;
  int32_t upDx;
};
constexpr Swayer kSwayers[] = {
    {&TForm1::man3, +1},  {&TForm1::man4, +1},  {&TForm1::man17, +1}, {&TForm1::man18, +1},
    {&TForm1::man5, -1},  {&TForm1::man6, -1},  {&TForm1::man13, -1}, {&TForm1::man14, -1},
};

void sway(TForm1& f, int32_t direction) {
  for (const Swayer& s : kSwayers) race::shiftLeft(*(f.*s.sprite), s.upDx * direction);
}

void tilt(TForm1& f, int32_t s1Dy) {
  race::shiftTop(*f.s1, s1Dy);
  race::shiftTop(*f.s2, -s1Dy);
}

}  // namespace

// Step of the up phase: s1 rises, s2 sinks.
void TForm1::Timer7Timer() { tilt(*this, -1); }
// Step of the down phase.
void TForm1::Timer8Timer() { tilt(*this, +1); }

// Enters the up phase, from the rest or the down phase.
void TForm1::Timer12Timer() {
  sway(*this, +1);
  race::handOver(*Timer8, *Timer7);
  race::handOver(*Timer12, *Timer9);
}

// Enters the down phase. A reset during an up phase skips this return of the swaying spectators,
// so each such reset leaves them one pixel further out.
void TForm1::Timer9Timer() {
  sway(*this, -1);
  race::handOver(*Timer7, *Timer8);
  race::handOver(*Timer9, *Timer12);
}

// Reseting: the form positions, whatever difficulty is selected; the step intervals stay.
void TForm1::BitBtn12Click() { ResetSeesaw(345, 163); }

}  // namespace skid
