#include "desktop/x11_shm_ring.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>
#include <string_view>

#include "desktop/x11_xrgb_image.h"

namespace skid {

struct X11ShmRing::Segment {
  XShmSegmentInfo info{};
};

namespace {

// Only a server on this machine can read the game's memory: DISPLAY names a local socket.
bool onThisMachine(Display* d) {
  const std::string_view name = DisplayString(d);
  return name.starts_with(":") || name.starts_with("unix:") || name.starts_with("/");
}

// Xlib reports errors to one handler for the whole program, which is told nothing of the request's
// caller: the one attach in progress reads its failure from here.
bool& attachFailed() {
  static bool failed = false;
  return failed;
}

int noteAttachFailure(Display*, XErrorEvent*) {
  attachFailed() = true;
  return 0;
}

// The server attaches the segment as the request reaches it, and one that cannot (another IPC
// namespace, another user's segment) answers with an error: the game waits for the answer.
bool serverAttaches(Display* d, XShmSegmentInfo& info) {
  attachFailed() = false;
  XSync(d, False);  // earlier requests' errors go to the usual handler
  const auto previous = XSetErrorHandler(noteAttachFailure);
  const bool sent = XShmAttach(d, &info);
  XSync(d, False);
  XSetErrorHandler(previous);
  return sent && !attachFailed();
}

}  // namespace

std::unique_ptr<X11ShmRing> X11ShmRing::attach(Display* display) {
  if (!onThisMachine(display) || !XShmQueryExtension(display)) return nullptr;
  auto segment = std::make_unique<Segment>();
  XShmSegmentInfo& info = segment->info;
  info.shmid = shmget(IPC_PRIVATE, size_t(kPixels) * sizeof(uint32_t), IPC_CREAT | 0600);
  if (info.shmid < 0) return nullptr;
  void* memory = shmat(info.shmid, nullptr, 0);
  // Marked for removal at once: the segment goes when the game and the server both let go of it,
  // however the game ends.
  shmctl(info.shmid, IPC_RMID, nullptr);
  if (memory == reinterpret_cast<void*>(-1)) return nullptr;
  info.shmaddr = static_cast<char*>(memory);
  info.readOnly = True;
  if (!serverAttaches(display, info)) {
    shmdt(memory);
    return nullptr;
  }
  return std::unique_ptr<X11ShmRing>(new X11ShmRing(display, std::move(segment)));
}

X11ShmRing::X11ShmRing(Display* display, std::unique_ptr<Segment> segment)
    : display_(display), segment_(std::move(segment)) {}

// The server lets go of the segment once it has handled every request before the detach.
X11ShmRing::~X11ShmRing() {
  XShmDetach(display_, &segment_->info);
  XFlush(display_);
  shmdt(segment_->info.shmaddr);
}

// Every event and reply the server sends tells which requests it has handled; when none has told
// since the server last drew from the stretch, the game asks (a round trip).
uint32_t* X11ShmRing::claim(int64_t count) {
  const RingStretches::Stretch stretch = stretches_.reserve(count, LastKnownRequestProcessed(display_));
  if (stretch.busy) {
    XSync(display_, False);
    stretches_.readerCaughtUp();
  }
  stretches_.readBy(stretch, NextRequest(display_));  // the put that follows
  return reinterpret_cast<uint32_t*>(segment_->info.shmaddr) + stretch.begin;
}

void X11ShmRing::put(unsigned long target, GC gc, const uint32_t* pixels, const Rect& area) {
  uint32_t* stretch = claim(area.w * area.h);
  std::memcpy(stretch, pixels, size_t(area.w * area.h) * sizeof(uint32_t));
  XImage image = xrgbImage(stretch, area.w, area.h);
  image.obdata = reinterpret_cast<char*>(&segment_->info);
  XShmPutImage(display_, target, gc, &image, 0, 0, int(area.x), int(area.y), unsigned(area.w), unsigned(area.h), False);
}

}  // namespace skid
