// The text of scripts and recordings: a line split into words, quoted strings and their escapes,
// and text from scripts and from the game shown on a terminal (one message or print a line, and no
// byte that a terminal would take as a command).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skid {

// Control characters, DEL, C1 controls and bytes that are not UTF-8 become `\n`, `\t`, `\r` or `\xHH`;
// readable text, UTF-8 included, stays as it is.
std::string escapeControls(std::string_view text);

// A string as print shows it and scripts write it: in double quotes, with `\"` and `\\` besides the
// escapes above.
std::string quoted(std::string_view text);

// The inverse of quoted() for the inside of a script's "string": `\n`, `\t`, `\r`, `\xHH`, and a
// backslash before any other character stands for that character. Empty when an `\xHH` is malformed.
std::optional<std::string> unescape(std::string_view inside);

// A script's line split into words; a "quoted string" is one word, kept with its quotes, and `#`
// outside a string starts a comment. Throws std::invalid_argument for an unterminated string.
std::vector<std::string> splitWords(std::string_view line);

// The text of a "quoted string" word. Throws std::invalid_argument when it is not one.
std::string unquote(std::string_view word);

}  // namespace skid
