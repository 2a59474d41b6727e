// 16-bit PCM waveform files (RIFF/WAVE): the format of the game's sound files and of its alert.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace skid {

// The whole file, header and samples; interleaved samples when there is more than one channel.
std::vector<uint8_t> encodeWave(std::span<const int16_t> samples, uint32_t sampleRate, uint16_t channels = 1);

}  // namespace skid
