#include "desktop/x11_input_method.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace skid {

namespace {

// An input method server that no desktop runs: asked for it, Xlib opens nothing, at once.
constexpr const char* kNoServer = "@im=skidmoor-none";

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void restore(const char* name, const std::optional<std::string>& value) {
  if (value) setenv(name, value->c_str(), 1);
  else unsetenv(name);
}

// A desktop whose input method speaks D-Bus (IBus, Fcitx) names it in XMODIFIERS; SDL then talks to
// that method over D-Bus and keeps the local X input method for itself.
bool namesDbusMethod(const std::optional<std::string>& modifiers, const char* method) {
  return modifiers && modifiers->find(std::string("@im=") + method) != std::string::npos;
}

// Keys such as Return, Tab and Backspace look up as control characters, which act as keys and type
// nothing, as in SDL's own text.
bool typesText(std::string_view text) {
  return !text.empty() && static_cast<unsigned char>(text[0]) >= ' ' && text[0] != 127;
}

// The key's text through the input method, and whether SDL, with no input method, queues text of
// its own for it: what XLookupString makes of the key in Latin-1.
LookedUpKey lookUp(XIC ic, XKeyEvent key) {
  LookedUpKey looked{.text = {}, .composed = key.keycode == 0, .sdlTypes = false};
  std::string text(32, '\0');
  KeySym symbol = NoSymbol;
  Status status = XLookupNone;
  int length = Xutf8LookupString(ic, &key, text.data(), int(text.size()), &symbol, &status);
  if (status == XBufferOverflow) {
    text.resize(size_t(length));
    length = Xutf8LookupString(ic, &key, text.data(), int(text.size()), &symbol, &status);
  }
  text.resize(status == XLookupChars || status == XLookupBoth ? size_t(std::max(0, length)) : 0);
  if (typesText(text)) looked.text = std::move(text);
  char latin1[8];
  const int latin1Length = XLookupString(&key, latin1, sizeof latin1, nullptr, nullptr);
  looked.sdlTypes = typesText({latin1, size_t(std::max(0, latin1Length))});
  return looked;
}

}  // namespace

X11InputMethod::HeldOff::HeldOff()
    : modifiers_(environment("XMODIFIERS")), dbusMethod_(environment("SDL_IM_MODULE")), locale_(environment("LC_ALL")) {
  // SDL tells Fcitx from IBus by either variable, and XMODIFIERS is about to name neither.
  if (!dbusMethod_ && namesDbusMethod(modifiers_, "fcitx")) setenv("SDL_IM_MODULE", "fcitx", 1);
  setenv("XMODIFIERS", kNoServer, 1);
  setenv("LC_ALL", "C", 1);
}

X11InputMethod::HeldOff::~HeldOff() {
  restore("XMODIFIERS", modifiers_);
  restore("SDL_IM_MODULE", dbusMethod_);
  restore("LC_ALL", locale_);
}

X11InputMethod::X11InputMethod(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // Without XKB's detectable auto-repeat SDL opens the local input method whatever XMODIFIERS says.
  Bool detectable = False;
  XkbGetDetectableAutoRepeat(info.info.x11.display, &detectable);
  if (!detectable) return;
  display_ = info.info.x11.display;
  window_ = info.info.x11.window;
}

X11InputMethod::~X11InputMethod() {
  if (!ic_) return;
  SDL_DelEventWatch(&lookUpAsQueued, this);
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  XDestroyIC(ic_);
  XCloseIM(im_);
}

bool X11InputMethod::follow(bool textField) {
  if (!display_ || textField == focused_) return false;
  const bool opening = textField && !tried_;
  if (opening) open();
  if (!ic_) return opening;
  focused_ = textField;
  if (focused_) XSetICFocus(ic_);
  else XUnsetICFocus(ic_);
  // SDL passes X events on only while asked to, and the look-ups ride on them. Stopping drops those
  // still queued.
  SDL_EventState(SDL_SYSWMEVENT, focused_ ? SDL_ENABLE : SDL_DISABLE);
  if (!focused_) queued_.clear();
  XFlush(display_);
  return true;
}

// As SDL opens it: in the player's locale and with the desktop's modifiers, but for a desktop input
// method that speaks D-Bus, beside which SDL takes the local one.
void X11InputMethod::open() {
  tried_ = true;
  const std::optional<std::string> modifiers = environment("XMODIFIERS");
  const bool local = namesDbusMethod(modifiers, "ibus") || namesDbusMethod(modifiers, "fcitx");
  const std::string gameLocale = std::setlocale(LC_ALL, nullptr);
  const char* gameModifiers = XSetLocaleModifiers(nullptr);
  const std::string gameModifiersCopy = gameModifiers ? gameModifiers : "";
  std::setlocale(LC_ALL, "");
  XSetLocaleModifiers(local ? "@im=none" : "");
  im_ = XOpenIM(display_, nullptr, nullptr, nullptr);
  std::setlocale(LC_ALL, gameLocale.c_str());
  XSetLocaleModifiers(gameModifiersCopy.c_str());
  if (!im_) return;
  ic_ = XCreateIC(im_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, window_, XNFocusWindow,
                  window_, nullptr);
  if (!ic_) {
    XCloseIM(std::exchange(im_, nullptr));
    return;
  }
  // An input method server reads events of its own off the window.
  long wanted = 0;
  XWindowAttributes attributes{};
  if (!XGetICValues(ic_, XNFilterEvents, &wanted, nullptr) && XGetWindowAttributes(display_, window_, &attributes))
    XSelectInput(display_, window_, attributes.your_event_mask | wanted);
  SDL_AddEventWatch(&lookUpAsQueued, this);
}

std::optional<LookedUpKey> X11InputMethod::take(const SDL_SysWMmsg& msg) {
  if (!isKeyPress(msg) || queued_.empty()) return std::nullopt;
  LookedUpKey key = std::move(queued_.front());
  queued_.pop_front();
  return key;
}

bool X11InputMethod::isKeyPress(const SDL_SysWMmsg& msg) const {
  return focused_ && msg.subsystem == SDL_SYSWM_X11 && msg.msg.x11.event.type == KeyPress &&
         msg.msg.x11.event.xkey.window == window_;
}

// Called as SDL queues each event, on the thread that queues it: key presses only come from the
// game's own, as it reads the display.
int SDLCALL X11InputMethod::lookUpAsQueued(void* self, SDL_Event* e) {
  auto& method = *static_cast<X11InputMethod*>(self);
  if (e->type == SDL_SYSWMEVENT && method.isKeyPress(*e->syswm.msg))
    method.queued_.push_back(lookUp(method.ic_, e->syswm.msg->msg.x11.event.xkey));
  return 1;
}

}  // namespace skid
