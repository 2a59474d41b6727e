#include "files/wave_header.h"

#include <cstring>

#include "files/little_endian_read.h"

namespace skid {

namespace {

using le::get16;
using le::get32;

constexpr uint64_t kRiffHeaderBytes = 12;  // "RIFF", its size, "WAVE"
constexpr uint64_t kChunkHeaderBytes = 8;  // tag and size
constexpr uint64_t kFormatBytes = 16;      // the fields every "fmt " chunk has
// Wave files from the wild were always searched for their samples through this many chunks at most,
// so that a file of thousands of empty chunks costs nothing.
constexpr int kMaxChunks = 10000;

bool tagAt(std::span<const uint8_t> file, uint64_t at, const char (&tag)[5]) {
  return std::memcmp(file.data() + at, tag, 4) == 0;
}

// The samples' playing time, from the format's rate, channels and sample width. They are turned
// into the device's format, so a long time is memory whatever the file's size: a few bytes at one
// sample a second would fill the device's rate for hours.
bool playsBriefly(std::span<const uint8_t> format, uint64_t dataBytes) {
  const uint16_t channels = get16(format, 2), bitsPerSample = get16(format, 14);
  const uint32_t rate = get32(format, 4);
  if (channels == 0 || rate == 0 || bitsPerSample == 0) return false;
  const double seconds = double(dataBytes) * 8 / (double(rate) * channels * bitsPerSample);
  return seconds <= kMaxSoundSeconds;
}

}  // namespace

std::optional<WaveChunks> waveChunks(std::span<const uint8_t> file) {
  if (file.size() < kRiffHeaderBytes || file.size() > kMaxSoundFileBytes) return std::nullopt;
  if (!tagAt(file, 0, "RIFF") || !tagAt(file, 8, "WAVE")) return std::nullopt;
  // Writers that stream leave the RIFF size short, or 0, and players go by the chunks: a short
  // size is harmless as long as the chunks before the samples start within it. One that reaches
  // past the file claims what is not there.
  const uint64_t riffSize = get32(file, 4), riffEnd = 8 + riffSize;
  const uint64_t paddedSize = file.size() + (file.size() & 1);
  if (riffEnd > paddedSize) return std::nullopt;

  std::span<const uint8_t> format;
  int chunks = 0;
  for (uint64_t at = kRiffHeaderBytes; at + kChunkHeaderBytes <= file.size();) {
    if ((riffSize != 0 && at >= riffEnd) || ++chunks > kMaxChunks) return std::nullopt;
    const uint64_t size = get32(file, at + 4), body = at + kChunkHeaderBytes;
    if (body + size > file.size()) return std::nullopt;
    if (tagAt(file, at, "data")) {
      if (format.empty() || !playsBriefly(format, size)) return std::nullopt;
      return WaveChunks{format, file.subspan(body, size)};
    }
    // The first format chunk counts; any later one is ignored.
    if (tagAt(file, at, "fmt ") && format.empty()) {
      if (size < kFormatBytes) return std::nullopt;
      format = file.subspan(body, size);
    }
    at = body + size + (size & 1);  // chunks start at even offsets
  }
  return std::nullopt;
}

}  // namespace skid
