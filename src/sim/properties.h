// Reads properties by name, for the script runner and tests only; the game itself reaches its
// controls through bound pointers.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace skid {
class Control;
class Window;
}  // namespace skid

namespace skid::sim {

using Value = std::variant<int64_t, bool, std::string>;

// Empty when the kind has no such property.
std::optional<Value> controlProperty(const Control& c, std::string_view prop);
std::optional<Value> windowProperty(const Window& w, std::string_view prop);

// How print shows a value: integers plain, booleans true/false, strings in double quotes.
std::string formatValue(const Value& v);

}  // namespace skid::sim
