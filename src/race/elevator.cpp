// The elevator ride. Track rule 11 starts it when the car stands at the plate; rule 13 (the car on
// the high left platform) stops it. Nothing else switches it, a new run included.
#include "app/form1.h"
#include "race/moves.h"

namespace skid {

void TForm1::asTimer() {
  // At the elevator the car is carried: this cancels gravity, and once the plate is at the top the
  // car hovers at the top platform's height until it is driven off.
  if (race::Range{552, 576}.holds(v1->left())) MoveCarGroup(0, -3);
  // The rising plate lifts the car group wherever it is.
  if (a1->top() >= 210) {
    race::shiftTop(*a1b, -1);
    race::shiftTop(*a1, -1);
    MoveCarGroup(0, -1);
  }
}

}  // namespace skid
