// Moving obstacles: crusher, seesaw and lifts.
#include "app/form1.h"

namespace skid {

void TForm1::Timer2Timer() {}
void TForm1::Timer3Timer() {}
void TForm1::Timer4Timer() {}
void TForm1::Timer7Timer() {}
void TForm1::Timer8Timer() {}
void TForm1::Timer9Timer() {}
void TForm1::Timer12Timer() {}
void TForm1::Timer14Timer() {}
void TForm1::Timer15Timer() {}
void TForm1::Timer16Timer() {}
void TForm1::Timer17Timer() {}
void TForm1::BitBtn12Click() {}

}  // namespace skid
