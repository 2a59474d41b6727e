// The frame the classic desktop draws around a window of each border style. A stored outer size
// holds it besides the client area.
#pragma once
#include <cstdint>

#include "app/types.h"

namespace skid {

struct FrameMetrics {
  int32_t border;   // on each side and below the client area
  int32_t caption;  // the caption bar above it
};

constexpr FrameMetrics classicFrame(BorderStyle style) {
  constexpr FrameMetrics kFrames[] = {
      {0, 0},   // None
      {3, 18},  // Single: a fixed frame
      {4, 18},  // Sizeable: a sizing frame
      {3, 18},  // Dialog
      {3, 14},  // ToolWindow: a small caption
      {4, 14},  // SizeToolWin
  };
  return kFrames[static_cast<int>(style)];
}

}  // namespace skid
