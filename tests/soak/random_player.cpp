#include "random_player.h"

#include <iterator>

#include "app/app.h"
#include "app/controls.h"
#include "app/input.h"
#include "app/keys.h"
#include "app/window.h"
#include "sim/session.h"

namespace skid::soak {

namespace {

// Clicking it ends the program, and the soak wants the program alive.
constexpr const char* kExitButton = "be";
constexpr int64_t kKeyRepeatUs = 33000;  // the keyboard's auto-repeat, as the script runner's hold

struct Key {
  int32_t code;
  const char* text;  // what it types when no shortcut takes it
};
// The driving keys come first: a held key is one of them.
constexpr Key kKeys[] = {
    {keys::Insert, ""}, {keys::Ctrl | keys::Insert, ""}, {keys::Delete, ""},
    {keys::Tab, ""},    {keys::Shift | keys::Tab, ""},  {keys::Back, ""},
    {'A', "a"}, {'E', "e"}, {'L', "l"}, {'P', "p"}, {'S', "s"}, {'Q', "q"}, {'M', "m"}, {'1', "1"},
};
constexpr int kDrivingKeys = 3;

bool clickable(const Control& c) {
  switch (c.kind()) {
    case Kind::Button: case Kind::CheckBox: case Kind::RadioButton: case Kind::Edit: case Kind::Memo:
    case Kind::TrackBar: case Kind::ScrollBar: return true;
    default: return false;
  }
}
bool slidable(const Control& c) { return c.kind() == Kind::TrackBar || c.kind() == Kind::ScrollBar; }
bool textField(const Control& c) { return c.kind() == Kind::Edit || c.kind() == Kind::Memo; }

}  // namespace

RandomPlayer::RandomPlayer(sim::Session& session, uint32_t seed) : session_(session), random_(seed) {}

int64_t RandomPlayer::act() {
  if (!session_.app().running()) return pause();
  if (repeatsLeft_ > 0) {
    --repeatsLeft_;
    press(kKeys[heldKey_].code, kKeys[heldKey_].text);
    return repeatsLeft_ > 0 ? kKeyRepeatUs : pause();
  }
  // Mostly the buttons and boxes, as a player would; sometimes anywhere at all.
  struct Action {
    int64_t (RandomPlayer::*run)();
    int weight;
  };
  static constexpr Action kActions[] = {
      {&RandomPlayer::clickSomething, 40}, {&RandomPlayer::clickAnywhere, 15}, {&RandomPlayer::pressKey, 25},
      {&RandomPlayer::holdKey, 8},         {&RandomPlayer::slideSomething, 6}, {&RandomPlayer::typeSomething, 6}};
  int roll = pick(100);
  for (const Action& a : kActions) {
    if (roll < a.weight) return (this->*a.run)();
    roll -= a.weight;
  }
  return pause();
}

std::vector<Control*> RandomPlayer::reachable(bool (*wanted)(const Control&)) {
  std::vector<Control*> found;
  App& app = session_.app();
  for (Window* w : {&app.form1Window(), &app.form3Window()})
    for (const auto& c : w->all())
      if (wanted(*c) && c->name() != kExitButton && unreachableReason(*w, *c).empty()) found.push_back(c.get());
  return found;
}

int64_t RandomPlayer::clickSomething() {
  const std::vector<Control*> targets = reachable(clickable);
  if (targets.empty()) return pressKey();
  clickControl(session_.app(), *targets[pick(targets.size())]);
  ++tally_.clicks;
  return pause();
}

int64_t RandomPlayer::clickAnywhere() {
  Window& w = session_.window1();
  if (w.clientWidth() <= 0 || w.clientHeight() <= 0) return pressKey();
  Control* hit = hitTest(w, pick(w.clientWidth()), pick(w.clientHeight()));
  if (hit && hit->name() != kExitButton) clickControl(session_.app(), *hit);
  ++tally_.pixelClicks;
  return pause();
}

int64_t RandomPlayer::pressKey() {
  const Key& k = kKeys[pick(std::size(kKeys))];
  press(k.code, k.text);
  ++tally_.keys;
  return pause();
}

int64_t RandomPlayer::holdKey() {
  heldKey_ = pick(kDrivingKeys);
  repeatsLeft_ = 5 + pick(120);  // a tap to four seconds
  ++tally_.holds;
  return kKeyRepeatUs;
}

// As the script runner's slide: the player takes the bar and drags its thumb.
int64_t RandomPlayer::slideSomething() {
  const std::vector<Control*> bars = reachable(slidable);
  if (bars.empty()) return pressKey();
  auto& bar = static_cast<RangeControl&>(*bars[pick(bars.size())]);
  clickControl(session_.app(), bar);
  bar.setPosition(std::uniform_int_distribution<int32_t>(bar.min(), bar.max())(random_));
  ++tally_.slides;
  return pause();
}

// As the script runner's type: the player clicks into the field and replaces its text.
int64_t RandomPlayer::typeSomething() {
  const std::vector<Control*> fields = reachable(textField);
  if (fields.empty()) return pressKey();
  Control& field = *fields[pick(fields.size())];
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 =";
  std::string text(pick(16), ' ');
  for (char& ch : text) ch = kLetters[pick(sizeof kLetters - 1)];
  clickControl(session_.app(), field);
  field.setText(text);
  if (field.kind() == Kind::Edit) static_cast<Edit&>(field).setCaret(text.size(), false);
  ++tally_.texts;
  return pause();
}

void RandomPlayer::press(int32_t code, const std::string& text) {
  Window& w = session_.window1();
  if (!keyDown(session_.app(), w, code) && !text.empty()) typeText(w, text);
}

// Mostly quick, sometimes a long look at the screen, now and then the player walks away.
int64_t RandomPlayer::pause() {
  const int roll = pick(100);
  const int64_t ms = roll < 85 ? pick(400) : roll < 99 ? 400 + pick(9600) : 10000 + pick(110000);
  return ms * 1000;
}

}  // namespace skid::soak
