// The ring the X server reads small pictures from: a stretch is written again only once the server
// is known to be done with it, or after waiting for it.
#include "desktop/ring_stretches.h"

#include <gtest/gtest.h>

#include <vector>

namespace skid {
namespace {

// One picture: `count` units, the newest request the reader is known to have handled then, and what
// the ring answers. A picture found busy waits for the reader, as the game does; each is read by the
// next request number (1, 2, 3 ...).
struct Step {
  int64_t count;
  uint64_t handled;
  int64_t begin;
  bool busy;
};

struct Scenario {
  const char* name;
  std::vector<Step> steps;
};

class RingStretchesTest : public testing::TestWithParam<Scenario> {};

TEST_P(RingStretchesTest, WritesOnlyWhereTheReaderIsDone) {
  RingStretches ring(10);
  uint64_t request = 0;
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE(testing::Message() << "picture " << request + 1);
    const RingStretches::Stretch s = ring.reserve(step.count, step.handled);
    EXPECT_EQ(s.begin, step.begin);
    EXPECT_EQ(s.end, step.begin + step.count);
    EXPECT_EQ(s.busy, step.busy);
    if (s.busy) ring.readerCaughtUp();
    ring.readBy(s, ++request);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Laps, RingStretchesTest,
    testing::Values(
        // Within a lap the stretches follow one another, whatever the reader has done.
        Scenario{"first_lap", {{4, 0, 0, false}, {4, 0, 4, false}, {2, 0, 8, false}}},
        // A stretch that does not fit in the rest starts the next lap, over the lap before.
        Scenario{"wrap_over_unread", {{4, 0, 0, false}, {4, 0, 4, false}, {4, 0, 0, true}}},
        Scenario{"wrap_over_read", {{4, 0, 0, false}, {4, 0, 4, false}, {4, 1, 0, false}}},
        // Only the pictures the new stretch covers count: the second (4..8) is still unread.
        Scenario{"wrap_reader_behind_elsewhere", {{4, 0, 0, false}, {4, 0, 4, false}, {4, 1, 0, false}, {4, 1, 4, true}}},
        // After waiting the reader is done with everything: a whole lap goes by without waiting.
        Scenario{"caught_up", {{5, 0, 0, false}, {5, 0, 5, false}, {5, 0, 0, true}, {5, 0, 5, false}, {5, 0, 0, true}}},
        // A stretch as large as the ring waits for every earlier one.
        Scenario{"whole_ring", {{3, 0, 0, false}, {10, 0, 0, true}, {10, 1, 0, true}, {10, 3, 0, false}}}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// Tiny pictures by the hundred: the writer waits before the list of unread stretches grows long.
TEST(RingStretches, ManyTinyPicturesWaitForTheReader) {
  RingStretches ring(1'000'000);
  bool waited = false;
  for (uint64_t request = 1; request <= 1000 && !waited; ++request) {
    const RingStretches::Stretch s = ring.reserve(1, 0);
    waited = s.busy;
    ring.readBy(s, request);
  }
  EXPECT_TRUE(waited);
}

}  // namespace
}  // namespace skid
