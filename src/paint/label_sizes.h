// A label sizes itself to its text; an empty caption keeps the size of a space. Measuring looks the
// text up among the fonts' kept widths, which every frame would otherwise do for every label it
// shows: a label is measured again only once it is marked changed (Control::changed()).
#pragma once
#include <cstdint>
#include <vector>

#include "paint/canvas.h"

namespace skid {

class Control;

// The sizes of one window's labels, under their form indexes.
class LabelSizes {
 public:
  // Where `label` lies with its top-left corner at (x, y).
  Rect boundsOf(const Control& label, int64_t x, int64_t y);

 private:
  struct Size {
    uint64_t measured = 0;  // the label's changed() when measured; a control's is never 0
    int64_t width = 0, height = 0;
  };
  std::vector<Size> sizes_;
};

}  // namespace skid
