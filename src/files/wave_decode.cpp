#include "files/wave_decode.h"

#include <algorithm>
#include <climits>

#include "files/little_endian_read.h"
#include "files/wave_header.h"

namespace skid {

namespace {

using le::get16;
using le::get32;

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;  // the most the device's converter takes

// An extensible format names its encoding by a GUID: the plain format tag in the first two
// bytes, then these fourteen.
constexpr uint8_t kGuidTail[14] = {0, 0, 0, 0, 16, 0, 128, 0, 0, 170, 0, 56, 155, 113};
constexpr size_t kExtensibleBytes = 40, kExtensionSize = 22;

// The encoding the format names: its tag, or for an extensible format the tag its GUID carries.
std::optional<uint16_t> encoding(std::span<const uint8_t> format) {
  const uint16_t tag = get16(format, 0);
  if (tag != kExtensible) return tag;
  if (format.size() < kExtensibleBytes || get16(format, 16) < kExtensionSize) return std::nullopt;
  if (!std::equal(std::begin(kGuidTail), std::end(kGuidTail), format.begin() + 26)) return std::nullopt;
  return get16(format, 24);
}

std::optional<SampleType> sampleType(uint16_t encoding, uint16_t bits) {
  if (encoding == kFloat) return bits == 32 ? std::optional(SampleType::Float32) : std::nullopt;
  if (encoding != kPcm) return std::nullopt;
  switch (bits) {
    case 8: return SampleType::Unsigned8;
    case 16: return SampleType::Signed16;
    case 24: return SampleType::Signed24;
    case 32: return SampleType::Signed32;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<WaveSamples> readWave(const ByteSource& file) {
  const std::optional<WaveChunks> chunks = waveChunks(file);
  if (!chunks) return std::nullopt;
  const std::span<const uint8_t> format = chunks->format;
  const std::optional<uint16_t> code = encoding(format);
  const uint16_t channels = get16(format, 2), blockAlign = get16(format, 12), bits = get16(format, 14);
  const uint32_t rate = get32(format, 4);
  const std::optional<SampleType> type = code ? sampleType(*code, bits) : std::nullopt;
  if (!type || channels < 1 || channels > kMaxChannels || rate < 1 || rate > INT_MAX) return std::nullopt;
  // Writers disagree on the block size; one that divides a frame has always been taken.
  if (blockAlign == 0 || (channels * bits) % (blockAlign * 8) != 0) return std::nullopt;
  const uint64_t frameBytes = channels * sampleBytes(*type);
  return WaveSamples{*type, channels, int(rate), chunks->samplesAt, chunks->samplesBytes / frameBytes * frameBytes};
}

}  // namespace skid
