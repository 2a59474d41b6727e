// Watches a program's windows from outside as they first show, as a player would see them: the
// moment each named window becomes visible, its pixels are read and compared with the script
// runner's picture of it (a window the X server shows before the program drew it differs), and a
// window named after --no-focus must never get the keyboard focus. Run before the program starts:
// it touches READY_FILE once it watches, and ends after SECONDS.
// Usage: first_show READY_FILE SECONDS [--no-focus NAME] NAME=PICTURE.png ...
// Exit status 0 when every named window showed as its picture and no such focus came, 1 otherwise.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "png_read.h"

namespace {

struct Expected {
  skid::Pixmap picture;
  std::string verdict;  // empty until the window first shows
};

// Windows come and go under the watcher (the window manager's among them): asking about one that
// just went, or reading one that is not shown after all, is an X error, which only means "not now".
int ignoreError(Display*, XErrorEvent*) { return 0; }

std::string nameOf(Display* d, Window w) {
  char* name = nullptr;
  if (!XFetchName(d, w, &name) || !name) return "";  // also when the window is gone
  std::string text = name;
  XFree(name);
  return text;
}

// How the window's pixels differ from the picture: "" when they do not, empty when it cannot be read now.
std::optional<std::string> difference(Display* d, Window w, const skid::Pixmap& picture) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return std::nullopt;
  if (a.width != picture.width || a.height != picture.height)
    return "showed at " + std::to_string(a.width) + "x" + std::to_string(a.height) + ", its picture is " +
           std::to_string(picture.width) + "x" + std::to_string(picture.height);
  XImage* image = XGetImage(d, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  std::string found;
  for (int y = 0; y < a.height && found.empty(); ++y)
    for (int x = 0; x < a.width && found.empty(); ++x)
      if ((uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF) != (picture.at(x, y) & 0xFFFFFF)) {
        char text[96];
        std::snprintf(text, sizeof text, "showed pixel %d,%d as %06lX, not %06X: unpainted", x, y,
                      XGetPixel(image, x, y) & 0xFFFFFF, picture.at(x, y) & 0xFFFFFF);
        found = text;
      }
  XDestroyImage(image);
  return found;
}

int usage() {
  std::fprintf(stderr, "usage: first_show READY_FILE SECONDS [--no-focus NAME] NAME=PICTURE.png ...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return usage();
  const std::string ready = argv[1];
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
  std::string noFocus;
  std::map<std::string, Expected> expected;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-focus" && i + 1 < argc) {
      noFocus = argv[++i];
      continue;
    }
    const size_t equals = arg.find('=');
    if (equals == std::string::npos) return usage();
    Expected& e = expected[arg.substr(0, equals)];
    e.picture = skid::testing::readPng(arg.substr(equals + 1));
    if (e.picture.pixels.empty()) return std::fprintf(stderr, "first_show: cannot read %s\n", argv[i]), 2;
  }

  Display* d = XOpenDisplay(nullptr);
  if (!d) return std::fprintf(stderr, "first_show: no display\n"), 2;
  XSetErrorHandler(ignoreError);
  // Programs create their windows on the root; a window manager reparents them later.
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  std::ofstream(ready) << "watching\n";

  std::string failure;
  const auto judge = [&](Window w) {
    const auto watched = expected.find(nameOf(d, w));
    if (watched == expected.end() || !watched->second.verdict.empty()) return;
    const std::optional<std::string> wrong = difference(d, w, watched->second.picture);
    if (!wrong) return;
    watched->second.verdict = wrong->empty() ? "painted" : *wrong;
    if (!wrong->empty()) failure = watched->first + " " + *wrong;
  };
  pollfd connection{ConnectionNumber(d), POLLIN, 0};
  while (failure.empty()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    if (!XPending(d) && poll(&connection, 1, int(left.count())) <= 0) continue;
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == CreateNotify && e.xcreatewindow.parent == DefaultRootWindow(d)) {
      XSelectInput(d, e.xcreatewindow.window, VisibilityChangeMask | FocusChangeMask);
      // One that shows before this watcher could ask to be told (on a busy machine) is judged at once.
      XWindowAttributes a{};
      const Window created = e.xcreatewindow.window;
      if (XGetWindowAttributes(d, created, &a) && a.map_state == IsViewable) judge(created);
    } else if (e.type == VisibilityNotify && e.xvisibility.state == VisibilityUnobscured) {
      // Sent the moment the window shows whole: what it shows then is what the X server painted,
      // before the program can have answered. (A manager that frames a window may show it partly
      // first, while it puts it in place, and a compositing one shows it only once it is whole.)
      judge(e.xvisibility.window);
    } else if (e.type == FocusIn && e.xfocus.detail != NotifyPointer && !noFocus.empty() &&
               nameOf(d, e.xfocus.window) == noFocus) {
      failure = noFocus + " took the keyboard focus";
    }
  }
  for (const auto& [name, e] : expected)
    if (failure.empty() && e.verdict.empty()) failure = name + " never showed";
  XCloseDisplay(d);
  if (!failure.empty()) std::fprintf(stderr, "first_show: %s\n", failure.c_str());
  return failure.empty() ? 0 : 1;
}
