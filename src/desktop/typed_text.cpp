#include "desktop/typed_text.h"

#include <utility>

namespace skid {

namespace {

std::optional<std::string> nonEmpty(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::string> TypedText::lookedUp(const std::optional<LookedUpKey>& key) {
  // A key press still awaiting its key-down went to a D-Bus input method.
  awaiting_.reset();
  sdlTextDue_ = false;
  if (!key) return std::nullopt;
  if (key->composed) return nonEmpty(key->text);
  awaiting_ = key;
  return std::nullopt;
}

std::optional<std::string> TypedText::keyDown() {
  const std::optional<LookedUpKey> key = std::exchange(awaiting_, std::nullopt);
  sdlTextDue_ = key && key->sdlTypes;
  return key ? nonEmpty(key->text) : std::nullopt;
}

// SDL's text with no key-down before it (a key SDL has no code for) still belongs to the key.
std::optional<std::string> TypedText::sdlText(const std::string& text) {
  const std::optional<LookedUpKey> key = std::exchange(awaiting_, std::nullopt);
  if (key && key->sdlTypes) return nonEmpty(key->text);
  if (std::exchange(sdlTextDue_, false)) return std::nullopt;
  return nonEmpty(text);
}

}  // namespace skid
