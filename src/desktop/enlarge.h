// A picture shown enlarged on a high-density screen: each logical pixel an N x N block of device
// pixels, copied (nearest neighbour), so that the enlarged picture stays as sharp as the original.
#pragma once
#include <cstddef>
#include <cstdint>

#include "desktop/desktop_scale.h"
#include "files/pixmap.h"
#include "paint/canvas.h"

namespace skid {

// Writes the device pixels `device` (a rectangle within the enlarged picture) into `out`: device.h
// rows of device.w pixels, `stride` pixels from one row's start to the next.
void enlarge(const Pixmap& picture, PixelScale scale, const Rect& device, uint32_t* out, size_t stride);

}  // namespace skid
