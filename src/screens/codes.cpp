// The codes panel: the level code gate, the game code and the car code.
#include "app/counters.h"
#include "app/form1.h"
#include "app/window.h"
#include "screens/jump_buttons.h"

namespace skid {

namespace {

constexpr const char* kLevelCode = "Level 1";
constexpr const char* kGameCode = "Car Jump-Set = Exposed";
constexpr const char* kCarCode = "Car Spot+Row = Jumble";

constexpr Image* TForm1::*kCarGroup[] = {&TForm1::v1, &TForm1::vc1, &TForm1::t1};

// Info and Exit stay hidden while the panel is open.
void showCodesPanel(TForm1& f, bool shown) {
  f.code->setVisible(shown);
  f.bi->setVisible(!shown);
  f.be->setVisible(!shown);
}

// The three sprites land independently, anywhere in the window's client area less the OK button's
// size, which may lie beyond the visible playfield. Every draw reads the client size again.
void scatterCarGroup(TForm1& f) {
  for (Image* TForm1::*sprite : kCarGroup)
    (f.*sprite)->setLeft(random(f.window().clientWidth() - f.BitBtn20->width()));
  for (Image* TForm1::*sprite : kCarGroup)
    (f.*sprite)->setTop(random(f.window().clientHeight() - f.BitBtn20->height()));
}

}  // namespace

// "Codes" above the playfield.
void TForm1::cClick() { showCodesPanel(*this, true); }

// "Code" on the options panel, which stays open below.
void TForm1::BitBtn28Click() { showCodesPanel(*this, true); }

// "OK": without the level code nothing happens, not even closing the panel.
void TForm1::BitBtn20Click() {
  if (Edit3->text() != kLevelCode) return;
  if (Edit1->text() == kGameCode)
    for (Button* TForm1::*button : kJumpButtons) (this->*button)->setVisible(true);
  if (Edit2->text() == kCarCode) scatterCarGroup(*this);
  showCodesPanel(*this, false);
}

// "Cancel". A speed code left in the Car Code field still acts: the driving commands read it.
void TForm1::BitBtn21Click() { showCodesPanel(*this, false); }

}  // namespace skid
