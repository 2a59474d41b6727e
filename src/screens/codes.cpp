// Codes panel.
#include "app/form1.h"

namespace skid {

void TForm1::cClick() {}
void TForm1::BitBtn28Click() {}
void TForm1::BitBtn20Click() {}
void TForm1::BitBtn21Click() {}
void TForm1::BitBtn10Click() {}
void TForm1::BitBtn14Click() {}
void TForm1::BitBtn23Click() {}
void TForm1::BitBtn22Click() {}
void TForm1::BitBtn24Click() {}
void TForm1::BitBtn26Click() {}
void TForm1::BitBtn19Click() {}
void TForm1::TcodeTimer() {}
void TForm1::Button2Click() {}
void TForm1::BitBtn3Click() {}
void TForm1::BitBtn4Click() {}
void TForm1::BitBtn5Click() {}
void TForm1::BitBtn6Click() {}

}  // namespace skid
