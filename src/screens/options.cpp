// The options panel: border style and window state of the main window, the music switch and the
// "Sound Scroll" buttons that shift the next restart of the menu music.
#include "app/app.h"
#include "app/form1.h"
#include "app/window.h"
#include "sound/sound_files.h"
#include "sound/sound_service.h"

namespace skid {

namespace {

using namespace sounds;

constexpr int32_t kScrollMiddle = 50;
constexpr int32_t kScrollStep = 5;
constexpr uint32_t kMusicShift = 10000;

// OK tests them in this order; with none checked the border style stays.
constexpr struct {
  CheckBox* TForm1::*box;
  BorderStyle style;
} kBorderBoxes[] = {
    {&TForm1::CheckBox6, BorderStyle::Single},
    {&TForm1::CheckBox5, BorderStyle::None},
    {&TForm1::CheckBox4, BorderStyle::ToolWindow},
};

constexpr struct {
  RadioButton* TForm1::*button;
  WindowState state;
} kStateButtons[] = {
    {&TForm1::RadioButton4, WindowState::Minimized},
    {&TForm1::RadioButton5, WindowState::Normal},
    {&TForm1::RadioButton6, WindowState::Maximized},
};

void resetSoundScroll(TForm1& f) {
  f.ScrollBar1->setPosition(kScrollMiddle);
  f.Timer1->setInterval(kMusicPeriodMs);
}

// Unchecking runs the other boxes' handlers too, which then find their box clear and do nothing.
void uncheck(CheckBox* first, CheckBox* second) {
  first->setChecked(false);
  second->setChecked(false);
}

}  // namespace

// "OK"
void TForm1::Button1Click() {
  for (const auto& [box, style] : kBorderBoxes)
    if ((this->*box)->checked()) window().setBorderStyle(style);
  for (const auto& [button, state] : kStateButtons)
    if ((this->*button)->checked()) window().setWindowState(state);
  o->setVisible(false);
  // The music timers are left alone: the menu music plays now, and its timer restarts it later.
  if (TrackBar1->position() == kMusicSwitchOn) app().sound().play(kMenuMusic);
  if (TrackBar1->position() == kMusicSwitchOff) app().sound().play(kSilence);
}

// "Cancel" undoes only the sound scroll; the other settings keep what the player set.
void TForm1::BitBtn29Click() {
  o->setVisible(false);
  resetSoundScroll(*this);
}

// "Reset"
void TForm1::BitBtn32Click() { resetSoundScroll(*this); }

// "- ADD": the next menu-music restart comes 10 s sooner, or wraps to about 49 days away when the
// interval is already below 10 s.
void TForm1::BitBtn30Click() {
  if (ScrollBar1->position() == ScrollBar1->min()) ScrollBar1->setPosition(kScrollMiddle);
  ScrollBar1->setPosition(ScrollBar1->position() - kScrollStep);
  Timer1->setInterval(Timer1->interval() - kMusicShift);
}

// "+ ADD"
void TForm1::BitBtn31Click() {
  if (ScrollBar1->position() == ScrollBar1->max()) ScrollBar1->setPosition(kScrollMiddle);
  ScrollBar1->setPosition(ScrollBar1->position() + kScrollStep);
  Timer1->setInterval(Timer1->interval() + kMusicShift);
}

// The three border boxes exclude each other, but all three may be clear.
void TForm1::CheckBox6Click() {
  if (CheckBox6->checked()) uncheck(CheckBox5, CheckBox4);
}
void TForm1::CheckBox5Click() {
  if (CheckBox5->checked()) uncheck(CheckBox4, CheckBox6);
}
void TForm1::CheckBox4Click() {
  if (CheckBox4->checked()) uncheck(CheckBox5, CheckBox6);
}

}  // namespace skid
