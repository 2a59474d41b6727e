// Music timers and the Sound button.
#include "app/form1.h"

namespace skid {

void TForm1::Timer1Timer() {}
void TForm1::Timer18Timer() {}
void TForm1::Button5Click() {}

}  // namespace skid
