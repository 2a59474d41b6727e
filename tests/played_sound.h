// A wave stream played through as the audio device plays it: a device's block at a time.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "files/byte_source.h"
#include "sound/sdl_wave_stream.h"

namespace skid::testing {

constexpr size_t kDeviceBlockBytes = 2048;  // the device's 1024 samples

inline std::unique_ptr<WaveStream> openWave(const std::vector<uint8_t>& file) {
  return WaveStream::open(std::make_unique<MemoryBytes>(file));
}

// Every sample to the end; `eachBlock` runs after each block the device takes.
template <class EachBlock>
std::vector<int16_t> playedThrough(WaveStream& stream, EachBlock eachBlock) {
  std::vector<int16_t> out;
  std::array<uint8_t, kDeviceBlockBytes> block;
  for (size_t n = kDeviceBlockBytes; n == kDeviceBlockBytes;) {
    n = stream.read(block);
    out.resize(out.size() + n / 2);
    if (n) std::memcpy(out.data() + out.size() - n / 2, block.data(), n / 2 * 2);
    eachBlock();
  }
  return out;
}

inline std::vector<int16_t> playedThrough(WaveStream& stream) {
  return playedThrough(stream, [] {});
}

}  // namespace skid::testing
