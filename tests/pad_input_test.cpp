// The keyboard without Insert and the gamepad drive through the same keys the model knows: arrows
// become the driving shortcuts unless the focused control takes them; pad directions, triggers and
// sticks press and repeat as held keys do; pads plugged in and out while the game runs come and go.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app/keys.h"
#include "app/window.h"
#include "input/pad_input.h"
#include "input/player_keys.h"
#include "input/sdl_pads.h"
#include "place_control.h"

namespace skid {
namespace {

// Turns a key code into readable text so that failed comparisons print names. The prefix is built
// from the modifier bits; Alt is stripped for the switch but never named, so keys that differ only
// by Alt read the same.
std::string keyName(int32_t key) {
  std::string name = key & keys::Ctrl ? "ctrl+" : "";
  if (key & keys::Shift) name += "shift+";
  switch (key & ~(keys::Ctrl | keys::Shift | keys::Alt)) {
    case keys::Insert: return name + "Insert";
    case keys::Delete: return name + "Delete";
    case keys::Tab: return name + "Tab";
    case keys::Space: return name + "Space";
    case keys::Right: return name + "Right";
    case keys::Left: return name + "Left";
    case keys::Up: return name + "Up";
    // Unnamed keys print the whole unmasked code, modifier bits included, after the prefix.
    default: return name + std::to_string(key);
  }
}

// ---------------------------------------------------------------------------------------------
// Pads: a script of controls and axes over time, and the key-downs it makes, "ms:key".

struct PadStep {
  // Milliseconds from the start. Steps must be listed in ascending time, because the runner only
  // ever looks at the next unread step.
  int64_t ms;
  int32_t pad;
  const char* control;  // a pad control's name, an axis ("axis:leftx", "axis:lefttrigger" ...) or "gone"
  int32_t value;        // for a control 1 down, 0 up; for an axis its position
};

// One scripted case. untilMs is the last millisecond simulated, inclusive, and keys are the
// expected "ms:key" entries in the order they were produced.
struct PadCase {
  const char* name;
  std::vector<PadStep> steps;
  int64_t untilMs;
  std::vector<std::string> keys;
};

class PadKeys : public ::testing::TestWithParam<PadCase> {};

// A repeat after 100 ms, then every 40 ms, to tell the delay from the interval.
constexpr KeyRepeat kRepeat{100'000, 40'000};

// Simulated time advances one millisecond at a time and is passed to PadInput in microseconds. At
// each millisecond the due repeats fire first and that millisecond's steps follow. For example,
// D-pad right held from 0 to 190 gives Insert at 0, then 100, 140 and 180; the release at 190
// comes before 220.
TEST_P(PadKeys, PressAndRepeatAsHeldKeysDo) {
  const PadCase& c = GetParam();
  int64_t nowMs = 0;
  std::vector<std::string> got;
  // The callback reads nowMs by reference, so each key is stamped with the millisecond in which
  // PadInput produced it.
  PadInput pads(kRepeat, [&](int32_t key) { got.push_back(std::to_string(nowMs) + ":" + keyName(key)); });
  const std::pair<std::string, PadAxis> axes[] = {{"axis:leftx", PadAxis::LeftX},
                                                  {"axis:lefty", PadAxis::LeftY},
                                                  {"axis:lefttrigger", PadAxis::LeftTrigger},
                                                  {"axis:righttrigger", PadAxis::RightTrigger}};
  size_t next = 0;
  for (nowMs = 0; nowMs <= c.untilMs; ++nowMs) {
    pads.repeat(nowMs * 1000);
    // Consumes every step at this millisecond. A step listed out of order would have its time
    // skipped and never be applied.
    for (; next < c.steps.size() && c.steps[next].ms == nowMs; ++next) {
      const PadStep& s = c.steps[next];
      const auto axis = std::find_if(std::begin(axes), std::end(axes), [&](const auto& a) { return a.first == s.control; });
      // "gone" is tested before the axis lookup is used and unplugs the whole pad.
      if (std::string(s.control) == "gone") {
        pads.removed(s.pad);
      } else if (axis != std::end(axes)) {
        pads.axis(s.pad, axis->second, s.value, nowMs * 1000);
      } else {
        const auto control = padControlNamed(s.control);
        // ASSERT ends the test on an unknown control name, so a misspelt step fails instead of
        // being silently skipped.
        ASSERT_TRUE(control) << s.control;
        pads.set(s.pad, *control, s.value != 0, nowMs * 1000);
      }
    }
  }
  EXPECT_EQ(got, c.keys);
}

// Worked cases with the 100 ms delay and 40 ms interval. The stick presses at 8000 but not at
// 7999, stays held at 6600, and lets go at 6400. With two pads, each repeats on its own clock:
// 0/100 and 20/120. In the last-direction case, left pressed at 50 repeats at 150. Right, still
// held after left is let go, repeats no more. A trigger still held after the D-pad is released
// keeps the single press repeating.
INSTANTIATE_TEST_SUITE_P(
    Cases, PadKeys,
    ::testing::Values(
        PadCase{"DpadRightIsInsertRepeatingAfterTheDelay", {{0, 0, "dpright", 1}, {190, 0, "dpright", 0}}, 300,
                {"0:Insert", "100:Insert", "140:Insert", "180:Insert"}},
        PadCase{"ALetGoBeforeTheDelayPressesOnce", {{0, 0, "dpleft", 1}, {99, 0, "dpleft", 0}}, 300, {"0:Delete"}},
        PadCase{"TriggersDriveForwardAndBack",
                {{0, 0, "axis:righttrigger", 20000}, {10, 0, "axis:righttrigger", 0}, {20, 0, "axis:lefttrigger", 32767},
                 {30, 0, "axis:lefttrigger", 0}},
                300, {"0:Insert", "20:Delete"}},
        PadCase{"TheStickInsideItsDeadZoneDoesNothing",
                {{0, 0, "axis:leftx", 7999}, {10, 0, "axis:leftx", -7999}, {20, 0, "axis:lefty", 7000}, {30, 0, "axis:lefttrigger", 5000}},
                300, {}},
        PadCase{"TheStickPastItsDeadZoneDrivesAndLetsGoOnlyWellInside",
                {{0, 0, "axis:leftx", 8000}, {10, 0, "axis:leftx", 6600}, {20, 0, "axis:leftx", 6400}, {30, 0, "axis:leftx", 8000},
                 {40, 0, "axis:leftx", 0}},
                300, {"0:Insert", "30:Insert"}},
        PadCase{"TheStickFromRightToLeftInOneMoveGoesBack", {{0, 0, "axis:leftx", 32767}, {10, 0, "axis:leftx", -32768}}, 50,
                {"0:Insert", "10:Delete"}},
        PadCase{"TheRightShoulderMakesForwardTurbo",
                {{0, 0, "rightshoulder", 1}, {10, 0, "dpright", 1}, {20, 0, "dpright", 0}}, 300, {"10:ctrl+Insert"}},
        PadCase{"TheShoulderPressedDuringAHoldTurnsTheRepeatsTurbo",
                {{0, 0, "dpright", 1}, {120, 0, "rightshoulder", 1}, {150, 0, "dpright", 0}}, 300,
                {"0:Insert", "100:Insert", "140:ctrl+Insert"}},
        PadCase{"TwoSourcesOfOneDirectionPressOnceAndRepeatWhileEitherHolds",
                {{0, 0, "dpright", 1}, {10, 0, "axis:righttrigger", 30000}, {50, 0, "dpright", 0}, {150, 0, "axis:righttrigger", 0}},
                300, {"0:Insert", "100:Insert", "140:Insert"}},
        PadCase{"TheLastDirectionPressedTakesTheRepeatAsOnAKeyboard",
                {{0, 0, "dpright", 1}, {50, 0, "dpleft", 1}, {160, 0, "dpleft", 0}, {300, 0, "dpright", 0}}, 300,
                {"0:Insert", "50:Delete", "150:Delete"}},
        PadCase{"UpAndDownWalkTheFocus",
                {{0, 0, "dpdown", 1}, {1, 0, "dpdown", 0}, {2, 0, "dpup", 1}, {3, 0, "dpup", 0}, {4, 0, "axis:lefty", 9000},
                 {5, 0, "axis:lefty", -9000}, {6, 0, "axis:lefty", 0}},
                300, {"0:Tab", "2:shift+Tab", "4:Tab", "5:shift+Tab"}},
        PadCase{"TheSouthButtonIsSpaceAndDoesNotRepeat", {{0, 0, "a", 1}, {290, 0, "a", 0}}, 300, {"0:Space"}},
        PadCase{"OtherButtonsDoNothing",
                {{0, 0, "b", 1}, {1, 0, "x", 1}, {2, 0, "y", 1}, {3, 0, "start", 1}, {4, 0, "back", 1},
                 {5, 0, "leftshoulder", 1}},
                300, {}},
        PadCase{"TwoPadsDriveEachOnItsOwn",
                {{0, 7, "dpright", 1}, {20, 9, "dpleft", 1}, {110, 7, "dpright", 0}, {130, 9, "dpleft", 0}}, 300,
                {"0:Insert", "20:Delete", "100:Insert", "120:Delete"}},
        PadCase{"AnUnpluggedPadLetsGoOfWhatItHeld", {{0, 3, "dpright", 1}, {50, 3, "gone", 0}}, 300, {"0:Insert"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The arrows on keyboards without Insert.

struct ArrowCase {
  const char* name;
  Kind focused;  // Kind::Image: nothing focused
  bool hidden;   // the focused control has been hidden since
  // The key as pressed, modifiers included.
  int32_t key;
  // What drivingKeyOf is expected to return for it.
  int32_t given;
};

class ArrowKeys : public ::testing::TestWithParam<ArrowCase> {};

// Builds a window holding only one control of the case's kind and focuses it. Kind::Image, and any
// kind the switch does not name, leave nothing focused.
TEST_P(ArrowKeys, DriveUnlessTheFocusedControlTakesThem) {
  const ArrowCase& c = GetParam();
  Window window("Test");
  window.setClientSize(300, 200);
  Control* focus = nullptr;
  switch (c.focused) {
    case Kind::Edit: focus = &placeControl<Edit>(window, "Field", nullptr, 10, 10, 100, 21); break;
    case Kind::Memo: focus = &placeControl<Memo>(window, "Memo", nullptr, 10, 10, 100, 60); break;
    case Kind::TrackBar: focus = &placeControl<TrackBar>(window, "Track", nullptr, 10, 10, 150, 45); break;
    case Kind::ScrollBar: focus = &placeControl<ScrollBar>(window, "Scroll", nullptr, 10, 10, 150, 17); break;
    case Kind::RadioButton: focus = &placeControl<RadioButton>(window, "Radio", nullptr, 10, 10, 100, 17); break;
    case Kind::Button: focus = &placeControl<Button>(window, "Button", nullptr, 10, 10, 75, 25); break;
    case Kind::CheckBox: focus = &placeControl<CheckBox>(window, "Box", nullptr, 10, 10, 100, 17); break;
    default: break;
  }
  if (focus) window.setFocus(focus);
  // The control is hidden after it gets focus, so the window still points at it. The last case
  // expects the arrows to drive all the same.
  if (focus && c.hidden) focus->setVisible(false);
  // Both sides go through keyName so that a failure shows readable keys. Keys that differ only by
  // Alt compare equal here.
  EXPECT_EQ(keyName(drivingKeyOf(window, c.key)), keyName(c.given));
}

// Right maps to Insert and Left to Delete, and Ctrl carries over. Up is never mapped. Buttons and
// check boxes leave the arrows to driving; text fields, the memo, track bars, scroll bars and
// radio buttons keep them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowKeys,
    ::testing::Values(ArrowCase{"NothingFocusedRightIsInsert", Kind::Image, false, keys::Right, keys::Insert},
                      ArrowCase{"CtrlRightIsTurbo", Kind::Image, false, keys::Right | keys::Ctrl,
                                keys::Insert | keys::Ctrl},
                      ArrowCase{"LeftIsDelete", Kind::Image, false, keys::Left, keys::Delete},
                      ArrowCase{"UpStaysUp", Kind::Image, false, keys::Up, keys::Up},
                      ArrowCase{"AButtonLeavesThemToDrive", Kind::Button, false, keys::Right, keys::Insert},
                      ArrowCase{"ACheckBoxLeavesThemToDrive", Kind::CheckBox, false, keys::Left, keys::Delete},
                      ArrowCase{"ATextFieldKeepsThem", Kind::Edit, false, keys::Right, keys::Right},
                      ArrowCase{"TheMemoKeepsThem", Kind::Memo, false, keys::Left, keys::Left},
                      ArrowCase{"ATrackBarKeepsThem", Kind::TrackBar, false, keys::Right, keys::Right},
                      ArrowCase{"AScrollBarKeepsThem", Kind::ScrollBar, false, keys::Left, keys::Left},
                      ArrowCase{"ARadioGroupKeepsThem", Kind::RadioButton, false, keys::Right, keys::Right},
                      ArrowCase{"AHiddenTextFieldKeepsNothing", Kind::Edit, true, keys::Right, keys::Insert}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Real pads through SDL's game-controller API, made with its virtual joysticks.

class SdlPadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skips the test where SDL's game-controller subsystem cannot start. Flushing drops events
    // left over from earlier tests before any pad is attached.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

  // The events SDL has for the pads, handed over as the game loop does.
  void pump() {
    // Updating the joysticks before pumping turns changes to the virtual joysticks into queued
    // events. Each event is handed to SdlPads with time 0, so every press here counts as made at
    // 0.
    SDL_JoystickUpdate();
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) sdlPads.handle(e, 0);
  }
  // Returns the device index, or a negative value on failure. EXPECT is used rather than ASSERT
  // because gtest's ASSERT macros only work in functions that return void.
  static int attach() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(index, 0) << SDL_GetError();
    return index;
  }
  // Pumping delivers the device-added event to SdlPads. SDL_JoystickFromInstanceID finds only
  // joysticks that are open, so a non-null result shows that SdlPads opened the pad.
  SDL_Joystick* opened(int index) {
    pump();
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  }

  // The declaration order matters. got exists before the callback that fills it, and pads is built
  // before sdlPads, which holds it; destruction runs the other way round.
  std::vector<std::string> got;
  PadInput pads{kRepeat, [this](int32_t key) { got.push_back(keyName(key)); }};
  SdlPads sdlPads{pads};
};

TEST_F(SdlPadsTest, PadsPluggedInWhileRunningDriveAndUnpluggedOnesGo) {
  const int first = attach(), second = attach();
  SDL_Joystick* one = opened(first);
  SDL_Joystick* two = opened(second);
  ASSERT_TRUE(one && two);
  EXPECT_TRUE(sdlPads.anyOpen());

  // Each change read on its own, as SDL orders the events of one read by pad.
  const auto change = [&](auto set) {
    set();
    pump();
  };
  // Trace: D-pad right on one gives Insert, the full left trigger on two gives Delete, and A on
  // one gives Space. LeftY at -32768 gives shift+Tab. Returning to -2000, inside the dead zone,
  // lets go without a key.
  change([&] { SDL_JoystickSetVirtualButton(one, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_PRESSED); });
  change([&] { SDL_JoystickSetVirtualAxis(two, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767); });
  change([&] { SDL_JoystickSetVirtualButton(one, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED); });
  change([&] { SDL_JoystickSetVirtualAxis(two, SDL_CONTROLLER_AXIS_LEFTY, -32768); });
  change([&] { SDL_JoystickSetVirtualAxis(two, SDL_CONTROLLER_AXIS_LEFTY, -2000); });
  EXPECT_EQ(got, (std::vector<std::string>{"Insert", "Delete", "Space", "shift+Tab"}));
  // Insert and Delete are still held, both pressed at time 0, so the first repeat is due at 0 +
  // delayUs.
  EXPECT_EQ(pads.nextRepeatUs(), kRepeat.delayUs);

  // Unplugged while held: nothing of theirs repeats.
  SDL_JoystickDetachVirtual(second);
  SDL_JoystickDetachVirtual(first);
  // One pump delivers both removals. With every pad closed, nothing held is left to repeat, which
  // nextRepeatUs reports as -1.
  pump();
  EXPECT_FALSE(sdlPads.anyOpen());
  EXPECT_EQ(pads.nextRepeatUs(), -1);
}

}  // namespace
}  // namespace skid
