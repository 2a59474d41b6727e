#include "sound/wave_header.h"

#include <cstring>

#include "app/little_endian_read.h"

namespace skid {

namespace {

using le::get16;
using le::get32;

constexpr uint64_t kRiffHeaderBytes = 12;  // "RIFF", its size, "WAVE"
constexpr uint64_t kChunkHeaderBytes = 8;  // tag and size
constexpr uint64_t kFormatBytes = 16;      // the fields every "fmt " chunk has

bool tagAt(std::span<const uint8_t> file, uint64_t at, const char (&tag)[5]) {
  return std::memcmp(file.data() + at, tag, 4) == 0;
}

// The samples' playing time, from the format's rate, channels and sample width. The mixer turns
// them into its own format, so a long time is memory whatever the file's size: a few bytes at one
// sample a second would fill the mixer's rate for hours.
bool playsBriefly(std::span<const uint8_t> format, uint64_t dataBytes) {
  const uint16_t channels = get16(format, 2), bitsPerSample = get16(format, 14);
  const uint32_t rate = get32(format, 4);
  if (channels == 0 || rate == 0 || bitsPerSample == 0) return false;
  const double seconds = double(dataBytes) * 8 / (double(rate) * channels * bitsPerSample);
  return seconds <= kMaxSoundSeconds;
}

}  // namespace

bool waveHeaderHolds(std::span<const uint8_t> file) {
  if (file.size() < kRiffHeaderBytes || file.size() > kMaxSoundFileBytes) return false;
  if (!tagAt(file, 0, "RIFF") || !tagAt(file, 8, "WAVE")) return false;
  // Writers that stream leave the RIFF size short, or 0, and players go by the chunks: a short
  // size is harmless. One that reaches past the file claims what is not there.
  const uint64_t riffEnd = 8 + uint64_t(get32(file, 4));
  const uint64_t paddedSize = file.size() + (file.size() & 1);
  if (riffEnd > paddedSize) return false;

  std::span<const uint8_t> format;
  for (uint64_t at = kRiffHeaderBytes; at + kChunkHeaderBytes <= file.size();) {
    const uint64_t size = get32(file, at + 4), body = at + kChunkHeaderBytes;
    if (body + size > file.size()) return false;
    if (tagAt(file, at, "data")) return !format.empty() && playsBriefly(format, size);
    // The decoder goes by the first format chunk and ignores any later one.
    if (tagAt(file, at, "fmt ") && format.empty()) {
      if (size < kFormatBytes) return false;
      format = file.subspan(body, size);
    }
    at = body + size + (size & 1);  // chunks start at even offsets
  }
  return false;
}

}  // namespace skid
