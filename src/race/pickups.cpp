// Pickups and points.
#include "app/form1.h"

namespace skid {

void TForm1::PunkteTimer() {}

}  // namespace skid
