// Text from scripts and from the game shown on a terminal: one message or print a line, and no byte
// that a terminal would take as a command.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace skid::sim {

// Control characters, DEL, C1 controls and bytes that are not UTF-8 become `\n`, `\t`, `\r` or `\xHH`;
// readable text, UTF-8 included, stays as it is.
std::string escapeControls(std::string_view text);

// A string as print shows it and scripts write it: in double quotes, with `\"` and `\\` besides the
// escapes above.
std::string quoted(std::string_view text);

// The inverse of quoted() for the inside of a script's "string": `\n`, `\t`, `\r`, `\xHH`, and a
// backslash before any other character stands for that character. Empty when an `\xHH` is malformed.
std::optional<std::string> unescape(std::string_view inside);

}  // namespace skid::sim
