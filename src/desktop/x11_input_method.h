// The X input method, which makes characters of dead keys and Compose sequences, opened only once
// a text field takes the focus. The local input method reads the locale's whole Compose table as it
// opens (half a megabyte of text for a UTF-8 locale: 10 ms and 1 MB at every start, the largest
// part of SDL's), which only typing needs. So SDL's video starts with none (HeldOff), and the game
// opens the one SDL would have opened when the player first reaches a text field. While a text field
// has the focus, the text of each key press comes from it (typed_text.h): SDL's own text, for want
// of an input method, knows Latin-1 only.
#pragma once
#include <SDL.h>

#include <deque>
#include <optional>
#include <string>

#include "desktop/typed_text.h"

struct _XDisplay;  // Xlib's Display
struct _XIM;      // Xlib's XIM
struct _XIC;      // Xlib's XIC

namespace skid {

class X11InputMethod {
 public:
  // While one lives, SDL's X11 video, as it starts, finds no input method to open, nor a locale to
  // load for it (the player's locale is read in full, 170 KB and more of files kept mapped, only for
  // the input method); the environment it changes for that is as it was once it goes.
  class HeldOff {
   public:
    HeldOff();
    ~HeldOff();
    HeldOff(const HeldOff&) = delete;
    HeldOff& operator=(const HeldOff&) = delete;

   private:
    std::optional<std::string> modifiers_, dbusMethod_, locale_;  // as the environment had them
  };

  // For the keys of `window`; does nothing at all unless it is an X11 window and SDL, its start held
  // off, holds no input method of its own.
  explicit X11InputMethod(SDL_Window* window);
  ~X11InputMethod();
  X11InputMethod(const X11InputMethod&) = delete;
  X11InputMethod& operator=(const X11InputMethod&) = delete;

  // Puts the input method on the window's keys while they go to a text field, and opens it the
  // first time they do. Returns whether it talked to the display.
  bool follow(bool textField);
  // What the input method made of the key press that SDL passed on as `msg`; none for any other
  // event. The look-up happens as SDL reads the event, before later keys change the input method.
  std::optional<LookedUpKey> take(const SDL_SysWMmsg& msg);

 private:
  void open();
  bool isKeyPress(const SDL_SysWMmsg& msg) const;
  static int SDLCALL lookUpAsQueued(void* self, SDL_Event* e);

  _XDisplay* display_ = nullptr;  // none: nothing to do
  unsigned long window_ = 0;
  bool tried_ = false;  // opened, or failed to
  _XIM* im_ = nullptr;
  _XIC* ic_ = nullptr;
  bool focused_ = false;
  std::deque<LookedUpKey> queued_;  // key presses SDL has queued, in order, and the game not yet read
};

}  // namespace skid
