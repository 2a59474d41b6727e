// The stored form data of the three windows: the tables themselves, and the windows built from them
// as the game builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls.h"
#include "app/form1_members.h"
#include "app/keys.h"
#include "app/menu.h"
#include "app/timer.h"
#include "app/window.h"
#include "playfield/form_data.h"
#include "timing/scheduler.h"

namespace skid::playfield {
namespace {

// SKID_NAME turns each name into a string followed by a comma, so expanding both X-macro lists
// gives a brace list of every Form1 handler name, with the icon handlers after the rest.
#define SKID_NAME(n) #n,
const std::vector<std::string> kForm1Handlers = {SKID_FORM1_HANDLERS(SKID_NAME) SKID_FORM1_ICON_HANDLERS(SKID_NAME)};
#undef SKID_NAME
// Form3 can resolve only these four timer handlers. Form2 resolves none.
const std::vector<std::string> kForm3Handlers = {"Timer1Timer", "Timer2Timer", "Timer3Timer", "Timer4Timer"};

// Resolves only the handlers a form class really has. Each handler it hands out points at its own
// name, so a test can tell which handler a control was bound to.
class HandlerNames {
 public:
  // The names are stored once and never changed afterwards. The vector therefore never
  // reallocates, and the addresses that resolve hands out stay valid for as long as this object
  // lives.
  explicit HandlerNames(std::vector<std::string> names) : names_(std::move(names)) {}

  // Does a linear search and binds nothing. The table checks use it to flag an unknown handler
  // name without building a window.
  bool knows(std::string_view name) const { return std::ranges::find(names_, name) != names_.end(); }

  // Looks up the exact name. An unknown name gives an empty Handler, which points at nothing.
  Handler resolve(std::string_view name) {
    auto it = std::ranges::find(names_, name);
    if (it == names_.end()) return {};
    // The callback does nothing. The form pointer is the address of the stored name itself, so
    // nameOf can later tell which handler a control received.
    return Handler{[](void*) {}, &*it};
  }

  // An empty Handler reads as "". Otherwise the form pointer is read back as the string that
  // resolve stored, so only handlers produced by resolve may be passed here.
  static std::string nameOf(const Handler& h) { return h ? *static_cast<const std::string*>(h.form) : ""; }

 private:
  std::vector<std::string> names_;
};

// The three windows, built from their tables; building throws on an unknown parent or handler.
class FormDataTest : public ::testing::Test {
 protected:
  // All three windows share one scheduler. Form1 also gets its icon timer rows on top of its
  // table, and each window resolves names only through its own class's list.
  FormDataTest() {
    buildWindow(form1, form1Data(), form1IconTimers(), scheduler,
                [this](std::string_view n) { return form1Handlers.resolve(n); });
    // Form2's resolver returns an empty Handler for every name. Its table binds no handler, as the
    // empty list in the table test requires.
    buildWindow(form2, form2Data(), {}, scheduler, [](std::string_view) { return Handler{}; });
    buildWindow(form3, form3Data(), {}, scheduler, [this](std::string_view n) { return form3Handlers.resolve(n); });
  }

  // Throws instead of returning null, so a missing name fails the test with that name rather than
  // crashing on a dereference.
  Control& at(std::string_view name) {
    Control* c = form1.find(name);
    if (!c) throw std::runtime_error("no control " + std::string(name));
    return *c;
  }
  template <class T>
  T& as(std::string_view name) {
    // A control of the wrong class throws "wrong kind", so a transcription that stored the wrong
    // kind of control shows up by name.
    T* c = dynamic_cast<T*>(&at(name));
    if (!c) throw std::runtime_error("wrong kind: " + std::string(name));
    return *c;
  }
  // Menu items and timers are not drawn; onlyVisual leaves them out.
  static std::vector<std::string> namesOf(const std::vector<Control*>& controls, bool onlyVisual = false) {
    std::vector<std::string> names;
    for (const Control* c : controls) {
      // Without onlyVisual every control is kept. With it, only those whose visual() is true are
      // kept.
      if (c->visual() || !onlyVisual) names.push_back(c->name());
    }
    return names;
  }

  // These members are declared before the windows, so the windows are destroyed first. The
  // windows' handlers point at strings held here, and C++ destroys members in reverse order of
  // declaration.
  HandlerNames form1Handlers{kForm1Handlers};
  HandlerNames form3Handlers{kForm3Handlers};
  Scheduler scheduler;
  Window form1{"Form1"}, form2{"Form2"}, form3{"Form3"};
};

TEST_F(FormDataTest, ControlsSitInTheirParentsAtTheirStoredBounds) {
  struct Case {
    const char* name;
    const char* parent;
    int32_t left, top, width, height;
  };
  // A nullptr parent means a top-level control. Stored bounds are kept as they are, including
  // Panel16's negative top of -56.
  const Case cases[] = {
      {"Label1", nullptr, 8, 0, 113, 20},      {"Panel1", nullptr, 8, 40, 1009, 561},
      {"Panel16", nullptr, 0, -56, 1025, 785}, {"v1", "Panel1", 16, 504, 33, 33},
      {"t1", "Panel1", 0, 520, 25, 25},        {"p2", "Panel1", 311, 396, 34, 37},
      {"s2", "Panel1", 654, 163, 34, 33},      {"mov3", "Panel1", 820, 303, 25, 33},
      {"man15", "Panel1", 32, 512, 33, 105},   {"Image68", "Panel1", 477, 79, 105, 105},
      {"px", "bas", 106, 15, 137, 37},         {"Label3", "s", 32, 36, 145, 24},
      {"BitBtn17", "STR", 192, 272, 217, 41},  {"CheckBox3", "Panel5", 192, 56, 65, 33},
      {"Label23", "menu", 304, 48, 432, 111},  {"Memo1", "Panel11", 8, 8, 489, 281},
      {"Edit4", "Panel11", 275, 268, 225, 21}, {"TrackBar1", "Panel14", 16, 56, 193, 33},
      {"RadioButton6", "Panel15", 104, 208, 113, 17}, {"v2", "active", 72, 58, 41, 41},
      {"Image163", "active", 160, 64, 33, 33}, {"BitBtn25", "Panel7", 120, 200, 57, 17},
      {"Edit3", "Panel8", 152, 120, 201, 26},  {"BitBtn27", "Panel9", 16, 16, 75, 25},
      {"vx1", "Panel16", 8, 312, 105, 105},    {"Panel17", "Panel16", 0, 56, 185, 57},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Control& control = at(c.name);
    // A control without a parent compares as "", which matches a nullptr parent in the table.
    EXPECT_EQ(control.parent() ? control.parent()->name() : "", c.parent ? c.parent : "");
    EXPECT_EQ(control.left(), c.left);
    EXPECT_EQ(control.top(), c.top);
    EXPECT_EQ(control.width(), c.width);
    EXPECT_EQ(control.height(), c.height);
  }
}

TEST_F(FormDataTest, SiblingsKeepTheirStoredDrawingOrder) {
  // With onlyVisual set, menu items and timers drop out, leaving only the drawn top-level controls
  // in their stored order.
  EXPECT_EQ(namesOf(form1.topLevel(), true),
            (std::vector<std::string>{"Label1", "Panel2", "Button5", "Panel1", "BitBtn1", "BitBtn2", "Button2",
                                      "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn12", "STR", "c", "menu", "i",
                                      "o", "code", "Panel16"}));

  const auto course = namesOf(at("Panel1").children());
  // Taken without onlyVisual. The ASSERT stops the test before the index and tail checks below run
  // on a list that is too short.
  ASSERT_EQ(course.size(), 208u);
  EXPECT_EQ(course.front(), "Image8");
  EXPECT_EQ(course[1], "Image1");  // the day backdrop covers the top rows of the road
  // A name that is absent gets the list's size as its position, so it compares as lying after
  // every present name.
  auto pos = [&](const char* n) { return std::ranges::find(course, n) - course.begin(); };
  EXPECT_LT(pos("man2"), pos("t1"));
  EXPECT_LT(pos("t1"), pos("vc1"));
  EXPECT_LT(pos("vc1"), pos("v1"));
  EXPECT_LT(pos("v1"), pos("Image2"));
  EXPECT_LT(pos("Image154"), pos("p4"));
  // The last four children of the course panel are win, bas, del and s.
  EXPECT_EQ(std::vector<std::string>(course.end() - 4, course.end()),
            (std::vector<std::string>{"win", "bas", "del", "s"}));

  const auto intro = namesOf(at("Panel16").children());
  ASSERT_EQ(intro.size(), 93u);
  EXPECT_EQ(std::vector<std::string>(intro.end() - 3, intro.end()),
            (std::vector<std::string>{"Label24", "BitBtn33", "Panel17"}));

  // Panel7's children, compared whole and in order.
  EXPECT_EQ(namesOf(at("Panel7").children()),
            (std::vector<std::string>{"active", "BitBtn10", "BitBtn14", "BitBtn22", "N", "BitBtn23", "BitBtn24",
                                      "BitBtn25", "BitBtn26"}));
}

TEST_F(FormDataTest, TextsAreTheStoredOnes) {
  const std::pair<const char*, const char*> cases[] = {
      {"Label1", "Server Value"}, {"Panel2", "Panel2"},   {"Panel16", "Panel16"},  {"Panel1", ""},
      {"px", "Point:0%"},         {"LT1", "Time:0"},      {"Label4", "Power: 0"},  {"Label3", "Turbo Power: 0"},
      {"LT", "LT"},               {"Label5", "Label5"},   {"Label2", "Label2"},    {"win", "Winner!"},
      {"del", "Dead!"},           {"Edit1", "Edit"},      {"Edit2", "Edit"},       {"Edit3", "Level 1"},
      {"BitBtn12", "Reseting"},   {"BitBtn13", "Option:"}, {"Panel6", "Codes"},    {"N", "New"},
      {"BitBtn27", "Men-res"},    {"CheckBox4", "Simple A 01"}, {"Label18", "+ Snd"}, {"Label24", "Skidmoor"},
      {"BitBtn33", "Skip Intro"}, {"Button2", "Left-Int1"},
  };
  // Each case compares the stored text exactly; an empty text is checked as well, as for Panel1.
  for (const auto& [name, text] : cases) EXPECT_EQ(at(name).text(), text) << name;
  EXPECT_EQ(at("Memo1").text(), creditsText());
}

TEST(Credits, HaveTheirFixedLines) {
  std::vector<std::string> lines;
  std::string text = creditsText();
  // Splits on '\n'. On the last piece find returns npos, and substr clamps the huge count to the
  // string's end. For example, "a\nb" gives "a" and "b", and a trailing newline gives an empty
  // last line.
  for (size_t start = 0;;) {
    size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Twenty newlines give 21 lines. The ASSERT guards the fixed indices below.
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[1], std::string(63, ' ') + "Skidmoor");
  // The indices count from 0, while the message counts lines from 1, hence the +1.
  for (int empty : {2, 7, 11, 17}) EXPECT_EQ(lines[empty], "") << "line " << empty + 1;
  EXPECT_EQ(lines[9], "Creation time: 115h ");
  EXPECT_EQ(lines[10], "Creation time in: 14days");
  EXPECT_EQ(lines[12], "Type info.");
  EXPECT_EQ(lines[15], "Code type: Inter(*.int)");
  EXPECT_EQ(lines[16], "Coda type: Code (*.cod)");
  EXPECT_EQ(lines[18], "Skidmoor");
}

TEST_F(FormDataTest, StartStateMatchesTheStoredFlags) {
  // Every drawn control is visible unless it is named here, only Edit4 is disabled, and only the
  // names in checked start checked.
  const std::set<std::string> hidden = {
      "Button2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "STR",   "i",     "o",     "code",
      "Image157", "man1",   "t1",      "vc1",     "man4",    "man6",  "man8",  "man12", "man10",
      "man14",   "man16",   "man18",   "man20",   "win",     "bas",   "del",   "s",     "Label24"};
  const std::set<std::string> checked = {"CheckBox1", "CheckBox5", "RadioButton2", "RadioButton6"};
  for (const auto& c : form1.all()) {
    if (!c->visual()) continue;
    SCOPED_TRACE(c->name());
    EXPECT_EQ(c->visible(), !hidden.contains(c->name()));
    EXPECT_EQ(c->enabled(), c->name() != "Edit4");
    // CheckBox is tried first, then RadioButton. Controls of every other class skip the checked
    // comparison.
    if (auto* box = dynamic_cast<CheckBox*>(c.get())) {
      EXPECT_EQ(box->checked(), checked.contains(c->name()));
    } else if (auto* radio = dynamic_cast<RadioButton*>(c.get())) {
      EXPECT_EQ(radio->checked(), checked.contains(c->name()));
    }
  }
  // Both ranges are checked right after building, before any handler has run.
  EXPECT_EQ(as<TrackBar>("TrackBar1").max(), 2);
  EXPECT_EQ(as<TrackBar>("TrackBar1").position(), 0);
  EXPECT_EQ(as<ScrollBar>("ScrollBar1").max(), 100);
  EXPECT_EQ(as<ScrollBar>("ScrollBar1").position(), 50);
}

TEST_F(FormDataTest, ColoursAndFrames) {
  // Colours are compared as the stored values, whether they are given as numbers or as named
  // constants.
  const std::pair<const char*, Color> cases[] = {
      {"Panel1", 3604480},         {"Panel2", colors::White},   {"win", 16737894},          {"del", colors::Red},
      {"Panel3", 16743805},        {"i", colors::Silver},       {"Panel10", colors::Grey},  {"Panel7", 11053224},
      {"active", colors::Grey},    {"Panel6", colors::Black},   {"Panel16", colors::Black}, {"Edit4", colors::Grey},
      {"Edit1", colors::WindowBg}, {"Memo1", colors::WindowBg}, {"Label2", colors::Grey},   {"menu", colors::BtnFace},
      {"Panel17", colors::BtnFace},
  };
  for (const auto& [name, color] : cases) EXPECT_EQ(at(name).color(), color) << name;
  EXPECT_FALSE(as<Label>("Label2").transparent());
  EXPECT_TRUE(as<Label>("LT").transparent());
  EXPECT_TRUE(as<Panel>("Panel6").captionLeft());
  EXPECT_FALSE(as<Panel>("Panel10").captionLeft());
  EXPECT_FALSE(as<Memo>("Memo1").bordered());
  EXPECT_FALSE(as<Edit>("Edit4").bordered());
  EXPECT_TRUE(as<Edit>("Edit1").bordered());
}

TEST_F(FormDataTest, SpritesShowTheirStoredPictures) {
  const std::pair<const char*, Picture> cases[] = {
      {"Image8", Picture::RoadBitmap}, {"Image1", Picture::DayBitmap}, {"Image157", Picture::NightBitmap},
      {"man1", Picture::FlagManA},     {"man2", Picture::FlagManB},    {"Image19", Picture::None},
      {"Image68", Picture::None},      {"s1", Picture::Curtain},       {"o1", Picture::Block},
      {"mov4", Picture::HotPost},      {"mov1", Picture::Post},        {"Image129", Picture::Pad},
      {"v1", Picture::Car},            {"vc1", Picture::Wreck},        {"t1", Picture::Flame},
      {"fu1", Picture::Jet},           {"p10", Picture::Pickup},       {"s2", Picture::Grill},
      {"Image17", Picture::Cap},       {"a1", Picture::Beam},          {"v2", Picture::Car},
      {"cl3", Picture::Torches},       {"cl4", Picture::Fire},         {"Image158", Picture::Beam},
  };
  for (const auto& [name, picture] : cases) EXPECT_EQ(as<Image>(name).picture(), picture) << name;
  // man3 through man20 share the spectator picture. The frame index is n - 3, so man3 shows frame
  // 0 and man20 shows frame 17.
  for (int n = 3; n <= 20; ++n) {
    const std::string name = "man" + std::to_string(n);
    EXPECT_EQ(as<Image>(name).picture(), Picture::SpectatorFrame) << name;
    EXPECT_EQ(as<Image>(name).frame(), n - 3) << name;
  }
}

TEST_F(FormDataTest, TextStylesFollowTheStyleTable) {
  const std::pair<const char*, TextStyle> cases[] = {
      {"Label12", {Face::SansSerif, 11, false, false, colors::Black}},
      {"Label1", {Face::SansSerif, 16, true, true, colors::Red}},
      {"Label2", {Face::SansSerif, 11, true, false, colors::Black}},
      {"LT", {Face::SansSerif, 11, true, false, colors::White}},
      {"del", {Face::SansSerif, 32, true, false, colors::White}},
      {"Panel12", {Face::SansSerif, 32, true, false, colors::Silver}},
      {"px", {Face::SansSerif, 32, true, false, colors::Black}},
      {"LT1", {Face::SansSerif, 24, true, false, colors::Black}},
      {"BitBtn18", {Face::SansSerif, 19, true, false, colors::Black}},
      {"RadioButton3", {Face::SansSerif, 19, false, false, colors::Black}},
      {"Label7", {Face::SansSerif, 24, false, false, colors::Black}},
      {"CheckBox2", {Face::SansSerif, 13, true, false, colors::Navy}},
      {"CheckBox4", {Face::SansSerif, 11, false, false, colors::Black}},
      {"bi", {Face::SansSerif, 32, false, false, colors::Black}},
      {"Label24", {Face::Arial, 96, true, false, colors::Silver}},
      {"Edit1", {Face::SansSerif, 16, true, false, colors::Black}},
      {"Edit2", {Face::SansSerif, 16, false, false, colors::Black}},
      {"Edit3", {Face::MVBoli, 16, false, false, colors::Black}},
      {"Edit4", {Face::SansSerif, 13, true, false, colors::Black}},
  };
  // Each case compares the whole TextStyle, so any differing field fails.
  for (const auto& [name, style] : cases) EXPECT_EQ(at(name).style(), style) << name;
}

TEST_F(FormDataTest, ButtonsAndCheckBoxesAloneHaveClickHandlers) {
  for (const auto& c : form1.all()) {
    if (!c->visual()) continue;
    // Only Button and CheckBox kinds may carry a click handler. A radio button, edit or panel with
    // one fails, and so does a button without one.
    const bool clickable = c->kind() == Kind::Button || c->kind() == Kind::CheckBox;
    EXPECT_EQ(bool(c->onClick()), clickable) << c->name();
  }
  // Several controls share one handler: BitBtn25 runs BitBtn11Click, N runs BitBtn15Click and
  // BitBtn27 runs BitBtn2Click.
  const std::pair<const char*, const char*> cases[] = {
      {"BitBtn25", "BitBtn11Click"}, {"N", "BitBtn15Click"}, {"BitBtn27", "BitBtn2Click"},
      {"BitBtn11", "BitBtn11Click"}, {"c", "cClick"},        {"be", "beClick"},
      {"Button5", "Button5Click"},   {"CheckBox3", "CheckBox3Click"}, {"BitBtn33", "BitBtn33Click"},
  };
  for (const auto& [name, handler] : cases) EXPECT_EQ(HandlerNames::nameOf(at(name).onClick()), handler) << name;
}

TEST_F(FormDataTest, MainMenuHoldsTheDrivingShortcuts) {
  // The ASSERT stops the test before a null menu would be dereferenced.
  ASSERT_NE(form1.menu(), nullptr);
  ASSERT_EQ(namesOf(form1.menu()->children()), (std::vector<std::string>{"Car1", "N1"}));
  EXPECT_EQ(namesOf(at("Car1").children()), (std::vector<std::string>{"Left1", "Left2", "Return1", "Left3"}));
  struct Case {
    const char* name;
    const char* caption;
    int32_t shortcut;
    bool visible;
    const char* handler;
  };
  // Shortcuts are compared as the stored integers, and 0 means none. Items with no handler read ""
  // through nameOf.
  const Case cases[] = {
      {"Car1", "Car", 0, false, ""},           {"Left1", "Left +", 45, true, "Left1Click"},
      {"Left2", "Left ++", 16429, true, "Left2Click"}, {"Return1", "Retat", 0, false, ""},
      {"Left3", "Left -", 46, true, "Left3Click"}, {"N1", "   ", 0, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& item = as<MenuItem>(c.name);
    EXPECT_EQ(item.text(), c.caption);
    EXPECT_EQ(item.shortcut(), c.shortcut);
    EXPECT_EQ(item.visible(), c.visible);
    EXPECT_EQ(HandlerNames::nameOf(item.onClick()), c.handler);
  }
}

TEST_F(FormDataTest, TimersComeInFormOrderWithTheirStoredSettings) {
  std::vector<std::string> timers;
  // all() lists the controls in form order. tt1 to tt4, passed to the builder as extra rows, come
  // after the table's own timers.
  for (const auto& c : form1.all())
    if (c->kind() == Kind::Timer) timers.push_back(c->name());
  EXPECT_EQ(timers, (std::vector<std::string>{
                        "Timer1", "Timer2", "Timer3", "Timer4", "Timer5", "Timer6", "Timer7", "Timer8", "Timer9",
                        "Timer10", "Timer11", "as", "Timer12", "Timer13", "Tfu2", "Tfu1", "Timer14", "Timer15",
                        "Timer16", "Timer17", "Punkte", "Timer", "Timer18", "Tman1", "Tman2", "Tman3", "Tman4",
                        "Tcode", "Tauto", "Timer19", "Timer20", "Timer21", "Timer22", "tt1", "tt2", "tt3", "tt4"}));

  struct Case {
    // The Case holds a reference to the window, so one table covers both forms even though Form1
    // and Form3 each have a Timer1.
    Window& window;
    const char* name;
    bool enabled;
    uint32_t interval;
    const char* handler;
  };
  const Case cases[] = {
      {form1, "Timer1", false, 1, "Timer1Timer"},   {form1, "Timer4", false, 500, "Timer4Timer"},
      {form1, "Timer5", true, 300, "Timer5Timer"},  {form1, "as", false, 1, "asTimer"},
      {form1, "Tfu2", false, 100, ""},              {form1, "Tfu1", true, 1, ""},
      {form1, "Punkte", true, 1, "PunkteTimer"},    {form1, "Timer", true, 1000, "TimerTimer"},
      {form1, "Tman2", false, 300, "Tman2Timer"},   {form1, "Tauto", true, 4000, "TautoTimer"},
      {form1, "Timer20", false, 50, "Timer20Timer"}, {form1, "Timer21", true, 1000, "Timer21Timer"},
      {form1, "tt1", true, 300, "tt1Timer"},        {form1, "tt3", false, 100, "tt3Timer"},
      {form3, "Timer1", true, 500, "Timer1Timer"},  {form3, "Timer2", false, 800, "Timer2Timer"},
      {form3, "Timer3", false, 2000, "Timer3Timer"}, {form3, "Timer4", false, 1000, "Timer4Timer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window.name() + "." + c.name);
    auto* t = c.window.findAs<Timer>(c.name);
    // An ASSERT inside the loop ends the whole test before a missing timer is dereferenced.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->enabled(), c.enabled);
    EXPECT_EQ(t->interval(), c.interval);
    // Tfu1 and Tfu2 are bound to no handler and read "".
    EXPECT_EQ(HandlerNames::nameOf(t->onTimer()), c.handler);
  }
  // Tfu1 is enabled in the table above, yet armed() is false right after building.
  EXPECT_FALSE(form1.findAs<Timer>("Tfu1")->armed());
}

TEST_F(FormDataTest, WindowsTakeTheirStoredProperties) {
  EXPECT_EQ(form1.caption, "Skidmoor");
  EXPECT_EQ(form1.left, 5);
  EXPECT_EQ(form1.top, 624);
  EXPECT_EQ(form1.clientWidth(), 170);
  EXPECT_EQ(form1.clientHeight(), 46);
  EXPECT_EQ(form1.borderStyle(), BorderStyle::Dialog);
  EXPECT_EQ(form1.windowState(), WindowState::Normal);
  EXPECT_TRUE(form1.visible());
  EXPECT_EQ(form1.iconId, 1);

  EXPECT_EQ(form2.caption, "Form2");
  EXPECT_FALSE(form2.visible());
  // Form2 and Form3 store their outer size: a sizing frame of 4 pixels and an 18-pixel caption less.
  EXPECT_EQ(form2.clientWidth(), 435 - 8);
  // For Form2 that means 427 by 274 for a stored 435 by 300.
  EXPECT_EQ(form2.clientHeight(), 300 - 8 - 18);
  EXPECT_TRUE(form2.all().empty());

  EXPECT_EQ(form3.caption, "Scaling");
  EXPECT_EQ(form3.left, 1);
  EXPECT_EQ(form3.top, 0);
  EXPECT_EQ(form3.clientWidth(), 431);
  EXPECT_EQ(form3.clientHeight(), 279);
  EXPECT_EQ(form3.borderStyle(), BorderStyle::Sizeable);
  EXPECT_EQ(form3.windowState(), WindowState::Minimized);
  EXPECT_EQ(form3.color(), colors::Desktop);
  EXPECT_TRUE(form3.visible());
  EXPECT_TRUE(form3.busyCursor);
  EXPECT_EQ(form3.iconId, 2);
  // Form3's four controls are all timers, matching the four names in kForm3Handlers.
  EXPECT_EQ(form3.all().size(), 4u);
}

// Faults a transcription can make that building alone would not show.
TEST(FormTables, NamesAreUniqueAndParentsComeFirstAndAreContainers) {
  // extra carries the icon timer rows that only Form1 has. handlers is the list a name must appear
  // in.
  struct Form {
    const FormData& data;
    std::span<const TimerRow> extra;
    const std::vector<std::string>& handlers;
  };
  // Form2 gets an empty list, so any handler its table named would be reported as unknown.
  const std::vector<std::string> none;
  for (const Form& form : {Form{form1Data(), form1IconTimers(), kForm1Handlers}, Form{form2Data(), {}, none},
                           Form{form3Data(), {}, kForm3Handlers}}) {
    SCOPED_TRACE(form.data.window.caption);
    const HandlerNames handlers{form.handlers};
    // MainMenu1 is seeded first, so no control, menu item or timer may reuse the menu's own name.
    std::set<std::string> seen = {"MainMenu1"};
    std::set<std::string> containers;
    // insert reports false for a name already seen; that flags a duplicate across controls, items
    // and timers alike.
    auto add = [&](const char* name) { EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name; };
    auto handler = [&](const char* name) {
      // A null name means the row binds no handler and is skipped.
      if (name) {
        EXPECT_TRUE(handlers.knows(name)) << "unknown handler " << name;
      }
    };
    // Rows are checked in table order, so a parent must appear before its children. Only Panel
    // rows become containers, so a control placed in any other kind fails.
    for (const ControlRow& row : form.data.controls) {
      if (row.parent) {
        EXPECT_TRUE(containers.contains(row.parent)) << row.name << " in " << row.parent;
      }
      add(row.name);
      if (row.kind == Kind::Panel) containers.insert(row.name);
      handler(row.onClick);
    }
    std::set<std::string> items;
    // A menu item's parent must be an earlier menu item, never a control.
    for (const MenuRow& row : form.data.menu) {
      if (row.parent) {
        EXPECT_TRUE(items.contains(row.parent)) << row.name << " in " << row.parent;
      }
      add(row.name);
      items.insert(row.name);
      handler(row.onClick);
    }
    // Table timers and extra rows share the seen set, so a name clash between them is caught too.
    for (const auto& timers : {form.data.timers, form.extra}) {
      for (const TimerRow& row : timers) {
        add(row.name);
        handler(row.onTimer);
      }
    }
  }
}

// Every control the main window's class binds by name exists with the kind it is bound as.
TEST(FormTables, TheMainWindowClassFindsItsControls) {
  // Searches controls, then menu items, then both timer lists, and returns "missing" when none
  // match. Kinds are compared as names so a failure prints a readable kind.
  auto kindOf = [](std::string_view name) -> std::string {
    for (const ControlRow& row : form1Data().controls)
      if (row.name == name) return kindName(row.kind);
    for (const MenuRow& row : form1Data().menu)
      if (row.name == name) return kindName(Kind::MenuItem);
    for (const auto& timers : {form1Data().timers, form1IconTimers()})
      for (const TimerRow& row : timers)
        if (row.name == name) return kindName(Kind::Timer);
    return "missing";
  };
  // The pairs come from the class's own X-macro lists, one per kind. The track bar and scroll bar
  // are added by hand at the end.
  const std::pair<const char*, Kind> bound[] = {
#define SKID_IMAGE(n) {#n, Kind::Image},
#define SKID_LABEL(n) {#n, Kind::Label},
#define SKID_PANEL(n) {#n, Kind::Panel},
#define SKID_BUTTON(n) {#n, Kind::Button},
#define SKID_CHECKBOX(n) {#n, Kind::CheckBox},
#define SKID_RADIO(n) {#n, Kind::RadioButton},
#define SKID_EDIT(n) {#n, Kind::Edit},
#define SKID_MENUITEM(n) {#n, Kind::MenuItem},
#define SKID_TIMER(n) {#n, Kind::Timer},
      SKID_FORM1_IMAGES(SKID_IMAGE) SKID_FORM1_LABELS(SKID_LABEL) SKID_FORM1_PANELS(SKID_PANEL)
      SKID_FORM1_BUTTONS(SKID_BUTTON) SKID_FORM1_CHECKBOXES(SKID_CHECKBOX) SKID_FORM1_RADIOBUTTONS(SKID_RADIO)
      SKID_FORM1_EDITS(SKID_EDIT) SKID_FORM1_MENUITEMS(SKID_MENUITEM) SKID_FORM1_TIMERS(SKID_TIMER)
      SKID_FORM1_ICON_TIMERS(SKID_TIMER)
#undef SKID_IMAGE
#undef SKID_LABEL
#undef SKID_PANEL
#undef SKID_BUTTON
#undef SKID_CHECKBOX
#undef SKID_RADIO
#undef SKID_EDIT
#undef SKID_MENUITEM
#undef SKID_TIMER
      {"TrackBar1", Kind::TrackBar},
      {"ScrollBar1", Kind::ScrollBar},
  };
  // Each bound name must exist in Form1's tables with exactly the kind it is bound as.
  for (const auto& [name, kind] : bound) EXPECT_EQ(kindOf(name), kindName(kind)) << name;
}

}  // namespace
}  // namespace skid::playfield
