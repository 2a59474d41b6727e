// A window manager that says it runs (EWMH's check window on the root) and grants nothing: no frame,
// no maximize, no move, no focus. The desktop matrix plays the game under it, where the game must
// size a window itself once a maximize it asked for is not granted. Runs until it is killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

int main() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return std::fprintf(stderr, "deaf_manager: no display\n"), 1;
  const Window root = DefaultRootWindow(d);
  const Window check = XCreateSimpleWindow(d, root, -1, -1, 1, 1, 0, 0, 0);
  const Atom supporting = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  const auto* named = reinterpret_cast<const unsigned char*>(&check);
  XChangeProperty(d, check, supporting, XA_WINDOW, 32, PropModeReplace, named, 1);
  XChangeProperty(d, root, supporting, XA_WINDOW, 32, PropModeReplace, named, 1);
  const char name[] = "deaf";
  XChangeProperty(d, check, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(name), sizeof name - 1);
  XSync(d, False);
  for (;;) pause();
}
