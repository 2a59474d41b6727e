// A window of the model shown on the desktop as an SDL window. The host applies the model's window
// properties (border, state, visibility, colour) to the real window, keeps the model's client size
// in step with the real client area (the window minus the menu bar), and shows the painter's picture.
// With a window manager running, it asks the manager to maximize and minimize and follows what the
// manager grants; with none, it places and sizes the window itself.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/window.h"
#include "frontend/frame.h"
#include "frontend/x11_desktop.h"

namespace skid {

class SdlWindow final : public WindowHost {
 public:
  SdlWindow() = default;
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Creates the real window from the model's current properties. Throws when SDL cannot.
  void open(Window& model);
  void windowChanged(Window& w) override;

  bool owns(uint32_t sdlWindowId) const { return window_ && SDL_GetWindowID(window_) == sdlWindowId; }
  SDL_Window* sdl() const { return window_; }
  Window& model() const { return *model_; }
  int menuHeight() const { return menuHeight_; }

  // Gives the window the keys, as the player's click on it does.
  void takeKeys();
  // Shows the current picture when it differs from the one on screen.
  void present();
  // Exposure, resizing, minimizing and restoring by the desktop, and the pointer entering.
  void handle(const SDL_WindowEvent& e);

 private:
  struct Place {
    int x, y;  // the frame's top left corner (the window's own without a window manager)
    int w, h;  // the whole SDL window: menu bar and client area
  };

  void applyFrame(bool managed);
  void applyVisibility(bool managed);
  void hide(bool managed);
  void applyState(bool managed);
  void askWindowManager(WindowState want);
  void placeYourself(WindowState want);
  void remap();
  bool heldMaximized() const;
  void place(const Place& p);
  Place normalPlace() const;
  SDL_Rect usableBounds() const;
  void followRealSize();
  void tellModel(WindowState state);
  void show(const std::vector<Rect>& areas);

  Window* model_ = nullptr;
  SDL_Window* window_ = nullptr;
  X11Desktop desktop_;
  SDL_Cursor* cursor_ = nullptr;  // the hourglass over the scaling window, the arrow elsewhere
  int menuHeight_ = 0;
  Place designed_{};        // the stored place and size
  WindowState shownState_ = WindowState::Normal;
  WindowState beforeMinimize_ = WindowState::Normal;
  bool minimizedByDesktop_ = false;  // the desktop really iconified it (not just asked to)
  bool followingDesktop_ = false;    // the model is being told what the desktop did
  uint64_t shownVersion_ = ~uint64_t(0);
  bool repaintAll_ = true;
  Frame frame_;  // what the window shows now
};

}  // namespace skid
