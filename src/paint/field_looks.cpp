// Index: the text field (one line, selection, caret); the memo (wrapped lines, caret).
#include <algorithm>
#include <string_view>

#include "paint/fonts.h"
#include "paint/looks.h"
#include "paint/text_field.h"

namespace skid::looks {

namespace {

void frameAndInside(const Canvas& c, const Rect& r, const Rect& inside, bool bordered, Color color) {
  c.fill(inside, pixelOf(color));
  if (bordered) c.bevel(r, kSunkenField);
}

void caret(const Canvas& c, int64_t x, int64_t y, int height) { c.fill({x, y, 1, height}, shade('B')); }

// A text field's text, placed at x as one line: a field may hold far more than it shows, and its
// text changes at every key, so only the characters within the clip are drawn, and none are kept.
void shownText(const Canvas& c, const TextStyle& style, std::string_view text, int64_t x, int64_t y, uint32_t ink) {
  constexpr int64_t kFar = int64_t(1) << 28;  // beyond any line, yet room to reach further
  const auto along = [&](int64_t px) { return int(std::clamp<int64_t>(px - x, -kFar, kFar)); };
  const fonts::TextPart part = fonts::renderPart(style, text, along(c.clip().x), along(c.clip().right()));
  c.text(part.mask, x + part.x, y, ink);
}

}  // namespace

void edit(const Canvas& c, const Edit& e, const Rect& r, bool focused) {
  const EditLayout l = editLayout(e, r);
  frameAndInside(c, r, l.inside, e.bordered(), e.color());
  Canvas inside = c.within(l.inside);
  const std::string_view text = e.text();
  const uint32_t ink = pixelOf(e.style().color);
  if (!text.empty()) shownText(inside, e.style(), text, l.textX, l.textY, ink);
  if (!focused) return;
  const size_t from = std::min({e.caret(), e.anchor(), text.size()});
  const size_t to = std::min(std::max(e.caret(), e.anchor()), text.size());
  const int height = fonts::lineHeight(e.style());
  if (from < to) {
    const int64_t x0 = editCaretX(e, l, from), x1 = editCaretX(e, l, to);
    inside.fill({x0, l.textY, x1 - x0, height}, shade('N'));
    shownText(inside, e.style(), text.substr(from, to - from), x0, l.textY, shade('W'));
  }
  caret(inside, l.caretX, l.textY, height);
}

void memo(const Canvas& c, const Memo& m, const Rect& r, bool focused) {
  const MemoLayout l = memoLayout(m, r);
  frameAndInside(c, r, l.inside, m.bordered(), m.color());
  Canvas inside = c.within(l.inside);
  const std::string_view text = m.text();
  const uint32_t ink = pixelOf(m.style().color);
  int64_t y = l.textY;
  for (const MemoLine& line : l.lines) {
    if (y >= l.inside.bottom()) break;
    if (line.end > line.begin) inside.text(fonts::render(m.style(), text.substr(line.begin, line.end - line.begin)), l.textX, y, ink);
    y += l.lineHeight;
  }
  if (focused) {
    const size_t offset = std::min(m.caret(), text.size());
    caret(inside, memoCaretX(m, l, offset), l.textY + int64_t(memoLineOf(l, offset)) * l.lineHeight, l.lineHeight);
  }
}

}  // namespace skid::looks
