// The samples of a wave file, as they lie in it: uncompressed PCM of 8, 16, 24 or 32 bits, or
// 32-bit floating point, in one to eight channels at any rate. Compressed waves (ADPCM, A-law,
// mu-law) are not among the sounds the game plays.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "files/byte_source.h"

namespace skid {

enum class SampleType { Unsigned8, Signed16, Signed24, Signed32, Float32 };  // little-endian

constexpr size_t sampleBytes(SampleType type) {
  constexpr size_t kBytes[] = {1, 2, 3, 4, 4};
  return kBytes[size_t(type)];
}

struct WaveSamples {
  SampleType type;
  int channels;
  int rate;
  uint64_t framesAt, framesBytes;  // where the whole frames of interleaved samples lie in the file

  size_t frameBytes() const { return size_t(channels) * sampleBytes(type); }
};

// The samples of `file` when its sizes hold (waveChunks) and its format is one of the above. Only
// the header is read.
std::optional<WaveSamples> readWave(const ByteSource& file);

}  // namespace skid
