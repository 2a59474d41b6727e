// The game's text: the text styles' faces at their pixel heights, rasterised per style and text.
// Captions and labels are kept for the next repaint (the same text is drawn again every frame);
// what the player types is drawn by the part that shows and never kept.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/types.h"

namespace skid::fonts {

// One line of text as coverage, 0 to 255 per pixel; the painter tints it with the text's colour.
// Its height is the face's line height; its width is textWidth() of the same text.
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
};

// Every caption and label of every screen takes some 50 KB: only texts that changed age out (a
// race's clock adds one a second), so a long session stays within this.
constexpr size_t kKeptTextBudget = size_t(1) << 20;

// A kept text. The reference stays valid until the next call of render().
const TextMask& render(const TextStyle& style, std::string_view text);
// What the kept texts take, in bytes: within kKeptTextBudget but for one text larger than that.
size_t keptBytes();

// The part of a line that reaches into pixels [left, right) of the whole line as render() draws
// it, rendered without being kept; its mask lies at `x` within the whole line. A text field's
// text may be far longer than the field, and it changes at every key.
struct TextPart {
  TextMask mask;
  int x = 0;
};
TextPart renderPart(const TextStyle& style, std::string_view text, int left, int right);

// Widths are kept too, within a budget: every repaint measures every label it shows.
int textWidth(const TextStyle& style, std::string_view text);
int lineHeight(const TextStyle& style);

// The byte offset of the character boundary in `text` nearest to x pixels from the text's start
// (of equally near ones, the first).
size_t offsetAt(const TextStyle& style, std::string_view text, int x);
// The byte length of the longest run of whole characters at the start of `text` that is at most
// `width` pixels wide.
size_t fittingLength(const TextStyle& style, std::string_view text, int width);

}  // namespace skid::fonts
