// High-density screens: the desktop says how many device pixels a pixel of a program should take,
// and the game, which lays out and paints in whole pixels, is shown enlarged by that whole factor,
// as the desktop enlarges any program that does not draw for high density itself. The model and
// the painter work in logical pixels; the real window shows each as an N x N block of device pixels.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "paint/canvas.h"

namespace skid {

// The desktop settings the factor comes from, in the order toolkits consult them.
struct ScaleSettings {
  std::string_view xResources;         // the X resource database (RESOURCE_MANAGER): Xft.dpi
  const char* gdkScale = nullptr;      // the GDK_SCALE variable
  std::optional<float> displayDpi;     // the display's horizontal DPI as SDL reports it
};

// The whole number of device pixels a logical pixel takes along each axis: the first setting
// that holds a usable value decides (96 dpi is 1x), its fraction dropped; at least 1.
int desktopScale(const ScaleSettings& settings);

// Xft.dpi from an X resource database text, when it holds a positive number.
std::optional<double> xftDpi(std::string_view resources);

// Logical pixels to device pixels and back.
struct PixelScale {
  int n = 1;

  int64_t toDevice(int64_t logical) const { return logical * n; }
  Rect toDevice(const Rect& r) const { return {r.x * n, r.y * n, r.w * n, r.h * n}; }
  // The logical pixel a device pixel belongs to, also left of or above the window.
  int64_t toLogical(int64_t device) const { return device >= 0 ? device / n : -((-device + n - 1) / n); }
};

}  // namespace skid
