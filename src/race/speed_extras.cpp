// The three speed extras of the start panel. Each box's handler clears the other two; since every
// change of a box runs its own handler at once, the handlers nest, and moving from one extra to
// another takes two clicks (the first leaves none checked).
#include "app/form1.h"

namespace skid {

// SP1
void TForm1::CheckBox2Click() {
  CheckBox1->setChecked(false);
  CheckBox3->setChecked(false);
}

// SP2
void TForm1::CheckBox1Click() {
  CheckBox2->setChecked(false);
  CheckBox3->setChecked(false);
}

// SP3
void TForm1::CheckBox3Click() {
  CheckBox1->setChecked(false);
  CheckBox2->setChecked(false);
}

}  // namespace skid
