// Spectator frames.
#include "app/form1.h"

namespace skid {

void TForm1::Tman1Timer() {}
void TForm1::Tman2Timer() {}
void TForm1::Tman3Timer() {}
void TForm1::Tman4Timer() {}

}  // namespace skid
