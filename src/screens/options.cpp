// Options panel.
#include "app/form1.h"

namespace skid {

void TForm1::Button1Click() {}
void TForm1::BitBtn29Click() {}
void TForm1::BitBtn30Click() {}
void TForm1::BitBtn31Click() {}
void TForm1::BitBtn32Click() {}
void TForm1::CheckBox4Click() {}
void TForm1::CheckBox5Click() {}
void TForm1::CheckBox6Click() {}

}  // namespace skid
