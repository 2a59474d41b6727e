#include "files/wave_header.h"

#include <algorithm>
#include <array>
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

using Header = std::array<uint8_t, kChunkHeaderBytes>;

bool tagIs(std::span<const uint8_t> bytes, const char (&tag)[5]) { return std::memcmp(bytes.data(), tag, 4) == 0; }

// The samples' playing time, from the format's rate, channels and sample width: the game rejects
// sounds that would play for longer than it ever needs.
bool playsBriefly(std::span<const uint8_t> format, uint64_t dataBytes) {
  const uint16_t channels = get16(format, 2), bitsPerSample = get16(format, 14);
  const uint32_t rate = get32(format, 4);
  if (channels == 0 || rate == 0 || bitsPerSample == 0) return false;
  const double seconds = double(dataBytes) * 8 / (double(rate) * channels * bitsPerSample);
  return seconds <= kMaxSoundSeconds;
}

}  // namespace

std::optional<WaveChunks> waveChunks(const ByteSource& file) {
  const uint64_t fileSize = file.size();
  Header riff;
  if (fileSize < kRiffHeaderBytes || fileSize > kMaxSoundFileBytes || !file.readAllAt(0, riff)) return std::nullopt;
  std::array<uint8_t, 4> wave;
  if (!tagIs(riff, "RIFF") || !file.readAllAt(8, wave) || !tagIs(wave, "WAVE")) return std::nullopt;
  // Writers that stream leave the RIFF size short, or 0, and players go by the chunks: a short
  // size is harmless as long as the chunks before the samples start within it. One that reaches
  // past the file claims what is not there.
  const uint64_t riffSize = get32(riff, 4), riffEnd = 8 + riffSize;
  const uint64_t paddedSize = fileSize + (fileSize & 1);
  if (riffEnd > paddedSize) return std::nullopt;

  std::vector<uint8_t> format;
  int chunks = 0;
  for (uint64_t at = kRiffHeaderBytes; at + kChunkHeaderBytes <= fileSize;) {
    if ((riffSize != 0 && at >= riffEnd) || ++chunks > kMaxChunks) return std::nullopt;
    Header header;
    if (!file.readAllAt(at, header)) return std::nullopt;
    const uint64_t size = get32(header, 4), body = at + kChunkHeaderBytes;
    if (body + size > fileSize) return std::nullopt;
    if (tagIs(header, "data")) {
      if (format.empty() || !playsBriefly(format, size)) return std::nullopt;
      return WaveChunks{std::move(format), body, size};
    }
    // The first format chunk counts; any later one is ignored.
    if (tagIs(header, "fmt ") && format.empty()) {
      if (size < kFormatBytes) return std::nullopt;
      format.resize(size_t(std::min(size, kFormatBytesRead)));
      if (!file.readAllAt(body, format)) return std::nullopt;
    }
    at = body + size + (size & 1);  // chunks start at even offsets
  }
  return std::nullopt;
}

}  // namespace skid
