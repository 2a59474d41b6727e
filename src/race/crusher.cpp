// The crusher o1: it presses down in two 10-pixel steps and springs back 20 pixels, one cycle in
// 2.5 s (load 472 -> 475 -> 485 -> 495 -> 475 ...; it never returns to 472). At the bottom it
// crushes a car anywhere in its column, in the air too.
#include "app/form1.h"
#include "race/moves.h"

namespace skid {

namespace {

struct CrusherStep {
  int32_t top;
  skid::Timer* TForm1::*self;
  skid::Timer* TForm1::*next;
};
constexpr CrusherStep kHigh{475, &TForm1::Timer2, &TForm1::Timer3};
constexpr CrusherStep kMiddle{485, &TForm1::Timer3, &TForm1::Timer4};
constexpr CrusherStep kLow{495, &TForm1::Timer4, &TForm1::Timer2};

void press(TForm1& f, const CrusherStep& step) {
  f.o1->setTop(step.top);
  race::handOver(*(f.*step.self), *(f.*step.next));
}

}  // namespace

void TForm1::Timer2Timer() { press(*this, kHigh); }
void TForm1::Timer3Timer() { press(*this, kMiddle); }

void TForm1::Timer4Timer() {
  press(*this, kLow);
  if (race::Range{160, 208}.holds(v1->left())) WreckCar();
}

}  // namespace skid
