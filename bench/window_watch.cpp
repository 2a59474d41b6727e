// When a program's window first maps and when it first shows a picture, for bench/peers.
//
// Usage: skid-window-watch CAPTION [TIMEOUT_S]   (on the display named by DISPLAY)
//
// Start it before the program: it prints "ready" once it listens, then "map NS" and "draw NS",
// CLOCK_MONOTONIC nanoseconds (the clock of Python's time.monotonic_ns), so the caller measures
// from its own exec time. Map is the X server's MapNotify, which xdotool's half-second polling
// would blur; a picture is the window's pixels no longer all one colour (a fresh window shows
// the black of the root behind it, or its plain background).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int64_t monotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The window may be resized, unmapped or gone between our look and our request: such errors only
// mean "look again".
int ignoreXError(Display*, XErrorEvent*) { return 0; }

bool hasCaption(Display* display, Window window, const std::string& caption) {
  char* name = nullptr;
  const bool same = XFetchName(display, window, &name) && name && caption == name;
  if (name) XFree(name);
  return same;
}

// Waits for the MapNotify of a top-level window with `caption`; returns it and its map time.
// A window may get its caption only after it maps (SDL 1.2 programs do), so unnamed windows are
// remembered with their map time and watched for a name.
struct Mapped {
  Window window = 0;
  int64_t ns = 0;
};

Mapped awaitMap(Display* display, const std::string& caption, int64_t deadlineNs) {
  std::vector<Mapped> unnamed;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  while (monotonicNs() < deadlineNs) {
    if (!XPending(display)) {
      poll(&fd, 1, 5);
      continue;
    }
    XEvent e;
    XNextEvent(display, &e);
    if (e.type == MapNotify) {
      const Mapped m{e.xmap.window, monotonicNs()};
      XSelectInput(display, m.window, PropertyChangeMask);  // first, so no naming slips past
      if (hasCaption(display, m.window, caption)) return m;
      unnamed.push_back(m);
    } else if (e.type == PropertyNotify) {
      for (const Mapped& m : unnamed)
        if (m.window == e.xproperty.window && hasCaption(display, m.window, caption)) return m;
    }
  }
  return {};
}

// True when the image holds more than one colour. Xvfb's 24-bit screens keep a pixel in 32 bits.
bool hasPicture(const XImage& image) {
  const uint32_t mask = 0xffffff;
  const uint32_t first = *reinterpret_cast<const uint32_t*>(image.data) & mask;
  for (int y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.data + size_t(y) * image.bytes_per_line);
    for (int x = 0; x < image.width; ++x)
      if ((row[x] & mask) != first) return true;
  }
  return false;
}

// Polls the window's pixels until they show a picture; returns the time of the look that saw
// it, 0 at the deadline. The pause between looks leaves the CPU to the program being timed.
int64_t awaitPicture(Display* display, Window window, int64_t deadlineNs) {
  const timespec pause{0, 2'000'000};
  while (monotonicNs() < deadlineNs) {
    XWindowAttributes a{};
    const int64_t look = monotonicNs();
    XImage* image = XGetWindowAttributes(display, window, &a) && a.map_state == IsViewable
                        ? XGetImage(display, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap)
                        : nullptr;
    if (image) {
      const int bitsPerPixel = image->bits_per_pixel;
      const bool picture = bitsPerPixel == 32 && hasPicture(*image);
      XDestroyImage(image);
      if (bitsPerPixel != 32) {
        std::fprintf(stderr, "skid-window-watch: only screens with 32-bit pixels are read\n");
        return 0;
      }
      if (picture) return look;
    }
    nanosleep(&pause, nullptr);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: skid-window-watch CAPTION [TIMEOUT_S]\n");
    return 2;
  }
  const std::string caption = argv[1];
  const int64_t timeoutNs = int64_t(argc == 3 ? std::atof(argv[2]) : 60.0) * 1'000'000'000;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "skid-window-watch: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(ignoreXError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);

  const int64_t deadline = monotonicNs() + timeoutNs;
  const Mapped mapped = awaitMap(display, caption, deadline);
  if (!mapped.window) {
    std::fprintf(stderr, "skid-window-watch: no window \"%s\" mapped in time\n", caption.c_str());
    return 1;
  }
  std::printf("map %lld\n", static_cast<long long>(mapped.ns));
  std::fflush(stdout);
  const int64_t drawn = awaitPicture(display, mapped.window, deadline);
  if (!drawn) {
    std::fprintf(stderr, "skid-window-watch: window \"%s\" showed no picture in time\n", caption.c_str());
    return 1;
  }
  std::printf("draw %lld\n", static_cast<long long>(drawn));
  XCloseDisplay(display);
  return 0;
}
