// Keys by name, as scripts and recordings write them: "Insert", "ctrl+Insert", "shift+Tab", "A".
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skid {

// The key code plus modifier flags that `spec` names; empty for a name no key has.
std::optional<int32_t> keyNamed(std::string_view spec);

// The name of a key code plus modifier flags; empty for a code no name stands for.
std::optional<std::string> nameOfKey(int32_t keyWithFlags);

}  // namespace skid
