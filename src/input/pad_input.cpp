/*
 * Turns gamepad button and axis events into the key-downs a keyboard would send, one pad at a
 * time. axis() splits each stick axis into its two directions and sends each through push(), which
 * applies a threshold with hysteresis, on to set(). set() flips the control's bit in the pad's
 * held mask and sends a key for each action whose group of source controls goes from none held to
 * some held. A newly pressed direction becomes the pad's repeating action. repeat() then sends its
 * key each interval once nextUs is due, and nextRepeatUs() tells the caller when to call repeat()
 * next.
 */
#include "input/pad_input.h"

#include <algorithm>
#include <utility>

#include "app/keys.h"

namespace skid {

namespace {

struct ControlRow {
  const char* name;
  PadControl control;
};

constexpr ControlRow kControls[] = {
    {"a", PadControl::A},
    {"b", PadControl::B},
    {"x", PadControl::X},
    {"y", PadControl::Y},
    {"back", PadControl::Back},
    {"start", PadControl::Start},
    {"leftshoulder", PadControl::LeftShoulder},
    {"rightshoulder", PadControl::RightShoulder},
    {"dpup", PadControl::DpUp},
    {"dpdown", PadControl::DpDown},
    {"dpleft", PadControl::DpLeft},
    {"dpright", PadControl::DpRight},
    {"lefttrigger", PadControl::LeftTrigger},
    {"righttrigger", PadControl::RightTrigger},
    {"leftx+", PadControl::LeftXPlus},
    {"leftx-", PadControl::LeftXMinus},
    {"lefty+", PadControl::LeftYPlus},
    {"lefty-", PadControl::LeftYMinus},
};

// A stick or trigger counts as pushed from a quarter of its travel on, and as let go only below a
// fifth, so that a hand resting near the edge does not make a stream of presses.
constexpr int32_t kPushedAt = 8000, kLetGoBelow = 6500;

// Each PadControl owns one bit of the 32-bit held mask; its 18 values all fit.
constexpr uint32_t bit(PadControl c) { return 1u << unsigned(c); }

}  // namespace

// Exact, case-sensitive linear search, so "A" or "DpRight" is not found.
std::optional<PadControl> padControlNamed(std::string_view name) {
  for (const ControlRow& row : kControls)
    if (name == row.name) return row.control;
  return std::nullopt;
}

// Finds the pad, or appends one on its first event. An append can move the vector, so a reference
// must not be kept across another call.
PadInput::Pad& PadInput::pad(int32_t id) {
  auto p = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
  if (p != pads_.end()) return *p;
  return pads_.emplace_back(Pad{.id = id});
}

int32_t PadInput::keyOf(const Pad& p, Action a) const {
  switch (a) {
    // The shoulder is read when the key is sent, so pressing it mid-hold turns the following
    // repeats into Ctrl+Insert. The shoulder alone sends nothing, since it belongs to no source
    // group.
    case Action::Forward: return keys::Insert | (p.held & bit(PadControl::RightShoulder) ? keys::Ctrl : 0);
    case Action::Back: return keys::Delete;
    case Action::FocusBack: return keys::Tab | keys::Shift;
    case Action::FocusOn: return keys::Tab;
    case Action::Press: return keys::Space;
    case Action::None: break;
  }
  return 0;
}

void PadInput::set(int32_t id, PadControl c, bool down, int64_t nowUs) {
  // An action counts as held while any of its sources is held, so the d-pad's right plus the stick
  // pushed right send only one Insert.
  static constexpr std::pair<Action, uint32_t> kSources[] = {
      {Action::Forward, bit(PadControl::DpRight) | bit(PadControl::LeftXPlus) | bit(PadControl::RightTrigger)},
      {Action::Back, bit(PadControl::DpLeft) | bit(PadControl::LeftXMinus) | bit(PadControl::LeftTrigger)},
      {Action::FocusBack, bit(PadControl::DpUp) | bit(PadControl::LeftYMinus)},
      {Action::FocusOn, bit(PadControl::DpDown) | bit(PadControl::LeftYPlus)},
      {Action::Press, bit(PadControl::A)},
  };
  Pad& p = pad(id);
  // Reporting a state the control is already in does nothing, so an axis staying past its
  // threshold sends no further keys.
  if (bool(p.held & bit(c)) == down) return;
  const uint32_t before = p.held;
  p.held ^= bit(c);
  // Only bit c changed, and each control sits in at most one group, so at most one action changes
  // per event.
  for (const auto& [action, sources] : kSources) {
    const bool was = before & sources, is = p.held & sources;
    if (is && !was) {
      // As a key newly down: it goes at once and, a direction, takes over the repeat.
      key_(keyOf(p, action));
      // A (Press) sends once and never repeats. It leaves a held direction's repeat running.
      if (action != Action::Press) {
        p.repeating = action;
        // With a 500000 µs delay and nowUs at 1000000, the first repeat is due at 1500000.
        p.nextUs = nowUs + repeat_.delayUs;
      }
    } else if (!is && p.repeating == action) {
      // The repeat stops only when the repeating action's last source lets go. A direction still
      // held underneath does not take the repeat back.
      p.repeating = Action::None;
    }
  }
}

// For the stick, value goes to the plus direction and its negation to the minus one: at -20000,
// LeftXPlus gets -20000 (let go) and LeftXMinus gets 20000 (pushed).
void PadInput::axis(int32_t id, PadAxis a, int32_t value, int64_t nowUs) {
  switch (a) {
    case PadAxis::LeftX:
      push(id, PadControl::LeftXPlus, value, nowUs);
      return push(id, PadControl::LeftXMinus, -value, nowUs);
    case PadAxis::LeftY:
      push(id, PadControl::LeftYPlus, value, nowUs);
      return push(id, PadControl::LeftYMinus, -value, nowUs);
    case PadAxis::LeftTrigger: return push(id, PadControl::LeftTrigger, value, nowUs);
    case PadAxis::RightTrigger: return push(id, PadControl::RightTrigger, value, nowUs);
  }
}

void PadInput::push(int32_t id, PadControl c, int32_t travel, int64_t nowUs) {
  // The threshold depends on the current state. At 7000, a held direction stays held (7000 ≥
  // 6500), while a direction not yet held is not pushed (7000 < 8000).
  const bool held = pad(id).held & bit(c);
  set(id, c, travel >= (held ? kLetGoBelow : kPushedAt), nowUs);
}

// The pad's record and its repeat go with it. No key-up is sent, since only key-downs are
// reported.
void PadInput::removed(int32_t id) {
  std::erase_if(pads_, [id](const Pad& p) { return p.id == id; });
}

// Catches up when called late. With a 33000 µs interval, nextUs at 1000000 and nowUs at 1070000,
// it sends three keys and leaves nextUs at 1099000.
void PadInput::repeat(int64_t nowUs) {
  for (Pad& p : pads_)
    while (p.repeating != Action::None && p.nextUs <= nowUs) {
      p.nextUs += repeat_.intervalUs;
      key_(keyOf(p, p.repeating));
    }
}

// The smallest nextUs over all repeating pads, with -1 as the "none yet" marker.
int64_t PadInput::nextRepeatUs() const {
  int64_t next = -1;
  for (const Pad& p : pads_)
    if (p.repeating != Action::None && (next < 0 || p.nextUs < next)) next = p.nextUs;
  return next;
}

}  // namespace skid
