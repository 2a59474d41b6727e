#include "desktop/enlarge.h"

#include <algorithm>
#include <cstring>

namespace skid {

Rect logicalUnder(PixelScale scale, const Rect& device) {
  const int64_t x = scale.toLogical(device.x), y = scale.toLogical(device.y);
  return {x, y, scale.toLogical(device.right() - 1) + 1 - x, scale.toLogical(device.bottom() - 1) + 1 - y};
}

void enlarge(const uint32_t* pixels, size_t stride, PixelScale scale, const Rect& device, uint32_t* out,
             size_t outStride) {
  const Rect logical = logicalUnder(scale, device);
  const uint32_t* previousSource = nullptr;
  const uint32_t* previousRow = nullptr;
  for (int64_t y = 0; y < device.h; ++y, out += outStride) {
    const uint32_t* source = pixels + size_t(scale.toLogical(device.y + y) - logical.y) * stride;
    if (source == previousSource) {  // the next device row of the same logical row
      std::memcpy(out, previousRow, size_t(device.w) * sizeof(uint32_t));
      continue;
    }
    // Runs of n equal pixels; the first and last run may be cut by the rectangle's edges.
    for (int64_t x = 0; x < device.w;) {
      const int64_t column = scale.toLogical(device.x + x);
      const int64_t runEnd = std::min(device.w, scale.toDevice(column + 1) - device.x);
      std::fill(out + x, out + runEnd, source[column - logical.x]);
      x = runEnd;
    }
    previousSource = source;
    previousRow = out;
  }
}

}  // namespace skid
