// The clock, counting the seconds of a run into the top bar and the results panel (the track rules
// stop it once the results show), and the results panel's two views.
#include <string>

#include "app/counters.h"
#include "app/form1.h"

namespace skid {

void TForm1::TimerTimer() {
  hudTime += 1;
  LT->setText("Time :" + std::to_string(int32_t(hudTime)) + "s.");
  resultTime += 1;
  LT1->setText("Time :" + std::to_string(int32_t(resultTime)) + "s.");
}

// Power: the power panel over the score.
void TForm1::BitBtn8Click() { s->setVisible(true); }
// Score
void TForm1::BitBtn9Click() { s->setVisible(false); }

}  // namespace skid
