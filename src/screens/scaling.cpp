// The scaling window's own sequence.
#include "app/form3.h"

namespace skid {

void TForm3::Timer1Timer() {}
void TForm3::Timer2Timer() {}
void TForm3::Timer3Timer() {}
void TForm3::Timer4Timer() {}

}  // namespace skid
