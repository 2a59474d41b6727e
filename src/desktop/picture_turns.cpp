/*
 * Gives the painting turn to a frame and releases the frame that painted before it.
 */
#include "desktop/picture_turns.h"

#include "paint/frame.h"

namespace skid {

void PictureTurns::painting(Frame& frame) {
  // A frame that paints again in a row keeps what it showed.
  if (last_ && last_ != &frame) last_->release();
  last_ = &frame;
}

}  // namespace skid
