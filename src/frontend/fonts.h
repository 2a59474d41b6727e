// The game's text: the text styles' faces at their pixel heights, rasterised once per style and
// text and kept for the run (the same text is drawn again every frame).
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

// The reference stays valid until the next call of render().
const TextMask& render(const TextStyle& style, std::string_view text);

int textWidth(const TextStyle& style, std::string_view text);
int lineHeight(const TextStyle& style);

// The byte offset of the character boundary in `text` nearest to x pixels from the text's start.
size_t offsetAt(const TextStyle& style, std::string_view text, int x);

}  // namespace skid::fonts
