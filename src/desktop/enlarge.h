// A picture shown enlarged on a high-density screen: each logical pixel an N x N block of device
// pixels, copied (nearest neighbour), so that the enlarged picture stays as sharp as the original.
// Pieces are enlarged as they are painted, so that no enlarged copy of a whole window is ever held.
#pragma once
#include <cstddef>
#include <cstdint>

#include "desktop/desktop_scale.h"
#include "paint/canvas.h"

namespace skid {

// The logical pixels the device pixels `device` belong to: every block they touch, whole.
Rect logicalUnder(PixelScale scale, const Rect& device);

// Writes the device pixels `device` (a rectangle within the enlarged picture) into `out`: device.h
// rows of device.w pixels, `outStride` pixels from one row's start to the next. `pixels` holds the
// logicalUnder(device) pixels from its top-left one on, rows `stride` pixels apart.
void enlarge(const uint32_t* pixels, size_t stride, PixelScale scale, const Rect& device, uint32_t* out,
             size_t outStride);

}  // namespace skid
