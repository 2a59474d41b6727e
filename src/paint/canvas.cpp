#include "paint/canvas.h"

#include "paint/fonts.h"

namespace skid {

namespace {

uint32_t blend(uint32_t dst, uint32_t src, uint32_t a) {
  const uint32_t na = 255 - a;
  const uint32_t rb = ((src & 0xFF00FF) * a + (dst & 0xFF00FF) * na + 0x800080) >> 8 & 0xFF00FF;
  const uint32_t g = ((src & 0x00FF00) * a + (dst & 0x00FF00) * na + 0x008000) >> 8 & 0x00FF00;
  return 0xFF000000u | rb | g;
}

// Not 0 for an alpha of 1 to 254: a pixel neither opaque nor clear. Arithmetic rather than a
// comparison, so that a loop can gather it over a row in vector instructions.
uint32_t partlyClear(uint32_t a) { return (a + 1) & 0xFE; }

}  // namespace

uint32_t pixelOf(Color c) {
  if (c == colors::None) c = colors::Grey;
  return 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

uint32_t shade(char letter) {
  switch (letter) {
    case 'W': return 0xFFFFFFFFu;
    case 'L':
    case 'F': return pixelOf(colors::BtnFace);
    case 'G': return 0xFF808080u;
    case 'K': return 0xFF404040u;
    case 'B': return 0xFF000000u;
    case 'N': return 0xFF000080u;
    default: return 0;
  }
}

Canvas::Canvas(Pixmap& target, int64_t originX, int64_t originY)
    : target_(&target), originX_(originX), originY_(originY), clip_{-originX, -originY, target.width, target.height} {}

Canvas Canvas::within(const Rect& r) const {
  Canvas c = *this;
  c.clip_ = clip_.intersect(r);
  return c;
}

void Canvas::fill(const Rect& r, uint32_t pixel) const {
  const Rect a = clip_.intersect(r);
  if (a.empty()) return;
  for (int64_t y = a.y; y < a.bottom(); ++y) std::fill_n(at(a.x, y), a.w, pixel);
}

void Canvas::bevel(const Rect& r, std::string_view rings) const {
  Rect ring = r;
  for (size_t i = 0; i + 1 < rings.size() && !ring.empty(); i += 2, ring = ring.inset(1)) {
    const uint32_t topLeft = shade(rings[i]), bottomRight = shade(rings[i + 1]);
    fill({ring.x, ring.y, ring.w - 1, 1}, topLeft);
    fill({ring.x, ring.y, 1, ring.h - 1}, topLeft);
    fill({ring.x, ring.bottom() - 1, ring.w, 1}, bottomRight);
    fill({ring.right() - 1, ring.y, 1, ring.h}, bottomRight);
  }
}

void Canvas::art(const char* const* rows, int count, int64_t x, int64_t y, char ink) const {
  for (int j = 0; j < count; ++j) {
    const int64_t py = y + j;
    if (py < clip_.y || py >= clip_.bottom()) continue;
    for (int i = 0; rows[j][i]; ++i) {
      const int64_t px = x + i;
      const uint32_t p = shade(rows[j][i]) && ink ? shade(ink) : shade(rows[j][i]);
      if (p && px >= clip_.x && px < clip_.right()) *at(px, py) = p;
    }
  }
}

void Canvas::checker(const Rect& r, uint32_t a, uint32_t b) const {
  const Rect c = clip_.intersect(r);
  if (c.empty()) return;
  for (int64_t y = c.y; y < c.bottom(); ++y) {
    uint32_t* p = at(c.x, y);
    for (int64_t x = c.x; x < c.right(); ++x) *p++ = ((x + y) & 1) ? b : a;
  }
}

// Most pictures are icons, each pixel of them opaque or clear. A row takes those without a branch a
// pixel, which the compiler makes vector instructions of; only a row that holds partly clear pixels
// is gone over again to blend them, where the first pass left what lies beneath.
void Canvas::picture(const Pixmap& p, int64_t x, int64_t y) const {
  const Rect c = clip_.intersect({x, y, p.width, p.height});
  if (c.empty()) return;
  for (int64_t py = c.y; py < c.bottom(); ++py) {
    const uint32_t* src = p.pixels.data() + (py - y) * p.width + (c.x - x);
    uint32_t* dst = at(c.x, py);
    uint32_t partial = 0;
    for (int64_t i = 0; i < c.w; ++i) {
      const uint32_t s = src[i], a = s >> 24;
      const uint32_t opaque = a == 255 ? ~0u : 0u;
      dst[i] = (s & opaque) | (dst[i] & ~opaque);
      partial |= partlyClear(a);
    }
    if (partial == 0) continue;
    for (int64_t i = 0; i < c.w; ++i)
      if (const uint32_t s = src[i], a = s >> 24; partlyClear(a)) dst[i] = blend(dst[i], s, a);
  }
}

void Canvas::text(const fonts::TextMask& m, int64_t x, int64_t y, uint32_t pixel) const {
  const Rect c = clip_.intersect({x, y, m.width, m.height});
  if (c.empty()) return;
  for (int64_t py = c.y; py < c.bottom(); ++py) {
    const uint8_t* src = m.alpha.data() + (py - y) * m.width + (c.x - x);
    uint32_t* dst = at(c.x, py);
    for (int64_t i = 0; i < c.w; ++i) {
      const uint32_t a = src[i];
      if (a == 255) dst[i] = pixel;
      else if (a) dst[i] = blend(dst[i], pixel, a);
    }
  }
}

}  // namespace skid
