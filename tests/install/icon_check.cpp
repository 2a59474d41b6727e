// Checks the installed application icons against the main window's own icon, so that the desktop
// shows the car the window shows. Each PNG has the size of its hicolor folder and keeps the tile's
// four corners. A size that is a whole multiple of the window icon repeats each of its pixels in a
// square block (at 32 px: the window icon itself); any other size is scaled without blurring, so it
// holds none but the window icon's colours.
// Usage: icon_check HICOLOR_DIR APP_ID SIZE...
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "../png_read.h"
#include "files/pixmap.h"
#include "playfield/form_data.h"
#include "playfield/pictures.h"

namespace {

// The first fault of `icon` as an icon of `size` pixels made from `source`, or "".
std::string fault(const skid::Pixmap& icon, int size, const skid::Pixmap& source) {
  if (icon.width != size || icon.height != size)
    return "is " + std::to_string(icon.width) + " x " + std::to_string(icon.height);
  const int last = size - 1, sourceLast = source.width - 1;
  for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
    if (icon.at(x, y) != source.at(x ? sourceLast : 0, y ? sourceLast : 0))
      return "has lost the corner (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  if (size % source.width == 0) {
    const int block = size / source.width;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (icon.at(x, y) != source.at(x / block, y / block))
          return "differs from the window icon repeated " + std::to_string(block) + " times at (" +
                 std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
  }
  const std::set<uint32_t> colours(source.pixels.begin(), source.pixels.end());
  for (uint32_t pixel : icon.pixels)
    if (!colours.contains(pixel)) return "is blurred: it holds a colour the window icon lacks";
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: icon_check HICOLOR_DIR APP_ID SIZE...\n");
    return 2;
  }
  const skid::Pixmap& source = skid::playfield::windowIcon(skid::playfield::form1Data().window.iconId);
  int faults = 0;
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const std::string path = std::string(argv[1]) + "/" + argv[i] + "x" + argv[i] + "/apps/" + argv[2] + ".png";
    const skid::Pixmap icon = skid::testing::readPng(path);
    const std::string why = icon.pixels.empty() ? "cannot be read as a PNG picture" : fault(icon, size, source);
    if (!why.empty()) {
      std::fprintf(stderr, "icon check: %s %s\n", path.c_str(), why.c_str());
      ++faults;
    }
  }
  if (faults) return 1;
  std::printf("icon check: %d icons match the window icon\n", argc - 3);
  return 0;
}
