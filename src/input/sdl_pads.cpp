/*
 * Turns SDL game-controller events into calls on a PadInput, keeping every controller it opened so
 * that each can be closed on removal or destruction. start() must succeed before device-added
 * events arrive. Buttons and axes without a PadControl or PadAxis are dropped, though their events
 * still count as handled.
 */
#include "input/sdl_pads.h"

#include <algorithm>
#include <optional>

namespace skid {

namespace {

// Buttons not listed here, such as the stick clicks, have no PadControl and are ignored.
std::optional<PadControl> controlOf(uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadControl::A;
    case SDL_CONTROLLER_BUTTON_B: return PadControl::B;
    case SDL_CONTROLLER_BUTTON_X: return PadControl::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadControl::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadControl::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadControl::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadControl::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadControl::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadControl::DpUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadControl::DpDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadControl::DpLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadControl::DpRight;
    default: return std::nullopt;
  }
}

// Only the left stick and the triggers are forwarded; the right stick's axes are ignored.
std::optional<PadAxis> axisOf(uint8_t axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
    default: return std::nullopt;
  }
}

}  // namespace

SdlPads::~SdlPads() {
  for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
}

bool SdlPads::start() { return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

bool SdlPads::handle(const SDL_Event& e, int64_t nowUs) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device SDL gives a device index; a pad that fails to open is left out of
      // open_.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) open_.push_back(pad);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      // A removal carries the joystick instance id, so the open controller is found by comparing
      // instance ids.
      pads_.removed(e.cdevice.which);
      const auto gone = std::find_if(open_.begin(), open_.end(), [&](SDL_GameController* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which;
      });
      if (gone != open_.end()) {
        SDL_GameControllerClose(*gone);
        open_.erase(gone);
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto c = controlOf(e.cbutton.button))
        pads_.set(e.cbutton.which, *c, e.type == SDL_CONTROLLERBUTTONDOWN, nowUs);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (const auto a = axisOf(e.caxis.axis)) pads_.axis(e.caxis.which, *a, e.caxis.value, nowUs);
      return true;
    // False lets the caller pass the event on to other handlers.
    default: return false;
  }
}

}  // namespace skid
