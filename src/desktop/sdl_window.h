// A window of the model shown on the desktop as an SDL window. The host applies the model's window
// properties (border, state, visibility, colour) to the real window, keeps the model's client size
// in step with the real client area (the window minus the menu bar), and shows the painter's picture.
// With a window manager running (and always on Wayland, where the compositor manages every window),
// it asks the manager to maximize and minimize and follows what the manager grants, sizing the window
// itself when a maximize is not granted in time; with none, it places and sizes the window itself.
// A window shows painted from its first moment; one that opens minimized maps once restored, and
// one the player did not open takes no keyboard focus. On a high-density desktop the model's pixels
// are logical ones, each shown as an N x N block of the real window's device pixels. The window keeps
// no picture of itself: the X server (or SDL's window surface) keeps what it was sent, and each
// change is painted a strip at a time and sent at once.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/window.h"
#include "desktop/desktop_scale.h"
#include "desktop/x11_desktop.h"
#include "desktop/x11_picture_upload.h"
#include "paint/frame.h"

namespace skid {

class SdlWindow final : public WindowHost {
 public:
  SdlWindow() = default;
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Whether the window takes the keyboard focus when it shows: the one the player opened (the main
  // window) does; the others show without taking it from the player.
  enum class Focus { Takes, Leaves };

  // Creates the real window from the model's current properties. Throws when SDL cannot.
  void open(Window& model, Focus focus);
  void windowChanged(Window& w) override;

  bool owns(uint32_t sdlWindowId) const { return window_ && SDL_GetWindowID(window_) == sdlWindowId; }
  SDL_Window* sdl() const { return window_; }
  Window& model() const { return *model_; }
  // The point of the client area (logical pixels, below the menu bar) under a device pixel of the window.
  SDL_Point clientPoint(int32_t x, int32_t y) const;
  // The client area a maximized window would have on the usable screen, in the game's pixels.
  SDL_Point maximizedClientArea() const;

  // Gives the window the keys, as the player's click on it does.
  void takeKeys();
  // Shows the current picture when it differs from the one on screen; first sizes the window
  // itself when the window manager has not granted a maximize in time. Throws when the desktop
  // cannot show the picture at all.
  void present();
  // Exposure, resizing, minimizing and restoring by the desktop, and the pointer entering.
  void handle(const SDL_WindowEvent& e);

 private:
  struct Place {  // in device pixels
    int x, y;  // the frame's top left corner (the window's own without a window manager)
    int w, h;  // the whole SDL window: menu bar and client area
  };

  bool managed() const;
  void applyFrame(bool managed);
  void applyVisibility(bool managed);
  void stayUnmapped();
  void map();
  void paintBeforeMap();
  void keepBackgroundAWhile();
  void dropBackground();
  void hide(bool managed);
  void applyState(bool managed);
  void askWindowManager(WindowState want);
  void askMaximizeWhenDue();
  void askMaximize();
  void followUpMaximize();
  void placeYourself(WindowState want);
  void placeMaximized();
  void remap();
  bool heldMaximized() const;
  void place(const Place& p);
  Place normalPlace() const;
  SDL_Rect usableBounds() const;
  void followRealSize();
  void tellModel(WindowState state);
  void show(const std::vector<Rect>& areas);
  void showArea(const Rect& device);
  void put(const uint32_t* pixels, const Rect& device);
  void fill(const Rect& device, uint32_t pixel);
  Place onDesktop(const Place& logical) const;

  Window* model_ = nullptr;
  SDL_Window* window_ = nullptr;
  Focus focus_ = Focus::Takes;
  bool wayland_ = false;  // a Wayland compositor manages the window, and nothing of X11 is there
  X11Desktop desktop_;
  SDL_Cursor* cursor_ = nullptr;  // the hourglass over the scaling window, the arrow elsewhere
  std::unique_ptr<X11PictureUpload> upload_;  // none: SDL's window surface shows the picture
  SDL_Surface* surface_ = nullptr;             // that surface, while a picture is being shown
  PixelScale scale_;
  int menuHeight_ = 0;
  Place designed_{};        // the stored place and size, in logical pixels
  WindowState shownState_ = WindowState::Normal;
  WindowState beforeMinimize_ = WindowState::Normal;
  bool minimizedByDesktop_ = false;  // the desktop really iconified it (not just asked to)
  bool followingDesktop_ = false;    // the model is being told what the desktop did
  FrameHints shownFrame_{};          // the frame last asked for
  int64_t frameChangedNs_ = 0;       // when it changed
  bool maximizeDue_ = false;         // the manager is to be asked to maximize
  int64_t maximizeAskedNs_ = -1;     // when the manager was asked to maximize, while not yet seen to
  SDL_Point sizeAsked_{};            // the window's size then
  bool backgroundHeld_ = false;      // the X server holds a picture of the window as its background
  int64_t backgroundDropNs_ = -1;    // when it goes, once the window shows
  uint64_t shownVersion_ = ~uint64_t(0);
  bool repaintAll_ = true;
  Frame frame_;  // what the window shows now
};

}  // namespace skid
