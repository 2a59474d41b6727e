// Reads properties by name, for the script runner, the browser page's test hook and tests only; the
// game itself reaches its controls through bound pointers.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace skid {

class App;
class Control;
class Window;

using PropertyValue = std::variant<int64_t, bool, std::string>;

// Empty when the kind has no such property.
std::optional<PropertyValue> controlProperty(const Control& c, std::string_view prop);
std::optional<PropertyValue> windowProperty(const Window& w, std::string_view prop);

// What a reference names besides controls and windows: the five counters and app.running. Empty for
// any other reference.
std::optional<PropertyValue> gameValue(const App& app, std::string_view ref);

// app.time as print shows it: milliseconds, whole when they are, else with the decimals they need
// (15.625).
std::string timeText(int64_t us);

// How print shows a value: integers plain, booleans true/false, strings in double quotes.
std::string formatValue(const PropertyValue& v);

}  // namespace skid
