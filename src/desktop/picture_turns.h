// The game's windows take turns painting: the window about to paint has the window that painted
// before it forget what it showed (Frame::release), and that window paints whole when it changes
// again. No window keeps a picture any more, so what a window forgets is only where its controls
// stood; only the main window changes during play, and it keeps its turn throughout.
#pragma once

namespace skid {

class Frame;

class PictureTurns {
 public:
  // Before `frame` finds what to paint.
  void painting(Frame& frame);

 private:
  Frame* last_ = nullptr;  // the frame that painted last
};

}  // namespace skid
