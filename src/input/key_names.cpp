/*
 * Reads and writes key names such as "ctrl+shift+A" as app/keys.h codes with modifier flags.
 * keyNamed parses and nameOfKey prints. nameOfKey writes modifiers in ctrl, shift, alt order and
 * uses the first table name of a code, and keyNamed reads that form back. Modifier names are
 * matched case-insensitively; named keys must match their case exactly.
 */
#include "input/key_names.h"

#include <cctype>

#include "app/keys.h"

namespace skid {

namespace {

struct NamedKey {
  const char* name;
  int32_t code;
};

// The first name of a code is the one recordings write.
constexpr NamedKey kNamed[] = {
    {"Insert", keys::Insert}, {"Delete", keys::Delete}, {"Return", keys::Return}, {"Enter", keys::Return},
    {"Backspace", keys::Back}, {"Tab", keys::Tab},      {"Escape", keys::Escape}, {"Space", keys::Space},
    {"Left", keys::Left},     {"Right", keys::Right},   {"Up", keys::Up},         {"Down", keys::Down},
    {"Home", keys::Home},     {"End", keys::End}};

constexpr NamedKey kModifiers[] = {{"ctrl", keys::Ctrl}, {"shift", keys::Shift}, {"alt", keys::Alt}};

std::optional<int32_t> plainKeyNamed(std::string_view name) {
  for (const NamedKey& k : kNamed)
    if (name == k.name) return k.code;
  // A single letter or digit stands for itself, raised to upper case: "a" gives 'A'.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return int32_t(std::toupper(static_cast<unsigned char>(name[0])));
  return std::nullopt;
}

}  // namespace

std::optional<int32_t> keyNamed(std::string_view spec) {
  int32_t flags = 0;
  // Modifiers come first, each followed by '+'; a key of its own may be the character '+'-free rest.
  for (size_t plus = spec.find('+'); plus != std::string_view::npos && plus + 1 < spec.size(); plus = spec.find('+')) {
    std::string mod(spec.substr(0, plus));
    for (char& ch : mod) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    int32_t flag = 0;
    for (const NamedKey& m : kModifiers)
      if (mod == m.name) flag = m.code;
    // An unknown modifier rejects the whole name rather than being ignored.
    if (!flag) return std::nullopt;
    flags |= flag;
    spec.remove_prefix(plus + 1);
  }
  const std::optional<int32_t> key = plainKeyNamed(spec);
  if (!key) return std::nullopt;
  return *key | flags;
}

std::optional<std::string> nameOfKey(int32_t keyWithFlags) {
  std::string name;
  for (const NamedKey& m : kModifiers)
    if (keyWithFlags & m.code) name += std::string(m.name) + "+";
  const int32_t key = keyWithFlags & ~(keys::Ctrl | keys::Shift | keys::Alt);
  for (const NamedKey& k : kNamed)
    if (key == k.code) return name + k.name;
  // Only letters and digits are written bare. Any other code with no table name gives nullopt.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return name + char(key);
  return std::nullopt;
}

}  // namespace skid
