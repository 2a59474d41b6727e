// Whether a real window shows what the script runner's screenshot shows: reads the window's pixels
// from the X server, checks that each N x N block of device pixels is one colour (an enlarged picture
// stays sharp), and compares one pixel per block with the screenshot, whole or within a rectangle of
// it (picture pixels: the menu bar's top-left is 0,0). With --at, the picture's top-left lies at
// device pixel DX,DY of the window: a Wayland compositor's output window, which shows the game's.
// Usage: window_picture [--at DX DY] WINDOW_ID N SCREENSHOT.png [X Y W H]
// Exit status 0 when they match, 1 with the first difference.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "png_read.h"

namespace {

int differ(const std::string& why) {
  std::fprintf(stderr, "window_picture: %s\n", why.c_str());
  return 1;
}

std::string hex(uint32_t pixel) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", pixel & 0xFFFFFF);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  int dx = 0, dy = 0;
  if (argc > 3 && std::string(argv[1]) == "--at") {
    dx = std::atoi(argv[2]), dy = std::atoi(argv[3]);
    argc -= 3, argv += 3;
  }
  if ((argc != 4 && argc != 8) || dx < 0 || dy < 0)
    return differ("usage: window_picture [--at DX DY] WINDOW_ID N SCREENSHOT.png [X Y W H]");
  const ::Window window = std::strtoul(argv[1], nullptr, 0);
  const int n = std::atoi(argv[2]);
  const skid::Pixmap expected = skid::testing::readPng(argv[3]);
  if (!window || n < 1) return differ("bad window or scale");
  if (expected.pixels.empty()) return differ(std::string("cannot read ") + argv[3]);
  int x0 = 0, y0 = 0, w = expected.width, h = expected.height;
  if (argc == 8) x0 = std::atoi(argv[4]), y0 = std::atoi(argv[5]), w = std::atoi(argv[6]), h = std::atoi(argv[7]);

  Display* display = XOpenDisplay(nullptr);
  if (!display) return differ("no display");
  XWindowAttributes a{};
  if (!XGetWindowAttributes(display, window, &a)) return differ("no such window");
  // Less than a block beyond the picture's last whole block is the window's grey edge.
  a.width -= dx, a.height -= dy;
  if (argc == 4 && (a.width / n != w || a.height / n != h))
    return differ("the window shows " + std::to_string(a.width / n) + "x" + std::to_string(a.height / n) +
                  " blocks, the screenshot is " + std::to_string(w) + "x" + std::to_string(h));
  if (x0 < 0 || y0 < 0 || w <= 0 || h <= 0 || x0 + w > expected.width || y0 + h > expected.height ||
      (x0 + w) * n > a.width || (y0 + h) * n > a.height)
    return differ("the rectangle lies outside the window or the screenshot");
  XImage* image =
      XGetImage(display, window, dx + x0 * n, dy + y0 * n, unsigned(w * n), unsigned(h * n), AllPlanes, ZPixmap);
  if (!image) return differ("cannot read the window");
  std::string difference;
  for (int y = 0; y < h * n && difference.empty(); ++y)
    for (int x = 0; x < w * n && difference.empty(); ++x) {
      const uint32_t shown = uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF;
      const uint32_t wanted = expected.at(x0 + x / n, y0 + y / n) & 0xFFFFFF;
      if (shown != wanted)
        difference = "device pixel " + std::to_string(x0 * n + x) + "," + std::to_string(y0 * n + y) + " shows " +
                     hex(shown) + ", the screenshot's pixel " + std::to_string(x0 + x / n) + "," +
                     std::to_string(y0 + y / n) + " is " + hex(wanted);
    }
  XDestroyImage(image);
  XCloseDisplay(display);
  return difference.empty() ? 0 : differ(difference);
}
