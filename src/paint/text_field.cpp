#include "paint/text_field.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/controls.h"
#include "paint/fonts.h"

namespace skid {

namespace {

constexpr int64_t kFrame = 2;       // a sunken two-pixel frame
constexpr int64_t kEditMargin = 1;  // between the frame and the text
constexpr int64_t kMemoMarginX = 2, kMemoMarginY = 1;

Rect insideOf(bool bordered, const Rect& bounds) { return bordered ? bounds.inset(kFrame) : bounds; }

int width(const Control& c, std::string_view text) { return fonts::textWidth(c.style(), text); }

// Where a line of a paragraph ends when it may be `avail` pixels wide: after the last whole word
// that fits, or after the last character that fits when not even one word does (one character at
// least). Measures about the line, never the rest of a long paragraph.
size_t lineEnd(const Control& c, std::string_view text, size_t begin, size_t paragraphEnd, int avail) {
  const std::string_view rest = text.substr(begin, paragraphEnd - begin);
  const size_t fits = fonts::fittingLength(c.style(), rest, avail);
  if (fits == rest.size()) return paragraphEnd;
  if (const size_t space = rest.rfind(' ', fits); space != std::string_view::npos && space > 0) return begin + space;
  size_t end = std::max<size_t>(fits, 1);
  while (end < rest.size() && (static_cast<unsigned char>(rest[end]) & 0xC0) == 0x80) ++end;  // whole characters
  return begin + end;
}

std::vector<MemoLine> wrap(const Memo& memo, int avail) {
  const std::string_view text = memo.text();
  std::vector<MemoLine> lines;
  size_t begin = 0;
  for (;;) {
    const size_t paragraphEnd = std::min(text.find('\n', begin), text.size());
    size_t lineBegin = begin;
    do {
      const size_t end = lineEnd(memo, text, lineBegin, paragraphEnd, avail);
      lines.push_back({lineBegin, end});
      lineBegin = end < paragraphEnd && text[end] == ' ' ? end + 1 : end;  // the space that broke the line
    } while (lineBegin < paragraphEnd);
    if (paragraphEnd == text.size()) return lines;
    begin = paragraphEnd + 1;
  }
}

// Wrapping measures every word of every line; the memo's text rarely changes, so keep the last.
const std::vector<MemoLine>& wrapped(const Memo& memo, int avail) {
  static std::string text;
  static TextStyle style;
  static int width = -1;
  static std::vector<MemoLine> lines;
  if (width != avail || !(style == memo.style()) || text != memo.text()) {
    lines = wrap(memo, avail);
    text = memo.text();
    style = memo.style();
    width = avail;
  }
  return lines;
}

}  // namespace

EditLayout editLayout(const Edit& edit, const Rect& bounds) {
  EditLayout l;
  l.inside = insideOf(edit.bordered(), bounds);
  l.textY = l.inside.y + kEditMargin;
  const std::string_view text = edit.text();
  const int64_t caret = width(edit, text.substr(0, std::min(edit.caret(), text.size())));
  const int64_t room = l.inside.w - 2 * kEditMargin - 1;  // the caret takes a pixel
  l.textX = l.inside.x + kEditMargin - std::max<int64_t>(0, caret - room);
  l.caretX = l.textX + caret;
  return l;
}

int64_t editCaretX(const Edit& edit, const EditLayout& layout, size_t offset) {
  const std::string_view text = edit.text();
  return layout.textX + width(edit, text.substr(0, std::min(offset, text.size())));
}

size_t editOffsetAt(const Edit& edit, const EditLayout& layout, int64_t x) {
  return fonts::offsetAt(edit.style(), edit.text(), int(std::clamp<int64_t>(x - layout.textX, -1, 1 << 20)));
}

MemoLayout memoLayout(const Memo& memo, const Rect& bounds) {
  MemoLayout l;
  l.inside = insideOf(memo.bordered(), bounds);
  l.textX = l.inside.x + kMemoMarginX;
  l.textY = l.inside.y + kMemoMarginY;
  l.lineHeight = fonts::lineHeight(memo.style());
  l.lines = wrapped(memo, int(std::max<int64_t>(1, l.inside.w - 2 * kMemoMarginX)));
  return l;
}

size_t memoLineOf(const MemoLayout& layout, size_t offset) {
  for (size_t i = 0; i < layout.lines.size(); ++i)
    if (offset <= layout.lines[i].end) return i;
  return layout.lines.empty() ? 0 : layout.lines.size() - 1;
}

int64_t memoCaretX(const Memo& memo, const MemoLayout& layout, size_t offset) {
  if (layout.lines.empty()) return layout.textX;
  const MemoLine& line = layout.lines[memoLineOf(layout, offset)];
  const size_t end = std::clamp(offset, line.begin, line.end);
  return layout.textX + width(memo, std::string_view(memo.text()).substr(line.begin, end - line.begin));
}

size_t memoOffsetAt(const Memo& memo, const MemoLayout& layout, int64_t x, int64_t y) {
  if (layout.lines.empty()) return 0;
  const int64_t row = (y - layout.textY) / std::max(1, layout.lineHeight);
  const MemoLine& line = layout.lines[size_t(std::clamp<int64_t>(row, 0, int64_t(layout.lines.size()) - 1))];
  const std::string_view text = std::string_view(memo.text()).substr(line.begin, line.end - line.begin);
  return line.begin + fonts::offsetAt(memo.style(), text, int(std::clamp<int64_t>(x - layout.textX, -1, 1 << 20)));
}

}  // namespace skid
