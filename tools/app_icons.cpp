// Writes one of the desktop's application icons: the main window's own icon, scaled to the size the
// icon theme asks for. The icon is pixel art, so it is scaled by nearest neighbour and stays crisp;
// at 32 px it is the window's icon pixel for pixel, and the desktop shows the same car as the window.
// Usage: app_icons SIZE OUT.png
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/png_file.h"
#include "playfield/form_data.h"
#include "playfield/pictures.h"

namespace {

// Where output pixel `x` of `out` takes its colour from, of `in` source pixels. Enlarging samples at
// pixel centres, which for whole multiples repeats every pixel the same number of times; shrinking
// spreads the picks from the first pixel to the last, so the tile keeps its rim on all four sides.
int sourceIndex(int x, int in, int out) {
  if (out >= in) return (2 * x + 1) * in / (2 * out);
  return x * (in - 1) / (out - 1);
}

skid::Pixmap scaled(const skid::Pixmap& picture, int size) {
  skid::Pixmap icon(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      icon.at(x, y) = picture.at(sourceIndex(x, picture.width, size), sourceIndex(y, picture.height, size));
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < 2 || size > 1024) {
    std::fprintf(stderr, "usage: app_icons SIZE OUT.png (SIZE from 2 to 1024)\n");
    return 2;
  }
  const int mainIcon = skid::playfield::form1Data().window.iconId;
  const std::string error = skid::savePng(scaled(skid::playfield::windowIcon(mainIcon), size), argv[2]);
  if (!error.empty()) {
    std::fprintf(stderr, "app_icons: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
