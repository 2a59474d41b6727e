// Which text a key press types, and when, while the game's own input method looks the keys up
// beside SDL (x11_input_method.h). For each key press SDL queues that look-up first; then, unless a
// D-Bus input method (IBus, Fcitx) takes the key, the key-down and SDL's own text for it. The input
// method's text stands in for SDL's and comes right after the key-down, where SDL's came; a key that
// a D-Bus input method took types nothing here, and what that method types comes through as SDL
// sends it. Without look-ups, SDL's text is typed as it comes.
#pragma once
#include <optional>
#include <string>

namespace skid {

// A key press as the input method read it.
struct LookedUpKey {
  std::string text;  // what the key types through the input method ("" for nothing)
  bool composed;     // it ends a dead-key or Compose sequence: SDL queues no key-down or text for it
  bool sdlTypes;     // SDL queues text of its own for it, which `text` replaces
};

class TypedText {
 public:
  // Each returns the text to type now, if any: for a key-down, once the game has handled it.
  std::optional<std::string> lookedUp(const std::optional<LookedUpKey>& key);  // none: not a key press
  std::optional<std::string> keyDown();
  std::optional<std::string> sdlText(const std::string& text);

 private:
  std::optional<LookedUpKey> awaiting_;  // a key press whose key-down SDL may queue next
  bool sdlTextDue_ = false;              // SDL's own text for the key just typed comes next
};

}  // namespace skid
