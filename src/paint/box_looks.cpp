// Index: captions and the focus frame; panels and buttons; check boxes and radio buttons; labels and sprites.
#include <iterator>

#include "paint/fonts.h"
#include "paint/looks.h"
#include "playfield/pictures.h"

namespace skid::looks {

namespace {

constexpr int64_t kBoxSize = 13;  // the check box's square; the radio button's circle fits it
constexpr int64_t kBoxTextGap = 4;
constexpr int64_t kButtonFocusInset = 4;  // inside the two-pixel bevel, two face pixels clear of it

const char* const kCheckMark[] = {
    "......B",
    ".....BB",
    "B...BBB",
    "BB.BBB.",
    "BBBBB..",
    ".BBB...",
    "..B....",
};

// The circle's rim: shadow and dark above, highlight and light below; its inside is painted
// separately ('i') so that a disabled button can show the face colour there.
const char* const kRadioRim[] = {
    "....GGGG....",
    "..GGKKKKGG..",
    ".GKK....KKW.",
    ".GK......LW.",
    "GK........LW",
    "GK........LW",
    "GK........LW",
    "GK........LW",
    ".GK......LW.",
    ".GLL....LLW.",
    "..WWLLLLWW..",
    "....WWWW....",
};

// Which pixels of the circle lie inside the rim, row by row: first column and count.
constexpr int kRadioInside[][2] = {{0, 0}, {0, 0}, {4, 4}, {3, 6}, {2, 8}, {2, 8}, {2, 8}, {2, 8}, {3, 6}, {4, 4}, {0, 0}, {0, 0}};

const char* const kRadioDot[] = {".BB.", "BBBB", "BBBB", ".BB."};

void etched(const Canvas& c, const fonts::TextMask& m, int64_t x, int64_t y) {
  c.text(m, x + 1, y + 1, shade('W'));
  c.text(m, x, y, shade('G'));
}

// The caption beside a check box or radio button; the focus frame hugs the text, not the box, and
// stays inside the control, so that a caption taller than its box (19-px text on a 17-px radio
// button) still shows the frame's four sides.
void boxCaption(const Canvas& c, const Control& box, const Rect& r, bool focused) {
  const Rect room{r.x + kBoxSize + kBoxTextGap, r.y, r.w - kBoxSize - kBoxTextGap, r.h};
  caption(c, box.style(), box.text(), room, true, box.enabled());
  if (!focused) return;
  const int64_t w = fonts::textWidth(box.style(), box.text()), h = fonts::lineHeight(box.style());
  focusFrame(c, Rect{room.x, room.y + (room.h - h) / 2, w, h}.inset(-1).intersect(r));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Captions and the focus frame

void caption(const Canvas& c, const TextStyle& style, std::string_view text, const Rect& r, bool left, bool enabled) {
  if (text.empty()) return;
  const fonts::TextMask& m = fonts::render(style, text);
  const int64_t x = left ? r.x : r.x + (r.w - m.width) / 2;
  const int64_t y = r.y + (r.h - m.height) / 2;
  if (enabled) c.text(m, x, y, pixelOf(style.color));
  else etched(c, m, x, y);
}

void focusFrame(const Canvas& c, const Rect& r) {
  const uint32_t ink = shade('B');
  const auto dot = [&](int64_t x, int64_t y) {
    if ((x - r.x + y - r.y) % 2 == 0) c.fill({x, y, 1, 1}, ink);
  };
  // Only the part inside the clip is walked, so a frame around a far-reaching control stays cheap.
  const Rect seen = r.intersect(c.clip());
  for (int64_t x = seen.x; x < seen.right(); ++x) {
    dot(x, r.y);
    dot(x, r.bottom() - 1);
  }
  for (int64_t y = seen.y; y < seen.bottom(); ++y) {
    dot(r.x, y);
    dot(r.right() - 1, y);
  }
}

// ---------------------------------------------------------------------------------------------
// Panels and buttons

void panel(const Canvas& c, const Panel& p, const Rect& r) {
  c.fill(r, pixelOf(p.color()));
  c.bevel(r, kRaisedPanel);
  caption(c.within(r.inset(1)), p.style(), p.text(), r.inset(1), p.captionLeft());
}

void button(const Canvas& c, const Button& b, const Rect& r, bool focused) {
  c.fill(r, shade('F'));
  c.bevel(r, kPushButton);
  caption(c.within(r.inset(2)), b.style(), b.text(), r, false, b.enabled());
  if (focused) focusFrame(c, r.inset(kButtonFocusInset));
}

// ---------------------------------------------------------------------------------------------
// Check boxes and radio buttons

void checkBox(const Canvas& c, const CheckBox& box, const Rect& r, Color background, bool focused) {
  c.fill(r, pixelOf(background));
  const Rect square{r.x, r.y + (r.h - kBoxSize) / 2, kBoxSize, kBoxSize};
  c.fill(square.inset(2), box.enabled() ? shade('W') : shade('F'));
  c.bevel(square, kSunkenField);
  if (box.checked()) c.art(kCheckMark, int(std::size(kCheckMark)), square.x + 3, square.y + 3, box.enabled() ? 0 : 'G');
  boxCaption(c, box, r, focused);
}

void radioButton(const Canvas& c, const RadioButton& radio, const Rect& r, Color background, bool focused) {
  c.fill(r, pixelOf(background));
  const int64_t x = r.x, y = r.y + (r.h - kBoxSize) / 2;
  const uint32_t inside = radio.enabled() ? shade('W') : shade('F');
  for (int row = 0; row < int(std::size(kRadioInside)); ++row)
    c.fill({x + kRadioInside[row][0], y + row, kRadioInside[row][1], 1}, inside);
  c.art(kRadioRim, int(std::size(kRadioRim)), x, y);
  if (radio.checked()) c.art(kRadioDot, int(std::size(kRadioDot)), x + 4, y + 4, radio.enabled() ? 0 : 'G');
  boxCaption(c, radio, r, focused);
}

// ---------------------------------------------------------------------------------------------
// Labels and sprites

void label(const Canvas& c, const Label& l, const Rect& r) {
  if (!l.transparent()) c.fill(r, pixelOf(l.color()));
  if (!l.text().empty()) c.text(fonts::render(l.style(), l.text()), r.x, r.y, pixelOf(l.style().color));
}

void image(const Canvas& c, const Image& img, const Rect& r) {
  const Pixmap& picture = img.loaded() ? *img.loaded() : playfield::builtinPicture(img.picture(), img.frame());
  c.within(r).picture(picture, r.x, r.y);
}

}  // namespace skid::looks
