/*
 * Builds a whole wave file in memory: a 12-byte RIFF header, a PCM format chunk of 16 bytes and a
 * data chunk whose 16-bit samples follow in the order given.
 */
#include "files/wave_file.h"

#include "files/little_endian.h"

namespace skid {

namespace {

using le::put16;
using le::put32;

void putTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

std::vector<uint8_t> encodeWave(std::span<const int16_t> samples, uint32_t sampleRate, uint16_t channels) {
  constexpr uint16_t kBytesPerSample = 2;
  const auto dataBytes = uint32_t(samples.size() * kBytesPerSample);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // Counts all after these eight bytes: 36 of header plus the samples, so 100 samples give 236.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, sampleRate);
  put32(out, sampleRate * channels * kBytesPerSample);
  put16(out, uint16_t(channels * kBytesPerSample));
  put16(out, 8 * kBytesPerSample);
  putTag(out, "data");
  put32(out, dataBytes);
  for (int16_t s : samples) put16(out, uint16_t(s));
  return out;
}

}  // namespace skid
