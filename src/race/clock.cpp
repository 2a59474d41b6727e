// The clock and the results panel view buttons.
#include "app/form1.h"

namespace skid {

void TForm1::TimerTimer() {}
void TForm1::BitBtn8Click() {}
void TForm1::BitBtn9Click() {}

}  // namespace skid
