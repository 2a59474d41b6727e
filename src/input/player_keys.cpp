/*
 * Applies the arrow-to-Insert/Delete mapping, unless the focused control takes arrows. The
 * resulting key goes to the shortcuts, and then to the focused range control only when no shortcut
 * took it.
 */
#include "input/player_keys.h"

#include "app/focus.h"
#include "app/input.h"
#include "app/keys.h"
#include "input/pointer_input.h"

namespace skid {

int32_t drivingKeyOf(const Window& window, int32_t keyWithFlags) {
  // flags recovers exactly the stripped modifier bits, so Ctrl+Right becomes Ctrl+Insert.
  const int32_t key = keyWithFlags & ~(keys::Shift | keys::Ctrl | keys::Alt), flags = keyWithFlags ^ key;
  if ((key != keys::Right && key != keys::Left) || focusTakesArrows(window)) return keyWithFlags;
  return (key == keys::Right ? keys::Insert : keys::Delete) | flags;
}

bool playerKey(App& app, Window& window, int32_t keyWithFlags) {
  const int32_t key = drivingKeyOf(window, keyWithFlags);
  if (keyDown(app, window, key)) return true;
  // rangeKey gets the converted key. Its result is not passed on.
  rangeKey(window, key);
  return false;
}

}  // namespace skid
