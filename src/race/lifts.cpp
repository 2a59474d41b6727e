// The lifts of the right platform (mov1..mov5) and the intro decorations, which move with them.
//   descending half {Timer15, Timer17} <-> ascending half {Timer14, Timer16}
// A step tests mov1 before moving, so mov1 ends each half one pixel past the tested bound:
// 247 -> 268 -> 246 -> 268 ... Once there, the rest of the half changes nothing.
#include "app/form1.h"
#include "race/moves.h"

namespace skid {

namespace {

// The ten sprites a lift step moves, with their direction in the descending half. They move only
// together, so their relations to mov1 never change.
struct LiftSprite {
  Image* TForm1::*sprite;
  int32_t descendingDy;
};
constexpr LiftSprite kLiftSprites[] = {
    {&TForm1::clx, +1},  {&TForm1::cl4, -1},  {&TForm1::cl3, +1},  {&TForm1::cl2, -1},  {&TForm1::cl1, +1},
    {&TForm1::mov1, +1}, {&TForm1::mov2, +1}, {&TForm1::mov3, -1}, {&TForm1::mov4, -1}, {&TForm1::mov5, -1},
};

void liftStep(TForm1& f, int32_t direction) {
  for (const LiftSprite& l : kLiftSprites) race::shiftTop(*(f.*l.sprite), l.descendingDy * direction);
}

}  // namespace

void TForm1::Timer15Timer() {
  if (mov1->top() > 267) return;
  liftStep(*this, +1);
}

void TForm1::Timer14Timer() {
  if (mov1->top() < 247) return;
  liftStep(*this, -1);
}

// End of the descending half.
void TForm1::Timer17Timer() {
  race::handOver(*Timer15, *Timer14);
  race::handOver(*Timer17, *Timer16);
}

// End of the ascending half.
void TForm1::Timer16Timer() {
  race::handOver(*Timer14, *Timer15);
  race::handOver(*Timer16, *Timer17);
}

}  // namespace skid
