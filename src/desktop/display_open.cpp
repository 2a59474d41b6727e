#include "desktop/display_open.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/wayland_seat.h"
#include "desktop/x11_input_method.h"

namespace skid {

namespace {

const char* setting(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value ? value : nullptr;
}

std::vector<std::string> driversToTry() {
  std::vector<std::string> drivers;
  if (const char* chosen = setting("SDL_VIDEODRIVER")) {
    for (std::string_view rest = chosen; !rest.empty();) {
      const size_t comma = std::min(rest.find(','), rest.size());
      if (comma > 0) drivers.emplace_back(rest.substr(0, comma));
      rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return drivers;
  }
  if (setting("DISPLAY")) drivers.emplace_back("x11");
  if (setting("WAYLAND_DISPLAY")) drivers.emplace_back("wayland");
  return drivers;
}

// "" once SDL's video runs on `driver`, otherwise why not.
std::string start(const std::string& driver) {
  if (driver == "wayland")
    if (std::string problem = waylandSeatProblem(); !problem.empty()) return problem;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  // On X11 the input method waits for the first text field (x11_input_method.h).
  std::optional<X11InputMethod::HeldOff> untilTyping;
  if (driver == "x11") untilTyping.emplace();
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  untilTyping.reset();
  if (started) return "";
  if (driver != "x11") return driver + ": " + SDL_GetError();
  // SDL's X11 fails only when the X server does not answer, and says no more than that it failed.
  const char* display = setting("DISPLAY");
  return "no X server answers at DISPLAY=" + std::string(display ? display : "");
}

}  // namespace

std::string openDisplay() {
  const std::vector<std::string> drivers = driversToTry();
  if (drivers.empty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  std::string why;
  for (const std::string& driver : drivers) {
    const std::string problem = start(driver);
    if (problem.empty()) {
      // The painter makes every pixel; on X11 a plain shared-memory framebuffer shows them, where
      // SDL would otherwise put an OpenGL renderer behind the window surface, which costs far more
      // in software. Wayland has no framebuffer of its own: there SDL's renderer is the only way.
      if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      return "";
    }
    why += (why.empty() ? "" : "; ") + problem;
  }
  return why;
}

}  // namespace skid
