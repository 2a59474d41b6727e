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
  std::function<void(Player&)> then;  // what the game did there, if anything
  Names order;
};

// Top to bottom, then left to right: the "- ADD", "Reset", "+ ADD" row as it shows, each inner panel
// whole, the window-state group one stop on its checked "ws Maximized", the bottom row last.
const Names kOptionsPanel = {"TrackBar1", "ScrollBar1", "BitBtn30",  "BitBtn32",     "BitBtn31", "CheckBox4",
                             "CheckBox5", "CheckBox6",  "RadioButton6", "BitBtn29", "BitBtn28", "Button1"};
// New, Reseting, Codes, Menu: left to right along the top of the window.
const Names kRaceButtons = {"BitBtn1", "BitBtn12", "c", "BitBtn2"};

Names joined(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Screen kScreens[] = {
    // Top to bottom: Start levels, Training, Option:, Info, Exit; the menu panel covers New, Menu,
    // Reseting and Codes.
    {"MainMenu", {}, nullptr, {"BitBtn11", "BitBtn15", "BitBtn13", "bi", "be"}},
    {"MainMenuWithADisabledButton",
     {},
     [](Player& p) { p.control("BitBtn13").setEnabled(false); },
     {"BitBtn11", "BitBtn15", "bi", "be"}},
    // The options panel lies over every menu button.
    {"OptionsOverTheMenu", {"BitBtn13"}, nullptr, kOptionsPanel},
    {"Race", {"BitBtn15", "BitBtn17"}, nullptr, kRaceButtons},
    // A panel before the buttons on the window itself; the difficulty group one stop, on "Normal".
    {"StartPanel", {"BitBtn15"}, nullptr,
     joined({"RadioButton2", "CheckBox2", "CheckBox1", "CheckBox3", "BitBtn17"}, kRaceButtons)},
    // The codes panel first: the buttons in their two rows, the fields, the bottom row; then the
    // race's buttons it leaves reachable.
    {"CodesOverTheRace",
     {"BitBtn15", "BitBtn17", "c"},
     nullptr,
     joined({"BitBtn10", "BitBtn14", "BitBtn23", "BitBtn22", "BitBtn26", "N", "BitBtn24", "BitBtn25", "Edit1",
             "Edit2", "Edit3", "BitBtn27", "BitBtn19", "BitBtn20", "BitBtn21"},
            kRaceButtons)},
    // The results panel laid over the course comes before the buttons on the window.
    {"Results", {"BitBtn15", "BitBtn17"}, [](Player& p) { p.control("bas").setVisible(true); },
     joined({"BitBtn7", "BitBtn8", "BitBtn9"}, kRaceButtons)},
};

class TabOrder : public FocusGame, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    for (const char* name : GetParam().clicks) player.click(name);
    if (GetParam().then) GetParam().then(player);
    window.setFocus(nullptr);  // the clicks gave it the focus: walk from none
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

// Wherever the view stands, each control Tab or Shift+Tab brings the focus to comes whole into it.
TEST_F(ScrolledView, EveryStopTheKeysReachShowsWhole) {
  for (const char* panel : {"", "BitBtn13"}) {  // the main menu, then the options panel over it
    if (*panel) player.click(panel);
    window.scrollTo(1000, 1000);
    for (int32_t key : {int32_t(keys::Tab), keys::Shift | keys::Tab}) {
      for (size_t i = 0; i < 2 * tabOrder(window).size(); ++i) {
        press(key);
        const Control& c = *window.focus();
        const int64_t x = c.clientLeft() - window.horzScrollBar().position;
        const int64_t y = c.clientTop() - window.vertScrollBar().position;
        const bool whole = x >= 0 && y >= 0 && x + c.width() <= window.clientWidth() &&
                           y + c.height() <= window.clientHeight();
        ASSERT_TRUE(whole) << c.name() << " at " << x << "," << y << " in a view of " << window.clientWidth() << " x "
            << window.clientHeight();
      }
    }
  }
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
    {"CoveredByTheOptionsPanel", [](TForm1& f, Control&) { f.o->setVisible(true); }, keys::Tab, "TrackBar1"},
    {"Disabled", [](TForm1&, Control& option) { option.setEnabled(false); }, keys::Shift | keys::Tab, "be"},
    {"Hidden", [](TForm1&, Control& option) { option.setVisible(false); }, keys::Tab, "BitBtn11"},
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

TEST_F(FocusGame, TabIntoATextFieldSelectsItsText) {
  player.click("BitBtn13");
  player.click("BitBtn28");
  player.type("Edit2", "Car Code");
  player.click("Edit1");
  press(keys::Tab);
  ASSERT_EQ(focusName(), "Edit2");
  EXPECT_EQ(f.Edit2->anchor(), 0u);
  EXPECT_EQ(f.Edit2->caret(), 8u);
  press(keys::Shift | keys::Tab);
  EXPECT_EQ(f.Edit1->anchor(), 0u);
  EXPECT_EQ(f.Edit1->caret(), f.Edit1->text().size());
}

// --- Radio groups ----------------------------------------------------------------------------------

TEST_F(FocusGame, AGroupWithNoneCheckedStopsOnItsTopButton) {
  player.click("BitBtn13");
  f.RadioButton6->setChecked(false);
  const Names stops = order();
  const auto stopsOn = [&](const char* name) { return std::count(stops.begin(), stops.end(), name); };
  EXPECT_EQ(stopsOn("RadioButton4"), 1);
  EXPECT_EQ(stopsOn("RadioButton5") + stopsOn("RadioButton6"), 0);
}

// A button the game disabled is passed over, and the arrows go round the group's ends.
TEST_F(FocusGame, TheArrowsPassOverAButtonThePlayerCannotReach) {
  player.click("BitBtn15");  // the start panel: Simple, Normal (checked), Hard
  f.RadioButton3->setEnabled(false);
  tabTo("RadioButton2");
  press(keys::Down);
  EXPECT_TRUE(f.RadioButton1->checked());
  EXPECT_EQ(focusName(), "RadioButton1");
  press(keys::Up);
  EXPECT_TRUE(f.RadioButton2->checked());
  EXPECT_FALSE(f.RadioButton3->checked());
}

// --- Clicks ------------------------------------------------------------------------------------------

struct Clicked {
  const char* name;
  const char* control;  // on the options panel
  const char* focus;    // where the focus stands after the click, from "BitBtn29" (Cancel)
  bool disabled = false;
};

const Clicked kClicks[] = {
    {"AButton", "BitBtn32", "BitBtn32"},
    {"ACheckBox", "CheckBox6", "CheckBox6"},
    {"ARadioButton", "RadioButton5", "RadioButton5"},
    {"ATrackBar", "TrackBar1", "TrackBar1"},
    {"AScrollBar", "ScrollBar1", "ScrollBar1"},
    {"APanelTakesNone", "Panel14", "BitBtn29"},
    {"ADisabledButtonTakesNone", "BitBtn32", "BitBtn29", true},
};

class ClickOnTheOptions : public FocusGame, public ::testing::WithParamInterface<Clicked> {};

TEST_P(ClickOnTheOptions, GivesTheFocusToWhatCanTakeIt) {
  player.click("BitBtn13");
  tabTo("BitBtn29");
  Control& clicked = player.control(GetParam().control);
  if (GetParam().disabled) clicked.setEnabled(false);
  clickControl(session.app(), clicked);
  EXPECT_EQ(focusName(), GetParam().focus);
}

INSTANTIATE_TEST_SUITE_P(Focus, ClickOnTheOptions, ::testing::ValuesIn(kClicks),
                         [](const auto& info) { return std::string(info.param.name); });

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
    // "Simple" of the start panel: 19-px text on a 17-px button keeps its frame inside the button.
    {"RadioButtonWithACaptionTallerThanItself",
     [](Window& w) -> Control& {
       RadioButton& radio = place<RadioButton>(w, "Simple", 169, 17);
       radio.setStyle({.px = 19});
       return radio;
     },
     [](const Control& c) { return boxCaption(c).intersect(boundsOf(c)); }},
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
  int topDots = 0, bottomDots = 0;  // between the corners, which the upright sides draw as well
  for (int y = 0; y < plain.height; ++y)
    for (int x = 0; x < plain.width; ++x) {
      if (plain.at(x, y) == focused.at(x, y)) continue;
      EXPECT_EQ(focused.at(x, y), kBlack) << "at " << x << "," << y;
      left = std::min<int64_t>(left, x), top = std::min<int64_t>(top, y);
      right = std::max<int64_t>(right, x + 1), bottom = std::max<int64_t>(bottom, y + 1);
      const bool between = x > expected.x && x < expected.right() - 1;
      topDots += between && y == expected.y;
      bottomDots += between && y == expected.bottom() - 1;
    }
  EXPECT_EQ((Rect{left, top, right - left, bottom - top}), expected);
  EXPECT_GT(topDots, 0) << "the top side shows";
  EXPECT_GT(bottomDots, 0) << "the bottom side shows";
  EXPECT_EQ(focused.at(int(expected.x) + 1, int(expected.y)), plain.at(int(expected.x) + 1, int(expected.y)))
      << "every other pixel only";
}

INSTANTIATE_TEST_SUITE_P(Focus, FocusFrame, ::testing::ValuesIn(kFramedKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skid
