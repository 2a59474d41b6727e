#include "desktop/desktop_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace skid {

namespace {

constexpr double kBaseDpi = 96;  // what a 1x desktop reports
// Beyond this the logical screen would be a few dozen pixels and the device sizes out of range.
constexpr int kMaxScale = 16;

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A positive number filling all of `text`.
std::optional<double> positiveNumber(std::string_view text) {
  text = trimmed(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
    return std::nullopt;
  return value;
}

int wholeScale(double factor) { return int(std::clamp(std::floor(factor), 1.0, double(kMaxScale))); }

}  // namespace

std::optional<double> xftDpi(std::string_view resources) {
  std::optional<double> dpi;
  while (!resources.empty()) {
    const size_t end = std::min(resources.find('\n'), resources.size());
    const std::string_view line = resources.substr(0, end);
    resources.remove_prefix(std::min(end + 1, resources.size()));
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && trimmed(line.substr(0, colon)) == "Xft.dpi")
      dpi = positiveNumber(line.substr(colon + 1));  // the database's last word counts
  }
  return dpi;
}

int desktopScale(const ScaleSettings& settings) {
  if (const std::optional<double> dpi = xftDpi(settings.xResources)) return wholeScale(*dpi / kBaseDpi);
  if (settings.gdkScale)
    if (const std::optional<double> scale = positiveNumber(settings.gdkScale)) return wholeScale(*scale);
  if (settings.displayDpi && *settings.displayDpi > 0) return wholeScale(*settings.displayDpi / kBaseDpi);
  return 1;
}

}  // namespace skid
