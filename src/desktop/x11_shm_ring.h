// Small pictures handed to a local X server through shared memory (MIT-SHM). Sent over the
// connection, a picture costs a write of its own once it no longer fits Xlib's buffer, which wakes
// the X server each time, and its pixels are copied through the socket; from shared memory it is a
// request of a few bytes, and all of a frame's pictures go to the server in one write.
//
// The segment is small and fixed, and used as a ring (ring_stretches.h): each picture takes the next
// stretch, which the server must have drawn from before it is written again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "desktop/ring_stretches.h"
#include "paint/canvas.h"

struct _XDisplay;  // Xlib's Display
struct _XGC;       // Xlib's graphics context

namespace skid {

class X11ShmRing {
 public:
  // 128 KiB: some six frames of a race.
  static constexpr int64_t kPixels = 32 * 1024;
  // The largest picture the ring takes: the painter's strips (Frame::kStripPixels) fit, two to a
  // turn of the ring. Larger ones go over the connection.
  static constexpr int64_t kLargestPicture = kPixels / 2;

  // None when the server cannot read the game's memory: no MIT-SHM, a server on another machine or
  // in another IPC namespace, or no segment to be had.
  static std::unique_ptr<X11ShmRing> attach(_XDisplay* display);
  ~X11ShmRing();
  X11ShmRing(const X11ShmRing&) = delete;
  X11ShmRing& operator=(const X11ShmRing&) = delete;

  // Asks the server to draw `area` (at most kLargestPicture pixels) of `target` from `pixels`, its
  // rows one after another. The pixels may be reused as soon as this returns; the request waits in
  // Xlib's buffer for the next flush.
  void put(unsigned long target, _XGC* gc, const uint32_t* pixels, const Rect& area);

 private:
  struct Segment;  // Xlib's description of the segment, which Xlib's headers define
  // The stretch of `count` pixels that the next picture may fill, the server done with it.
  uint32_t* claim(int64_t count);

  X11ShmRing(_XDisplay* display, std::unique_ptr<Segment> segment);

  _XDisplay* display_;
  std::unique_ptr<Segment> segment_;
  RingStretches stretches_{kPixels};
};

}  // namespace skid
