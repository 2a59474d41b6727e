/*
 * Turns each interleaved sample into a level by dividing by its type's full scale, then averages
 * the channels of each whole frame into one output level; bytes short of a frame at the end are
 * left out.
 */
#include "files/wave_mixdown.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "files/little_endian_read.h"

namespace skid {

namespace {

float level(const uint8_t* s, SampleType type) {
  constexpr float kFull16 = 32768.0f, kFull32 = 2147483648.0f;
  switch (type) {
    case SampleType::Unsigned8: return float(s[0] - 128) / 128.0f;
    case SampleType::Signed16: return float(int16_t(le::get16({s, 2}, 0))) / kFull16;
    // 24-bit samples as the high three bytes of 32-bit ones.
    case SampleType::Signed24: return float(int32_t(uint32_t(le::get16({s, 2}, 0)) << 8 | uint32_t(s[2]) << 24)) / kFull32;
    case SampleType::Signed32: return float(int32_t(le::get32({s, 4}, 0))) / kFull32;
    case SampleType::Float32: {
      // The browser build's library has no std::bit_cast.
      const uint32_t bits = le::get32({s, 4}, 0);
      float f;
      std::memcpy(&f, &bits, sizeof f);
      return std::isnan(f) ? 0.0f : std::clamp(f, -1.0f, 1.0f);
    }
  }
  return 0;
}

}  // namespace

void mixDown(std::span<const uint8_t> frames, SampleType type, int channels, std::span<float> out) {
  const size_t bytes = sampleBytes(type), frameBytes = bytes * size_t(channels);
  for (size_t f = 0; f < frames.size() / frameBytes; ++f) {
    float sum = 0;
    for (size_t c = 0; c < size_t(channels); ++c) sum += level(frames.data() + f * frameBytes + c * bytes, type);
    out[f] = sum / float(channels);
  }
}

}  // namespace skid
