// The desktop behind the game's SDL windows where only X11 can tell or ask: whether a window
// manager runs, which frame it should give a window, and sleeping until the display has input.
// Every X11 call of the game lives in x11_desktop.cpp, but for showing pictures (x11_picture_upload.cpp)
// and the input method (x11_input_method.cpp).
// Under any other video driver nothing is known: no window manager is assumed and frames are left to SDL.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "input/pad_input.h"

struct _XDisplay;  // Xlib's Display

namespace skid {

// What a window's frame offers the player, in the terms window managers understand.
struct FrameHints {
  bool decorated;     // a caption and border at all
  bool resizable;     // a sizing border (and the window manager may resize it)
  bool minimizeBox;
  bool maximizeBox;
  bool tool;          // a tool window's frame (EWMH utility window)

  bool operator==(const FrameHints&) const = default;
};

class X11Desktop {
 public:
  X11Desktop() = default;  // no X11 connection: nothing known
  // The connection SDL opened for `window`; none when `window` is not an X11 window.
  static X11Desktop of(SDL_Window* window);

  // A running EWMH window manager, checked live: one may start or stop while the game runs.
  bool windowManagerRuns() const;

  // Writes the frame hints of `window` (Motif decorations and functions, EWMH window type).
  // Returns true when the window type changed: window managers read the type only when a
  // window is mapped, so a shown window must be unmapped and mapped again to get the new frame.
  bool setFrame(SDL_Window* window, const FrameHints& hints) const;

  // Withdraws an iconified window (the manager forgets it), which SDL cannot: it hides only windows
  // it has seen mapped, and the manager unmapped this one.
  void withdraw(SDL_Window* window) const;

  // Maps `window` without giving it the keyboard focus, for a window the game shows, not the player:
  // a window manager is asked not to give it (EWMH's user time 0), and SDL, which gives the focus to
  // every window it shows when no manager runs, is left out. A click on the window still focuses it.
  // Returns false, doing nothing, when `window` is not an X11 window.
  bool mapWithoutFocus(SDL_Window* window) const;

  // Waits, a second at most, until the window manager has let go of a window just hidden. It
  // destroys the window's frame meanwhile, and SDL, handling a late event of the window, asks X
  // about the window's parent of the moment: an X error if that is the dying frame.
  void awaitUnframed(SDL_Window* window) const;

  // When waitForInput wakes: at input, a signal or the deadline, whichever comes first; or at the
  // deadline (or a signal) only, input that comes meanwhile waiting for it.
  enum class Wake { OnInput, AtDeadline };

  // Sleeps until the display has input, a signal arrives or the monotonic clock (CLOCK_MONOTONIC)
  // reaches `deadlineNs`, whichever comes first (`wake` OnInput), or until the deadline or a signal
  // (AtDeadline), and never wakes before the deadline for nothing. Returns whether SDL should read
  // the display: input came, or waits in Xlib's queue, or a signal came (SDL makes SIGTERM and
  // SIGINT a quit event when it reads); false at the deadline with nothing to read.
  // `talked`: the game talked to the display since SDL last read it. Then requests may wait in
  // Xlib's buffer and events may have been read off the connection into a queue that waiting on
  // the connection does not see, so one read comes first; otherwise waiting needs no read at all.
  // The game waits on the X11 connection itself: SDL's own wait answers input by sending a wake-up
  // message over a second connection to its newest window (the scaling window), and when that
  // window is destroyed at exit before the X server handles the message, closing that connection
  // ends the program with an X error (BadWindow on X_SendEvent).
  bool waitForInput(int64_t deadlineNs, bool talked, Wake wake) const;

  // The keyboard's auto-repeat as the X server sets it; empty without X11.
  std::optional<KeyRepeat> keyRepeat() const;

  // The desktop's X resources (what xrdb loaded, Xft.dpi among them) as the connection found
  // them; empty without X11.
  std::string_view resources() const;

 private:
  explicit X11Desktop(_XDisplay* display) : display_(display) {}

  _XDisplay* display_ = nullptr;
};

}  // namespace skid
