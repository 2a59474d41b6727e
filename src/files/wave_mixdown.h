// A wave's frames as the game hears them: every channel's sample as a level from -1 to 1, the
// channels mixed into one. The device plays one channel, so a converter then has one channel to
// resample, whatever the file holds.
#pragma once
#include <cstdint>
#include <span>

#include "files/wave_decode.h"

namespace skid {

// Writes one level per whole frame of `frames` (interleaved samples of `type`, `channels` of them)
// to `out`, which has room for them. Floating-point samples beyond full scale are held at it, and
// those that are not numbers count as silence.
void mixDown(std::span<const uint8_t> frames, SampleType type, int channels, std::span<float> out);

}  // namespace skid
