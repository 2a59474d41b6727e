// How each kind of control looks: the classic desktop of the game's day. Each function paints one
// control into a canvas already clipped to what the control may paint.
#pragma once
#include <string_view>

#include "app/controls.h"
#include "paint/canvas.h"
#include "paint/range_geometry.h"

namespace skid::looks {

// Bevels, from the outside in (see Canvas::bevel).
constexpr std::string_view kRaisedPanel = "WG";
constexpr std::string_view kPushButton = "WKLG";
constexpr std::string_view kScrollPart = "LKWG";
constexpr std::string_view kSunkenField = "GWKL";

// A line of text, centred vertically in r and horizontally unless `left`; disabled text is etched.
void caption(const Canvas& c, const TextStyle& style, std::string_view text, const Rect& r, bool left = false,
             bool enabled = true);

// The dotted frame of the focused control: every other pixel black, the rest left as it was.
void focusFrame(const Canvas& c, const Rect& r);

void panel(const Canvas& c, const Panel& p, const Rect& r);
void button(const Canvas& c, const Button& b, const Rect& r, bool focused);
void checkBox(const Canvas& c, const CheckBox& box, const Rect& r, Color background, bool focused);
void radioButton(const Canvas& c, const RadioButton& radio, const Rect& r, Color background, bool focused);
void label(const Canvas& c, const Label& l, const Rect& r);
void image(const Canvas& c, const Image& img, const Rect& r);

void edit(const Canvas& c, const Edit& e, const Rect& r, bool focused);
void memo(const Canvas& c, const Memo& m, const Rect& r, bool focused);

void trackBar(const Canvas& c, const TrackBar& bar, const Rect& r, Color background, bool focused);
void scrollBar(const Canvas& c, const ScrollBar& bar, const Rect& r, bool focused);
// The parts of any scroll bar, the window's automatic ones included.
void scrollBarParts(const Canvas& c, const ScrollBarGeometry& g);

}  // namespace skid::looks
