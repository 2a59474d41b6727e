// The desktop in the browser: the page's canvas is the screen, the game's windows stand on it as the
// classic desktop shows them. A maximized window fills the screen (below its caption bar, if its
// border style has one); a normal one stands framed at its place; a minimized one is not shown. The
// scaling window lies above the main window. A window without a colour shows what lies beneath it.
// The desktop keeps one picture of the whole screen and says which areas of it changed, so only
// those go to the canvas.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "app/window.h"
#include "files/pixmap.h"
#include "paint/canvas.h"
#include "paint/frame.h"

namespace skid {

class BrowserDesktop {
 public:
  // What lies under a point of the screen.
  enum class Part { Client, CloseBox, Frame };
  struct Spot {
    Window* window;
    Part part;
    int32_t x, y;  // in the window's client coordinates (below the menu bar)
  };

  // `windows` from the bottom up. Each gets the desktop as its host.
  BrowserDesktop(std::vector<Window*> windows, int32_t screenWidth, int32_t screenHeight);
  BrowserDesktop(const BrowserDesktop&) = delete;
  BrowserDesktop& operator=(const BrowserDesktop&) = delete;

  // The page's size changed: a maximized window follows it.
  void setScreenSize(int32_t w, int32_t h);
  int32_t screenWidth() const { return screen_.width; }
  int32_t screenHeight() const { return screen_.height; }

  // Brings the screen's picture up to date; returns the areas that changed.
  std::vector<Rect> update();
  const Pixmap& picture() const { return screen_; }

  // The topmost window part at screen pixel (x, y); none over the bare desktop.
  std::optional<Spot> at(int32_t x, int32_t y) const;
  // A screen point in `w`'s client coordinates.
  Spot toClient(Window& w, int32_t x, int32_t y) const;

 private:
  struct Shown : WindowHost {
    BrowserDesktop* desktop = nullptr;
    Window* model = nullptr;
    int32_t normalWidth = 0, normalHeight = 0;  // the stored client area, menu bar excluded
    Rect outer;                                 // frame included, on the screen
    Rect picture;                               // menu bar and client area, on the screen
    bool onScreen = false;
    Frame frame;
    uint64_t shownVersion = ~uint64_t(0);  // the model's version the picture shows
    void windowChanged(Window&) override { desktop->placeAll(); }
  };

  void placeAll();
  void place(Shown& s);
  Rect normalOuter(const Shown& s) const;
  void compose(const Rect& area);

  std::vector<Shown> shown_;
  Pixmap screen_;
  bool wholeScreen_ = true;  // the places changed: everything is composed again
};

}  // namespace skid
