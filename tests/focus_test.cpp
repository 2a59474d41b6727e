// Keyboard focus: the order Tab walks on the game's screens, the keys that press the focused
// control, the shortcuts that still come first, and the dotted frame the painter draws around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/controls.h"
#include "app/focus.h"
#include "app/input.h"
#include "app/keys.h"
#include "input/key_codes.h"
#include "paint/fonts.h"
#include "paint/painter.h"
#include "paint/range_geometry.h"
#include "screens_player.h"

namespace skid {
namespace {

using test::Player;
using test::PrintTo;
using Names = std::vector<std::string>;

// The game after its intro, with the main menu open.
class FocusGame : public ::testing::Test {
 protected:
  explicit FocusGame(sim::SessionOptions options = test::plainProgram()) : session(options) {
    session.waitMs(test::kAfterIntroMs);
  }

  bool press(int32_t key) { return keyDown(session.app(), window, key); }
  std::string focusName() const { return window.focus() ? window.focus()->name() : "(none)"; }
  Names order() const {
    Names names;
    for (const Control* c : tabOrder(window)) names.push_back(c->name());
    return names;
  }
  // Where the focus stands after each of `count` presses of `key`.
  Names walk(int32_t key, size_t count) {
    Names stops;
    for (size_t i = 0; i < count; ++i) {
      press(key);
      stops.push_back(focusName());
    }
    return stops;
  }
  // Tabs to `name` as the player would.
  void tabTo(const std::string& name) {
    for (size_t i = 0; i <= tabOrder(window).size() && focusName() != name; ++i) press(keys::Tab);
    ASSERT_EQ(focusName(), name) << "Tab never reaches it";
  }

  sim::Session session;
  TForm1& f = session.form1();
  Window& window = session.window1();
  Player player{session};
};

// --- The order Tab walks -------------------------------------------------------------------------

struct Screen {
  const char* name;
  std::vector<const char*> clicks;  // from the main menu
  const char* disabled;             // a control the game disabled there, or null
  Names order;
};

const Names kOptionsPanel = {"BitBtn28",  "Button1",      "BitBtn29",     "TrackBar1",   "ScrollBar1",
                             "BitBtn30",  "BitBtn31",     "BitBtn32",     "CheckBox4",   "CheckBox5",
                             "CheckBox6", "RadioButton4", "RadioButton5", "RadioButton6"};
// Codes, Reseting, Menu, New: each a group of its own, the one drawn last first.
const Names kRaceButtons = {"c", "BitBtn12", "BitBtn2", "BitBtn1"};

Names joined(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Screen kScreens[] = {
    // The menu panel covers New, Menu, Reseting and Codes; Exit comes first in form order.
    {"MainMenu", {}, nullptr, {"be", "BitBtn11", "BitBtn13", "bi", "BitBtn15"}},
    {"MainMenuWithADisabledButton", {}, "BitBtn13", {"be", "BitBtn11", "bi", "BitBtn15"}},
    // The options panel lies over every menu button.
    {"OptionsOverTheMenu", {"BitBtn13"}, nullptr, kOptionsPanel},
    {"Race", {"BitBtn15", "BitBtn17"}, nullptr, kRaceButtons},
    // The codes panel first, then the race's buttons it leaves reachable.
    {"CodesOverTheRace",
     {"BitBtn15", "BitBtn17", "c"},
     nullptr,
     joined({"BitBtn10", "BitBtn14", "BitBtn22", "N", "BitBtn23", "BitBtn24", "BitBtn25", "BitBtn26", "Edit1",
             "Edit2", "Edit3", "BitBtn19", "BitBtn20", "BitBtn21", "BitBtn27"},
            kRaceButtons)},
};

class TabOrder : public FocusGame, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    for (const char* name : GetParam().clicks) player.click(name);
    if (GetParam().disabled) player.control(GetParam().disabled).setEnabled(false);
  }
};

TEST_P(TabOrder, TabWalksTheReachableControlsAndWrapsToTheFirst) {
  const Names& order = GetParam().order;
  EXPECT_EQ(walk(keys::Tab, order.size() + 1), joined(order, {order.front()}));
}

TEST_P(TabOrder, ShiftTabStartsAtTheLastAndWalksBack) {
  const Names& order = GetParam().order;
  const Names backwards(order.rbegin(), order.rend());
  EXPECT_EQ(walk(keys::Shift | keys::Tab, order.size() + 1), joined(backwards, {backwards.front()}));
}

INSTANTIATE_TEST_SUITE_P(Focus, TabOrder, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The view's scrolling moves what the player sees, never the order.
class ScrolledView : public FocusGame {
 protected:
  ScrolledView() : FocusGame([] {
    auto options = test::plainProgram();
    options.screenWidth = 640;
    options.screenHeight = 480;
    return options;
  }()) {}
};

TEST_F(ScrolledView, KeepsTheOrder) {
  const Names before = order();
  window.scrollTo(300, 200);
  ASSERT_NE(window.horzScrollBar().position, 0) << "the menu must be wider than the screen for this test";
  EXPECT_EQ(order(), before);
  EXPECT_EQ(before, kScreens[0].order);
}

// --- Keys on the focused control ---------------------------------------------------------------------

struct FocusedKey {
  const char* name;
  std::vector<const char*> clicks;  // from the main menu
  const char* focus;
  int32_t key;
  std::function<bool(const TForm1&)> holds;
};

const FocusedKey kFocusedKeys[] = {
    {"SpacePressesAButton", {}, "BitBtn13", keys::Space, [](const TForm1& f) { return f.o->visible(); }},
    {"ReturnPressesAButton", {}, "bi", keys::Return, [](const TForm1& f) { return f.i->visible(); }},
    // "bs None" starts checked; its handler clears the other border boxes.
    {"SpaceFlipsACheckBox", {"BitBtn13"}, "CheckBox5", keys::Space,
     [](const TForm1& f) { return !f.CheckBox5->checked(); }},
    {"ReturnLeavesACheckBox", {"BitBtn13"}, "CheckBox5", keys::Return,
     [](const TForm1& f) { return f.CheckBox5->checked(); }},
    {"ShiftSpaceStillPresses", {}, "BitBtn13", keys::Shift | keys::Space,
     [](const TForm1& f) { return f.o->visible(); }},
    {"CtrlReturnPressesNothing", {}, "bi", keys::Ctrl | keys::Return,
     [](const TForm1& f) { return !f.i->visible(); }},
};

class KeyOnFocus : public FocusGame, public ::testing::WithParamInterface<FocusedKey> {};

TEST_P(KeyOnFocus, ActsAsTheGameExpects) {
  const FocusedKey& k = GetParam();
  for (const char* name : k.clicks) player.click(name);
  tabTo(k.focus);
  EXPECT_FALSE(press(k.key)) << "no menu shortcut took it";
  EXPECT_TRUE(k.holds(f));
  EXPECT_EQ(session.faults(), "");
}

INSTANTIATE_TEST_SUITE_P(Focus, KeyOnFocus, ::testing::ValuesIn(kFocusedKeys),
                         [](const auto& info) { return std::string(info.param.name); });

struct Counting {
  int calls = 0;
  Handler handler() {
    return Handler{[](void* self) { ++static_cast<Counting*>(self)->calls; }, this};
  }
};

// A focus the game has since taken from the player's reach presses nothing, and Tab starts over.
struct LostFocus {
  const char* name;
  std::function<void(TForm1&, Control& option)> takeAway;
  int32_t key;
  const char* then;
};

const LostFocus kLostFocus[] = {
    {"CoveredByTheOptionsPanel", [](TForm1& f, Control&) { f.o->setVisible(true); }, keys::Tab, "BitBtn28"},
    {"Disabled", [](TForm1&, Control& option) { option.setEnabled(false); }, keys::Shift | keys::Tab, "BitBtn15"},
    {"Hidden", [](TForm1&, Control& option) { option.setVisible(false); }, keys::Tab, "be"},
};

class FocusLost : public FocusGame, public ::testing::WithParamInterface<LostFocus> {};

TEST_P(FocusLost, PressesNothingAndTabStartsOver) {
  Control& option = player.control("BitBtn13");
  Counting clicks;
  option.setOnClick(clicks.handler());
  tabTo("BitBtn13");
  GetParam().takeAway(f, option);
  press(keys::Space);
  press(keys::Return);
  EXPECT_EQ(clicks.calls, 0);
  press(GetParam().key);
  EXPECT_EQ(focusName(), GetParam().then);
}

INSTANTIATE_TEST_SUITE_P(Focus, FocusLost, ::testing::ValuesIn(kLostFocus),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusGame, ReturnInAMemoStartsANewLineAndTabLeavesIt) {
  player.click("bi");
  player.click("Memo1");
  const Control& memo = player.control("Memo1");
  const std::string credits = memo.text();
  press(keys::Return);
  EXPECT_EQ(memo.text(), "\n" + credits);
  EXPECT_EQ(focusName(), "Memo1");
  press(keys::Tab);
  EXPECT_NE(focusName(), "Memo1");
  EXPECT_EQ(memo.text(), "\n" + credits) << "Tab is no character of the memo";
}

TEST_F(FocusGame, CtrlASelectsTheWholeTextField) {
  player.click("BitBtn13");
  player.click("BitBtn28");  // the codes panel, over the options
  player.type("Edit2", "Car Code");
  f.Edit2->setCaret(3, false);
  press(keys::Ctrl | 'A');
  EXPECT_EQ(f.Edit2->anchor(), 0u);
  EXPECT_EQ(f.Edit2->caret(), 8u);
  typeText(window, "X");
  EXPECT_EQ(f.Edit2->text(), "X") << "typing replaces the whole selection";
}

// The menu's driving keys come before any key reaches the focused field.
TEST_F(FocusGame, InsertDrivesTheCarWhileATextFieldHasTheFocus) {
  player.click("BitBtn15");
  player.click("BitBtn17");
  player.click("c");
  player.type("Edit1", "Car");
  press(keys::Tab);
  ASSERT_EQ(focusName(), "Edit2");
  const std::string text = f.Edit2->text();
  const int32_t left = f.v1->left();
  EXPECT_TRUE(press(keys::Insert));
  EXPECT_GT(f.v1->left(), left);
  EXPECT_EQ(f.Edit2->text(), text);
  EXPECT_EQ(focusName(), "Edit2");
}

// --- The real window's keys -----------------------------------------------------------------------

struct SdlKey {
  const char* name;
  SDL_Keycode sym;
  uint16_t mod;
  int32_t code;
};

const SdlKey kSdlKeys[] = {
    {"Tab", SDLK_TAB, KMOD_NONE, keys::Tab},
    {"ShiftTab", SDLK_TAB, KMOD_LSHIFT, keys::Shift | keys::Tab},
    {"Space", SDLK_SPACE, KMOD_NONE, keys::Space},
    {"KeypadEnterWithNumLock", SDLK_KP_ENTER, KMOD_NUM, keys::Return},
    {"KeypadEnterWithoutNumLock", SDLK_KP_ENTER, KMOD_NONE, keys::Return},
    {"CtrlA", SDLK_a, KMOD_RCTRL, keys::Ctrl | 'A'},
};

class FocusKeyCode : public ::testing::TestWithParam<SdlKey> {};

TEST_P(FocusKeyCode, ReachesTheGame) {
  SDL_Keysym key{};
  key.sym = GetParam().sym;
  key.mod = GetParam().mod;
  EXPECT_EQ(keyCodeOf(key), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Focus, FocusKeyCode, ::testing::ValuesIn(kSdlKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The dotted frame ----------------------------------------------------------------------------

struct FramedKind {
  const char* name;
  std::function<Control&(Window&)> make;  // the control at (10, 10)
  std::function<Rect(const Control&)> frame;
};

template <class T>
T& place(Window& w, const char* text, int32_t width, int32_t height) {
  T& c = w.add(std::make_unique<T>(w, "C"), nullptr);
  c.setBounds(10, 10, width, height);
  c.setText(text);
  return c;
}

Rect boundsOf(const Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }

// The caption of a box starts 4 px right of its 13-px square, centred vertically.
Rect boxCaption(const Control& c) {
  const int64_t h = fonts::lineHeight(c.style());
  return Rect{c.left() + 13 + 4, c.top() + (c.height() - h) / 2, fonts::textWidth(c.style(), c.text()), h}.inset(-1);
}

const FramedKind kFramedKinds[] = {
    {"ButtonInsideItsBevel", [](Window& w) -> Control& { return place<Button>(w, "OK", 75, 25); },
     [](const Control& c) { return boundsOf(c).inset(4); }},
    {"CheckBoxAroundItsCaption", [](Window& w) -> Control& { return place<CheckBox>(w, "bs None", 97, 25); },
     boxCaption},
    {"RadioButtonAroundItsCaption",
     [](Window& w) -> Control& { return place<RadioButton>(w, "ws Normal", 113, 17); }, boxCaption},
    {"TrackBarAroundTheWhole", [](Window& w) -> Control& { return place<TrackBar>(w, "", 100, 33); },
     [](const Control& c) { return boundsOf(c); }},
    {"ScrollBarInsideItsThumb", [](Window& w) -> Control& { return place<ScrollBar>(w, "", 100, 17); },
     [](const Control& c) {
       return scrollBarGeometry(static_cast<const ScrollBar&>(c), boundsOf(c)).thumb.inset(3);
     }},
};

class FocusFrame : public ::testing::TestWithParam<FramedKind> {};

TEST_P(FocusFrame, IsADottedBlackFrameAtItsPlace) {
  Window window{"Test"};
  window.setClientSize(140, 60);
  Control& c = GetParam().make(window);
  const Pixmap plain = paintWindow(window);
  window.setFocus(&c);
  const Pixmap focused = paintWindow(window);

  const Rect expected = GetParam().frame(c);
  constexpr uint32_t kBlack = 0xFF000000u;
  int64_t left = plain.width, top = plain.height, right = 0, bottom = 0;  // around the changed pixels
  for (int y = 0; y < plain.height; ++y)
    for (int x = 0; x < plain.width; ++x) {
      if (plain.at(x, y) == focused.at(x, y)) continue;
      EXPECT_EQ(focused.at(x, y), kBlack) << "at " << x << "," << y;
      left = std::min<int64_t>(left, x), top = std::min<int64_t>(top, y);
      right = std::max<int64_t>(right, x + 1), bottom = std::max<int64_t>(bottom, y + 1);
    }
  EXPECT_EQ((Rect{left, top, right - left, bottom - top}), expected);
  EXPECT_EQ(focused.at(int(expected.x) + 1, int(expected.y)), plain.at(int(expected.x) + 1, int(expected.y)))
      << "every other pixel only";
}

INSTANTIATE_TEST_SUITE_P(Focus, FocusFrame, ::testing::ValuesIn(kFramedKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skid
