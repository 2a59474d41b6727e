// Where the text of a text field and of the memo lies: the frame and margins, the sideways scroll
// that keeps a text field's caret in view, the memo's word-wrapped lines. The painter and the mouse
// share these, so a click lands on the character it shows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "paint/canvas.h"

namespace skid {

class Edit;
class Memo;

struct EditLayout {
  Rect inside;     // within the frame
  int64_t textX;   // where the first character starts, scrolled left to keep the caret inside
  int64_t textY;
  int64_t caretX;  // where the caret stands, measured on the way
};

EditLayout editLayout(const Edit& edit, const Rect& bounds);
// The x of the character boundary at byte `offset`.
int64_t editCaretX(const Edit& edit, const EditLayout& layout, size_t offset);
size_t editOffsetAt(const Edit& edit, const EditLayout& layout, int64_t x);

struct MemoLine {
  size_t begin, end;  // bytes of the memo's text shown on this line (no line break)
};

struct MemoLayout {
  Rect inside;
  int64_t textX, textY;
  int lineHeight;
  std::vector<MemoLine> lines;  // the text wrapped at word boundaries to the memo's width
};

MemoLayout memoLayout(const Memo& memo, const Rect& bounds);
// The line that holds byte `offset`, and the x of that boundary.
size_t memoLineOf(const MemoLayout& layout, size_t offset);
int64_t memoCaretX(const Memo& memo, const MemoLayout& layout, size_t offset);
size_t memoOffsetAt(const Memo& memo, const MemoLayout& layout, int64_t x, int64_t y);

}  // namespace skid
