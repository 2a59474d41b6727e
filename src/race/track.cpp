// Track contact: ground line, platforms, jet, elevator, hazards, finish and the end panels.
#include "app/form1.h"

namespace skid {

void TForm1::Timer10Timer() {}
void TForm1::Timer11Timer() {}
void TForm1::asTimer() {}
void TForm1::Timer13Timer() {}
void TForm1::Timer6Timer() {}
void TForm1::Timer5Timer() {}
void TForm1::WreckCar() {}

}  // namespace skid
