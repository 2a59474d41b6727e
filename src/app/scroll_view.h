// A window's automatic scroll bars. While AutoScroll is on and the visible controls reach past the
// client area, a bar along the bottom and/or the right edge lets the player move the view over them;
// the client area that the controls see shrinks by the bars.
#pragma once
#include <cstdint>

namespace skid {

class Window;

// The bars are as thick as the classic desktop draws them.
inline constexpr int32_t kScrollBarThickness = 17;

struct ScrollAxis {
  bool visible = false;
  int32_t range = 0;     // how far the controls reach along this axis
  int32_t page = 0;      // how much of that the client area shows
  int32_t position = 0;  // where the view starts, 0..max()
  int32_t max() const { return visible && range > page ? range - page : 0; }
};

struct ScrollView {
  ScrollAxis horz, vert;
  int32_t clientWidth = 0, clientHeight = 0;  // the area less the bars
};

// Where the view along `axis` stands once it shows the span [start, start + length) of the layout:
// it moves no further than it must, and a span longer than the view shows its start.
int32_t positionShowing(const ScrollAxis& axis, int64_t start, int64_t length);

// The bars for a window whose host gives it `areaWidth` x `areaHeight`, keeping the wanted positions
// where the new ranges allow.
ScrollView layoutScrollView(const Window& window, int32_t areaWidth, int32_t areaHeight, int32_t wantX,
                            int32_t wantY);

}  // namespace skid
