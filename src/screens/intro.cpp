// The intro on the main window.
#include "app/form1.h"

namespace skid {

void TForm1::TautoTimer() {}
void TForm1::Timer19Timer() {}
void TForm1::Timer20Timer() {}
void TForm1::Timer21Timer() {}
void TForm1::Timer22Timer() {}
void TForm1::BitBtn33Click() {}

}  // namespace skid
