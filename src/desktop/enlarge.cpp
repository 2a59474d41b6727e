#include "desktop/enlarge.h"

#include <algorithm>
#include <cstring>

namespace skid {

void enlarge(const Pixmap& picture, PixelScale scale, const Rect& device, uint32_t* out, size_t stride) {
  const uint32_t* previousSource = nullptr;
  const uint32_t* previousRow = nullptr;
  for (int64_t y = 0; y < device.h; ++y, out += stride) {
    const uint32_t* source = picture.pixels.data() + scale.toLogical(device.y + y) * picture.width;
    if (source == previousSource) {  // the next device row of the same logical row
      std::memcpy(out, previousRow, size_t(device.w) * sizeof(uint32_t));
      continue;
    }
    // Runs of n equal pixels; the first and last run may be cut by the rectangle's edges.
    for (int64_t x = 0; x < device.w;) {
      const int64_t logical = scale.toLogical(device.x + x);
      const int64_t runEnd = std::min(device.w, scale.toDevice(logical + 1) - device.x);
      std::fill(out + x, out + runEnd, source[logical]);
      x = runEnd;
    }
    previousSource = source;
    previousRow = out;
  }
}

}  // namespace skid
