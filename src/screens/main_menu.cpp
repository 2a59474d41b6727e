// Main menu and game modes.
#include "app/form1.h"

namespace skid {

void TForm1::BitBtn11Click() {}
void TForm1::BitBtn15Click() {}
void TForm1::BitBtn2Click() {}
void TForm1::BitBtn13Click() {}
void TForm1::biClick() {}
void TForm1::BitBtn18Click() {}
void TForm1::beClick() {}

}  // namespace skid
