// Input routing shared by the real window and the script runner: shortcuts first, then the
// focused control; check-box clicks nest; radio buttons clear their siblings.
#include <gtest/gtest.h>

#include "app/input.h"
#include "app/keys.h"
#include "sim/session.h"

namespace skid {
namespace {

// Counts calls through a Handler built from a capture-free lambda plus `this` as its context
// pointer. The Counting object must therefore outlive every control that holds one of its
// handlers.
struct Counting {
  int calls = 0;
  Handler handler() {
    // The lambda captures nothing, so it reaches the counter only through the context pointer
    // handed over with it.
    return Handler{[](void* self) { ++static_cast<Counting*>(self)->calls; }, this};
  }
};

// Each test starts with Left3 counting its clicks and Edit2 focused, holding "Car Code" with the
// caret at index 3, just before the space.
class ShortcutRouting : public ::testing::Test {
 protected:
  sim::Session session{{.seed = 1}};
  TForm1& f = session.form1();
  Counting back;

  void SetUp() override {
    f.Left3->setOnClick(back.handler());
    f.Edit2->setText("Car Code");
    f.Edit2->setCaret(3, false);
    session.window1().setFocus(f.Edit2);
  }
};

TEST_F(ShortcutRouting, DeleteInATextFieldRunsTheBackCommandAndLeavesTheText) {
  // The test expects keyDown to report the key as consumed by Left3's shortcut, so the field's
  // text stays as it was.
  EXPECT_TRUE(keyDown(session.app(), session.window1(), keys::Delete));
  EXPECT_EQ(back.calls, 1);
  EXPECT_EQ(f.Edit2->text(), "Car Code");
}

TEST_F(ShortcutRouting, ADisabledItemStillConsumesItsKey) {
  // A disabled shortcut item runs no handler, but keyDown still returns true and the key never
  // reaches Edit2.
  f.Left3->setEnabled(false);
  EXPECT_TRUE(keyDown(session.app(), session.window1(), keys::Delete));
  EXPECT_EQ(back.calls, 0);
  EXPECT_EQ(f.Edit2->text(), "Car Code");
}

TEST_F(ShortcutRouting, KeysWithoutAShortcutReachTheFocusedField) {
  // Shift+Delete finds no shortcut, so the field deletes the character after the caret: "Car Code"
  // loses its space at index 3 and becomes "CarCode". Back then removes the 'r' before the caret,
  // which gives "CaCode".
  EXPECT_FALSE(keyDown(session.app(), session.window1(), keys::Shift | keys::Delete));
  EXPECT_EQ(f.Edit2->text(), "CarCode");
  EXPECT_FALSE(keyDown(session.app(), session.window1(), keys::Back));
  EXPECT_EQ(f.Edit2->text(), "CaCode");
  EXPECT_EQ(back.calls, 0);
}

TEST_F(ShortcutRouting, CtrlInsertIsTheTurboItemNotTheForwardOne) {
  Counting forward, turbo;
  f.Left1->setOnClick(forward.handler());
  f.Left2->setOnClick(turbo.handler());
  // The results of keyDown are ignored here. Only which handler counted each key matters: one
  // Ctrl+Insert goes to Left2 and two plain Inserts go to Left1.
  keyDown(session.app(), session.window1(), keys::Ctrl | keys::Insert);
  keyDown(session.app(), session.window1(), keys::Insert);
  keyDown(session.app(), session.window1(), keys::Insert);
  EXPECT_EQ(turbo.calls, 1);
  EXPECT_EQ(forward.calls, 2);
}

// The three speed extras wired as the game wires them: each handler clears the other two boxes.
class SpeedExtraNesting : public ::testing::Test {
 protected:
  sim::Session session{{.seed = 1}};
  TForm1& f = session.form1();
  // The SP names follow the order used in `wiring`, not the control numbers, so SP1 is CheckBox2
  // and SP2 is CheckBox1.
  CheckBox* sp1 = f.CheckBox2;
  CheckBox* sp2 = f.CheckBox1;
  CheckBox* sp3 = f.CheckBox3;

  struct Wiring {
    CheckBox* first;
    CheckBox* then;
  };
  // wiring[i] holds the two other boxes for boxes[i] in SetUp. It has to be a member, declared
  // after sp1 to sp3: its address outlives SetUp as each handler's context, and it is initialised
  // from pointers that must already be set.
  Wiring wiring[3] = {{sp2, sp3}, {sp1, sp3}, {sp2, sp1}};  // SP1, SP2, SP3

  void SetUp() override {
    CheckBox* boxes[3] = {sp1, sp2, sp3};
    for (int i = 0; i < 3; ++i)
      boxes[i]->setOnClick(Handler{[](void* p) {
                                     auto* w = static_cast<Wiring*>(p);
                                     w->first->setChecked(false);
                                     w->then->setChecked(false);
                                   },
                                   &wiring[i]});
    // This runs after the handlers are wired, so a change here would run sp2's handler too. The
    // first test expects "1--" after one click, so every test starts with no box checked.
    sp2->setChecked(false);
  }
  // Gives one character per box in the order sp1, sp2, sp3: the digit when checked, '-' when not.
  // For example, only sp1 checked gives "1--".
  std::string state() const {
    return std::string(sp1->checked() ? "1" : "-") + (sp2->checked() ? "2" : "-") + (sp3->checked() ? "3" : "-");
  }
};

TEST_F(SpeedExtraNesting, OneClickChecksOneBoxAndAnotherClearsAll) {
  clickControl(session.app(), *sp1);
  EXPECT_EQ(state(), "1--") << "none checked: the clicked box alone";
  clickControl(session.app(), *sp1);
  EXPECT_EQ(state(), "---") << "the checked box clicked: none";
  clickControl(session.app(), *sp3);
  // Trace: sp3 checked gives "--3". Clicking sp2 checks it, and its handler clears sp1 (no change)
  // and then sp3. That change runs sp3's handler, which clears sp2 and so runs sp2's handler
  // again, nested inside the first call. The result is "---".
  clickControl(session.app(), *sp2);
  EXPECT_EQ(state(), "---") << "another box clicked: its handler clears the first, whose handler clears it again";
  clickControl(session.app(), *sp2);
  EXPECT_EQ(state(), "-2-");
}

TEST_F(SpeedExtraNesting, AWriteOfTheSameValueRunsNoHandler) {
  Counting runs;
  // This replaces sp1's clearing handler, so only the counter observes the writes below.
  sp1->setOnClick(runs.handler());
  sp1->setChecked(false);
  EXPECT_EQ(runs.calls, 0);
  sp1->setChecked(true);
  sp1->setChecked(true);
  EXPECT_EQ(runs.calls, 1);
}

TEST(RadioButtons, CheckingOneClearsItsSiblingsOnly) {
  sim::Session session{{.seed = 1}};
  TForm1& f = session.form1();
  // Only siblings under the same parent form a group. RadioButton6 keeps its state, and unchecking
  // RadioButton1 checks none of the others in its place.
  f.RadioButton1->setChecked(true);
  EXPECT_FALSE(f.RadioButton2->checked());
  EXPECT_FALSE(f.RadioButton3->checked());
  EXPECT_TRUE(f.RadioButton6->checked()) << "another parent, another group";
  f.RadioButton1->setChecked(false);
  EXPECT_FALSE(f.RadioButton1->checked() || f.RadioButton2->checked() || f.RadioButton3->checked());
}

TEST(HitTest, WindowedControlsLieAboveSpritesAndLaterAboveEarlier) {
  sim::Session session{{.seed = 1, .screenWidth = 1280, .screenHeight = 1024}};
  Window& w = session.window1();
  w.setClientSize(1280, 1024);
  TForm1& f = session.form1();
  // Panel16 and the menu are hidden so they cover nothing. unreachableReason gives "" for a
  // control that can be reached, and otherwise names what blocks it.
  f.Panel16->setVisible(false);
  f.menu->setVisible(false);
  EXPECT_EQ(unreachableReason(w, *w.find("Button5")), "Button5 is covered by Label5");
  EXPECT_EQ(unreachableReason(w, *w.find("BitBtn1")), "");
  EXPECT_EQ(hitTest(w, 8 + 16 + 5, 40 + 504 + 5), f.v1) << "the car, found inside the playfield";
  // Hiding an ancestor makes v1 unreachable, and the reason names the hidden panel rather than the
  // sprite itself.
  f.Panel1->setVisible(false);
  EXPECT_EQ(unreachableReason(w, *f.v1), "v1 lies in hidden Panel1");
}

}  // namespace
}  // namespace skid
