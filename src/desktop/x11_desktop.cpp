#include "desktop/x11_desktop.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <optional>

#include "desktop/monotonic_clock.h"

namespace skid {

namespace {

// The Motif window manager hints, which most window managers read for decorations and functions.
namespace motif {
constexpr long kFunctions = 1L << 0, kDecorations = 1L << 1;  // which fields are set
constexpr long kFuncResize = 1L << 1, kFuncMove = 1L << 2, kFuncMinimize = 1L << 3, kFuncMaximize = 1L << 4,
               kFuncClose = 1L << 5;
constexpr long kDecorBorder = 1L << 1, kDecorResizeHandle = 1L << 2, kDecorTitle = 1L << 3, kDecorMenu = 1L << 4,
               kDecorMinimize = 1L << 5, kDecorMaximize = 1L << 6;
}  // namespace motif

Atom atom(Display* d, const char* name) { return XInternAtom(d, name, False); }

// The first 32-bit item of a property, or 0 when it is missing or of another type.
unsigned long firstItem(Display* d, ::Window w, Atom property, Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  unsigned long item = 0;
  if (XGetWindowProperty(d, w, property, 0, 1, False, type, &actualType, &format, &count, &left, &data) == Success &&
      actualType == type && format == 32 && count == 1)
    item = *reinterpret_cast<unsigned long*>(data);
  if (data) XFree(data);
  return item;
}

// Asking a window that is gone for a property is an X error, so the window named on the root
// is looked for among the root's children first.
bool isTopLevel(Display* d, ::Window w) {
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) found = children[i] == w;
  if (children) XFree(children);
  return found;
}

::Window parentOf(Display* d, ::Window w) {
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &count)) return 0;
  if (children) XFree(children);
  return parent;
}

// SDL's X11 handles of `window`, when it is an X11 window.
std::optional<SDL_SysWMinfo> x11InfoOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return info;
}

::Window xWindowOf(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> info = x11InfoOf(window);
  return info ? info->info.x11.window : 0;
}

}  // namespace

X11Desktop X11Desktop::of(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> info = x11InfoOf(window);
  return X11Desktop(info ? info->info.x11.display : nullptr);
}

// The EWMH check: the root names a child window of the manager's, which names itself.
bool X11Desktop::windowManagerRuns() const {
  if (!display_) return false;
  const Atom check = atom(display_, "_NET_SUPPORTING_WM_CHECK");
  const ::Window named = firstItem(display_, DefaultRootWindow(display_), check, XA_WINDOW);
  return named && isTopLevel(display_, named) && firstItem(display_, named, check, XA_WINDOW) == named;
}

bool X11Desktop::setFrame(SDL_Window* window, const FrameHints& hints) const {
  const ::Window w = display_ ? xWindowOf(window) : 0;
  if (!w) return false;
  using namespace motif;
  long functions = kFuncMove | kFuncClose;
  long decorations = 0;
  if (hints.resizable) functions |= kFuncResize;
  if (hints.minimizeBox) functions |= kFuncMinimize;
  if (hints.maximizeBox) functions |= kFuncMaximize;
  if (hints.decorated) {
    decorations = kDecorBorder | kDecorTitle | kDecorMenu;
    if (hints.resizable) decorations |= kDecorResizeHandle;
    if (hints.minimizeBox) decorations |= kDecorMinimize;
    if (hints.maximizeBox) decorations |= kDecorMaximize;
  }
  const long mwm[5] = {kFunctions | kDecorations, functions, decorations, 0, 0};
  const Atom mwmHints = atom(display_, "_MOTIF_WM_HINTS");
  XChangeProperty(display_, w, mwmHints, mwmHints, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(mwm), 5);

  const Atom typeProperty = atom(display_, "_NET_WM_WINDOW_TYPE");
  const Atom type = atom(display_, hints.tool ? "_NET_WM_WINDOW_TYPE_UTILITY" : "_NET_WM_WINDOW_TYPE_NORMAL");
  const unsigned long before = firstItem(display_, w, typeProperty, XA_ATOM);
  const auto* typeData = reinterpret_cast<const unsigned char*>(&type);
  XChangeProperty(display_, w, typeProperty, XA_ATOM, 32, PropModeReplace, typeData, 1);
  XFlush(display_);
  return before != type;
}

void X11Desktop::withdraw(SDL_Window* window) const {
  const ::Window w = display_ ? xWindowOf(window) : 0;
  if (!w) return;
  XWithdrawWindow(display_, w, DefaultScreen(display_));
  XFlush(display_);
}

bool X11Desktop::mapWithoutFocus(SDL_Window* window) const {
  const ::Window w = display_ ? xWindowOf(window) : 0;
  if (!w) return false;
  const unsigned long never = 0;
  XChangeProperty(display_, w, atom(display_, "_NET_WM_USER_TIME"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&never), 1);
  XMapRaised(display_, w);
  XFlush(display_);
  return true;
}

void X11Desktop::awaitUnframed(SDL_Window* window) const {
  const ::Window w = display_ ? xWindowOf(window) : 0;
  if (!w) return;
  constexpr int kTries = 100, kPauseMs = 10;
  for (int i = 0; i < kTries && parentOf(display_, w) != DefaultRootWindow(display_); ++i) SDL_Delay(kPauseMs);
}

bool X11Desktop::waitForInput(int64_t deadlineNs, bool talked, Wake wake) const {
  if (!display_) {
    const int64_t leftNs = std::max<int64_t>(0, deadlineNs - monotonicNs());
    SDL_WaitEventTimeout(nullptr, int((leftNs + 999'999) / 1'000'000));
    return true;
  }
  // Sends what Xlib holds and reads what arrived (one system call each at most), or, with nothing
  // said since the last read, only looks at Xlib's queue.
  const bool queued = XEventsQueued(display_, talked ? QueuedAfterFlush : QueuedAlready) > 0;
  if (queued && wake == Wake::OnInput) return true;
  pollfd connection{ConnectionNumber(display_), POLLIN, 0};
  const nfds_t watched = wake == Wake::OnInput ? 1 : 0;
  // ppoll counts its timeout on CLOCK_MONOTONIC too, so the first wait ends at the deadline; the
  // loop only guards against a clock read a hair before it.
  for (int64_t leftNs; (leftNs = deadlineNs - monotonicNs()) > 0;) {
    const timespec timeout{time_t(leftNs / 1'000'000'000), long(leftNs % 1'000'000'000)};
    if (ppoll(&connection, watched, &timeout, nullptr) != 0) return true;  // input, or a signal (EINTR)
  }
  if (wake == Wake::OnInput) return false;
  constexpr timespec kNow{0, 0};
  return queued || ppoll(&connection, 1, &kNow, nullptr) != 0;
}

std::string_view X11Desktop::resources() const {
  const char* text = display_ ? XResourceManagerString(display_) : nullptr;
  return text ? text : "";
}

std::optional<KeyRepeat> X11Desktop::keyRepeat() const {
  unsigned int delayMs = 0, intervalMs = 0;
  if (!display_ || !XkbGetAutoRepeatRate(display_, XkbUseCoreKbd, &delayMs, &intervalMs) || !intervalMs)
    return std::nullopt;
  return KeyRepeat{int64_t(delayMs) * 1000, int64_t(intervalMs) * 1000};
}

}  // namespace skid
