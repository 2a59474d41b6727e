// Gamepads drive as the keyboard does. Forward (Insert): the d-pad's right, the left stick pushed
// right, the right trigger; with the right shoulder button held it is turbo (Ctrl+Insert). Back
// (Delete): the d-pad's left, the stick pushed left, the left trigger. Up and down on the d-pad or
// the stick move the focus (Shift+Tab, Tab); the south button (A) presses the focused control as
// Space does. A held direction or trigger repeats as a held key does, with the front end's keyboard
// repeat, so a held pad drives exactly as far as a held key. Each pad is on its own.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace skid {

// A pad's buttons, and the directions of its left stick and triggers past their dead zones.
enum class PadControl : uint8_t {
  A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DpUp, DpDown, DpLeft, DpRight,
  LeftTrigger, RightTrigger, LeftXPlus, LeftXMinus, LeftYPlus, LeftYMinus,
};

// By SDL's name ("a", "dpright", "righttrigger", "leftx+" ...); empty for an unknown name.
std::optional<PadControl> padControlNamed(std::string_view name);

enum class PadAxis : uint8_t { LeftX, LeftY, LeftTrigger, RightTrigger };

// The keyboard's auto-repeat: the first repeat `delayUs` after the key went down, then one every
// `intervalUs`.
struct KeyRepeat {
  int64_t delayUs;
  int64_t intervalUs;
};

// What most desktops give a held key, where the front end cannot ask.
inline constexpr KeyRepeat kUsualKeyRepeat{500'000, 33'000};

class PadInput {
 public:
  // `key` receives each key-down (a key code plus modifier flags).
  PadInput(KeyRepeat repeat, std::function<void(int32_t key)> key) : repeat_(repeat), key_(std::move(key)) {}

  // Control `c` of pad `pad` went down or came up at `nowUs`.
  void set(int32_t pad, PadControl c, bool down, int64_t nowUs);
  // An axis moved: the stick from -32768 (left, up) to 32767, a trigger from 0 to 32767.
  void axis(int32_t pad, PadAxis a, int32_t value, int64_t nowUs);
  // The pad was unplugged: whatever it held is let go.
  void removed(int32_t pad);

  // The repeats of held directions that are due by `nowUs`, each in turn.
  void repeat(int64_t nowUs);
  // When the next repeat is due; -1 when nothing repeats.
  int64_t nextRepeatUs() const;

 private:
  enum class Action : uint8_t { None, Forward, Back, FocusBack, FocusOn, Press };

  struct Pad {
    int32_t id;
    uint32_t held = 0;                // bit per PadControl
    Action repeating = Action::None;  // the last direction pressed, while it is held
    int64_t nextUs = 0;
  };

  Pad& pad(int32_t id);
  // A stick's direction or a trigger, pushed `travel` along its way.
  void push(int32_t id, PadControl c, int32_t travel, int64_t nowUs);
  int32_t keyOf(const Pad& p, Action a) const;

  KeyRepeat repeat_;
  std::function<void(int32_t)> key_;
  std::vector<Pad> pads_;
};

}  // namespace skid
