// The jump buttons: each puts the car group at a fixed place high above the course, from where it
// falls onto whatever lies below.
#include "app/form1.h"

namespace skid {

namespace {

constexpr int32_t kJumpFlameTop = 120;
constexpr int32_t kJumpCarTop = 104;

void jump(TForm1& f, int32_t carLeft, int32_t flameLeft) {
  f.v1->setLeft(carLeft);
  f.vc1->setLeft(carLeft);
  f.t1->setLeft(flameLeft);
  f.t1->setTop(kJumpFlameTop);
  f.v1->setTop(kJumpCarTop);
  f.vc1->setTop(kJumpCarTop);
}

// The two far jumps also mend a wrecked car; the back command stays as the wreck left it.
void reviveCar(TForm1& f) {
  f.Left1->setEnabled(true);
  f.Left2->setEnabled(true);
  f.vc1->setVisible(false);
  f.v1->setVisible(true);
}

}  // namespace

void TForm1::Button2Click() { jump(*this, 316, 300); }
void TForm1::BitBtn3Click() { jump(*this, 516, 500); }
void TForm1::BitBtn4Click() { jump(*this, 596, 580); }

void TForm1::BitBtn5Click() {
  reviveCar(*this);
  jump(*this, 696, 680);
}

// Left-Int5 puts the flame at the car's own Left, not 16 pixels behind it.
void TForm1::BitBtn6Click() {
  reviveCar(*this);
  jump(*this, 892, 892);
}

}  // namespace skid
