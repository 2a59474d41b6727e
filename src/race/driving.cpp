// Driving commands: forward, turbo and back.
#include "app/form1.h"

namespace skid {

void TForm1::Left1Click() {}
void TForm1::Left2Click() {}
void TForm1::Left3Click() {}
void TForm1::MoveCarGroup(int32_t, int32_t) {}

}  // namespace skid
