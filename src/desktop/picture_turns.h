// The game's windows take turns holding a picture. Each window keeps its picture from one frame to
// the next, so that a frame repaints only what changed; but a picture of the whole screen is the
// largest thing the game holds, and the intro shows both windows full screen for a moment. So the
// window about to paint has the window that painted before it let go of its picture: the X server
// goes on showing that window, which paints whole when it changes again. Only the main window
// changes during play, and it keeps its picture throughout.
#pragma once

namespace skid {

class Frame;

class PictureTurns {
 public:
  // Before `frame` paints into its picture.
  void painting(Frame& frame);

 private:
  Frame* last_ = nullptr;  // the frame that painted last
};

}  // namespace skid
