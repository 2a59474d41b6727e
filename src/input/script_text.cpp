/*
 * Shows script and game text safely on a terminal and reads script lines back. escaped() walks a
 * text, keeping each well-formed printable UTF-8 sequence that printableLength() accepts and
 * turning every other byte into an escape. quoted() adds quotes plus `\"` and `\\`, which
 * unescape() undoes. splitWords() keeps a quoted word raw, escapes and quotes included, so that
 * unquote() can later check its quotes and decode it.
 */
#include "input/script_text.h"

#include <cctype>
#include <cstdint>
#include <stdexcept>

namespace skid {

namespace {

// Whether s[i] exists and lies in [lo, hi]; the default range takes any continuation byte, and
// narrower ranges reject overlong or out-of-range forms.
bool continuation(std::string_view s, size_t i, uint8_t lo = 0x80, uint8_t hi = 0xBF) {
  return i < s.size() && uint8_t(s[i]) >= lo && uint8_t(s[i]) <= hi;
}

// The length of the well-formed UTF-8 sequence at s[i] that prints as text, or 0 for a byte to escape.
size_t printableLength(std::string_view s, size_t i) {
  const uint8_t b = uint8_t(s[i]);
  // Printable ASCII only: bytes below 0x20 and DEL (0x7F) fall through to be escaped.
  if (b >= 0x20 && b < 0x7F) return 1;
  if (b >= 0xC2 && b <= 0xDF) {
    // U+0080..U+009F are the C1 controls, CSI among them.
    if (b == 0xC2 && continuation(s, i + 1, 0x80, 0x9F)) return 0;
    return continuation(s, i + 1) ? 2 : 0;
  }
  if (b >= 0xE0 && b <= 0xEF) {
    const uint8_t lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;  // no overlong forms, no surrogates
    return continuation(s, i + 1, lo, hi) && continuation(s, i + 2) ? 3 : 0;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    // After F0 the second byte must be at least 0x90 (no overlong form); after F4 it is at most
    // 0x8F, which keeps code points at or below U+10FFFF.
    const uint8_t lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
    return continuation(s, i + 1, lo, hi) && continuation(s, i + 2) && continuation(s, i + 3) ? 4 : 0;
  }
  // 0x80..0xC1 and 0xF5..0xFF never start a sequence.
  return 0;
}

void appendEscaped(std::string& out, uint8_t b) {
  switch (b) {
    case '\n': out += "\\n"; return;
    case '\t': out += "\\t"; return;
    case '\r': out += "\\r"; return;
    default: break;
  }
  // Lowercase hex: byte 0x7F becomes `\x7f`.
  static const char hex[] = "0123456789abcdef";
  out += "\\x";
  out += hex[b >> 4];
  out += hex[b & 15];
}

int hexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Inside quotes a quote or backslash of the text is escaped too, so the escapes stay readable.
std::string escaped(std::string_view text, bool inQuotes) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t n = printableLength(text, i);
    if (n == 0) {
      // Only the one byte is escaped and the scan goes on at the next, so each stray continuation
      // byte of a broken sequence is escaped on its own.
      appendEscaped(out, uint8_t(text[i++]));
      continue;
    }
    if (inQuotes && (text[i] == '"' || text[i] == '\\')) out += '\\';
    out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

std::string escapeControls(std::string_view text) { return escaped(text, false); }

std::string quoted(std::string_view text) {
  std::string out = "\"";
  out += escaped(text, true);
  return out += '"';
}

std::optional<std::string> unescape(std::string_view inside) {
  std::string out;
  for (size_t i = 0; i < inside.size(); ++i) {
    // A backslash at the very end stays as a plain backslash.
    if (inside[i] != '\\' || i + 1 == inside.size()) {
      out += inside[i];
      continue;
    }
    switch (inside[++i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'x': {
        const int hi = i + 1 < inside.size() ? hexDigit(inside[i + 1]) : -1;
        const int lo = i + 2 < inside.size() ? hexDigit(inside[i + 2]) : -1;
        // Exactly two hex digits are needed: `\x4` at the end, or `\x4g`, fails.
        if (hi < 0 || lo < 0) return std::nullopt;
        out += char(hi * 16 + lo);
        i += 2;
        break;
      }
      // Any other escaped character stands for itself, so `\"` gives `"` and `\\` gives `\`.
      default: out += inside[i];
    }
  }
  return out;
}

std::vector<std::string> splitWords(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) { ++i; continue; }
    // `#` only starts a comment where a word would begin; inside an unquoted word such as a#b it
    // is part of the word.
    if (line[i] == '#') break;
    std::string w;
    if (line[i] == '"') {
      w += line[i++];
      bool closed = false;
      while (i < line.size()) {
        // A backslash and the character after it are copied together, so `\"` does not close the
        // string.
        if (line[i] == '\\' && i + 1 < line.size()) { w += line[i]; w += line[i + 1]; i += 2; continue; }
        w += line[i];
        if (line[i++] == '"') { closed = true; break; }
      }
      if (!closed) throw std::invalid_argument("unterminated string");
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
    }
    words.push_back(w);
  }
  return words;
}

std::string unquote(std::string_view word) {
  const std::string shown(word);
  // A lone `"` is shorter than two characters, so it is rejected rather than read as an empty
  // string.
  if (word.size() < 2 || word.front() != '"' || word.back() != '"')
    throw std::invalid_argument("expected a \"string\", got " + shown);
  std::optional<std::string> text = unescape(word.substr(1, word.size() - 2));
  if (!text) throw std::invalid_argument("bad \\x escape in " + shown);
  return *text;
}

}  // namespace skid
