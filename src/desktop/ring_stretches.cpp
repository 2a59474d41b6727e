#include "desktop/ring_stretches.h"

#include <algorithm>

namespace skid {

namespace {

// Tiny pictures by the hundred would make a long list of stretches in use: past this many, the
// writer waits for the reader instead.
constexpr size_t kMostUses = 256;

}  // namespace

RingStretches::Stretch RingStretches::reserve(int64_t count, uint64_t handled) {
  if (next_ + count > size_) next_ = 0;
  const int64_t begin = next_, end = next_ + count;
  next_ = end;
  while (!uses_.empty() && uses_.front().request <= handled) uses_.pop_front();
  // Within a lap the stretches follow one another: one that overlaps is from an earlier lap.
  const auto overlaps = [&](const Use& u) { return u.begin < end && begin < u.end; };
  return {begin, end, uses_.size() >= kMostUses || std::any_of(uses_.begin(), uses_.end(), overlaps)};
}

}  // namespace skid
