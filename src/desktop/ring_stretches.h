// Where the next picture goes in a ring of memory that a reader (the X server) reads at its own pace,
// and when the writer must first wait for it. Stretches follow one another around the ring; each is
// read by one request, and the reader handles requests in order. A stretch may be written again once
// the request that last read there is known handled.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

namespace skid {

class RingStretches {
 public:
  explicit RingStretches(int64_t size) : size_(size) {}

  struct Stretch {
    int64_t begin, end;
    bool busy;  // the reader may still read there: wait for it, then call readerCaughtUp
  };
  // The next `count` units (at most the whole ring). `handled`: the newest request the reader is
  // known to have handled.
  Stretch reserve(int64_t count, uint64_t handled);
  // The reader has handled every request so far.
  void readerCaughtUp() { uses_.clear(); }
  // The stretch is written, to be read by `request`.
  void readBy(const Stretch& s, uint64_t request) { uses_.push_back({s.begin, s.end, request}); }

 private:
  int64_t size_;
  int64_t next_ = 0;  // where the next stretch starts
  struct Use {
    int64_t begin, end;
    uint64_t request;
  };
  std::deque<Use> uses_;  // the stretches that may still be read, oldest first
};

}  // namespace skid
