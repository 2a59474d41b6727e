// The named text styles of the game's controls. Sizes are character heights in pixels.
#include <iterator>

#include "playfield/form_data.h"

namespace skid::playfield {

namespace {

constexpr TextStyle style(uint8_t px, bool bold, Color color = colors::Black, Face face = Face::SansSerif,
                          bool italic = false) {
  return {.face = face, .px = px, .bold = bold, .italic = italic, .color = color};
}

// Indexed by Style; the order of the rows is the order of the enumerators.
constexpr TextStyle kStyles[] = {
    style(11, false),                                            // Window
    style(16, true, colors::Red, Face::SansSerif, true),         // RedBoldItalic16
    style(11, true),                                             // Bold11
    style(11, true, colors::White),                              // WhiteBold11
    style(32, true, colors::White),                              // WhiteBold32
    style(32, true, colors::Silver),                             // SilverBold32
    style(32, true),                                             // Bold32
    style(24, true),                                             // Bold24
    style(19, true),                                             // Bold19
    style(19, false),                                            // Regular19
    style(24, false),                                            // Regular24
    style(13, true, colors::Navy),                               // NavyBold13
    style(32, false),                                            // Regular32
    style(96, true, colors::Silver, Face::Arial),                // ArialSilverBold96
    style(16, true),                                             // Bold16
    style(16, false),                                            // Regular16
    style(16, false, colors::Black, Face::MVBoli),               // MVBoli16
    style(13, true),                                             // Bold13
};
static_assert(std::size(kStyles) == size_t(Style::Count), "one text style per Style enumerator");

}  // namespace

const TextStyle& textStyle(Style s) { return kStyles[size_t(s)]; }

}  // namespace skid::playfield
