// The stored form data of the two smaller windows: the empty Form2, never shown, and the scaling
// window Form3, which opens minimized with an hourglass and is driven by its four timers.
#include "playfield/form_data.h"

namespace skid::playfield {

namespace {

constexpr TimerRow kForm3Timers[] = {
    {"Timer1", true, 500, "Timer1Timer"},
    {"Timer2", false, 800, "Timer2Timer"},
    {"Timer3", false, 2000, "Timer3Timer"},
    {"Timer4", false, 1000, "Timer4Timer"},
};

}  // namespace

const FormData& form2Data() {
  static const FormData data{
      .window = {.caption = "Form2",
                 .left = 200,
                 .top = 116,
                 .borderStyle = BorderStyle::Sizeable,
                 .windowState = WindowState::Normal,
                 .color = colors::BtnFace,
                 .visible = false,
                 .busyCursor = false,
                 .iconId = 0,
                 .outerWidth = 435,
                 .outerHeight = 300},
      .controls = {},
      .menu = {},
      .timers = {},
  };
  return data;
}

const FormData& form3Data() {
  static const FormData data{
      .window = {.caption = "Scaling",
                 .left = 1,
                 .top = 0,
                 .borderStyle = BorderStyle::Sizeable,
                 .windowState = WindowState::Minimized,
                 .color = colors::Desktop,
                 .visible = true,
                 .busyCursor = true,
                 .iconId = 2,
                 .outerWidth = 439,
                 .outerHeight = 305},
      .controls = {},
      .menu = {},
      .timers = kForm3Timers,
  };
  return data;
}

}  // namespace skid::playfield
