// Round setup: resets, the seesaw reset, obstacle timing, difficulty presets, New, Restart, Start and the speed extras.
#include "app/form1.h"

namespace skid {

void TForm1::ResetRound() {}
void TForm1::BitBtn1Click() {}
void TForm1::BitBtn7Click() {}
void TForm1::BitBtn17Click() {}
void TForm1::CheckBox1Click() {}
void TForm1::CheckBox2Click() {}
void TForm1::CheckBox3Click() {}
void TForm1::ApplyDifficulty() {}
void TForm1::ApplyHard() {}
void TForm1::ApplyNormal() {}
void TForm1::ApplySimple() {}
void TForm1::ResetSeesaw(int32_t, int32_t) {}
void TForm1::SetObstacleTiming(uint32_t, uint32_t) {}

}  // namespace skid
