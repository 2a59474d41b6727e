// What a RIFF/WAVE file claims about its size, checked against what it holds before anything is
// decoded. A decoder believes the sizes it reads: a few kilobytes claiming a gigabyte of samples
// would cost the game seconds and memory before failing, or play whatever follows for minutes.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "files/byte_source.h"

namespace skid {

// Far above the game's own files: its music plays for two minutes and takes 5 MB.
constexpr uint64_t kMaxSoundFileBytes = 64 * 1024 * 1024;
constexpr double kMaxSoundSeconds = 10 * 60;

// Read of a format chunk: the plain fields and an extensible format's GUID.
constexpr uint64_t kFormatBytesRead = 40;

// A wave's first format chunk (its first kFormatBytesRead bytes at most) and where the samples of
// its first data chunk lie in the file.
struct WaveChunks {
  std::vector<uint8_t> format;
  uint64_t samplesAt = 0, samplesBytes = 0;
};

// The chunks of `file` when it is a RIFF/WAVE file of at most kMaxSoundFileBytes whose sizes hold:
// the RIFF size does not reach past the end of the file (save a last pad byte a writer counted but
// never wrote), every chunk up to the first "data" chunk lies within the file and starts within the
// RIFF size (a size of 0 counts as unknown), there are at most 10,000 of them, a "fmt " chunk of
// at least 16 bytes comes before the samples, and the samples it describes play for at most
// kMaxSoundSeconds. A RIFF size smaller than the file, a pad byte and chunks after the samples
// are harmless and pass. Only the chunks' headers and the format are read.
std::optional<WaveChunks> waveChunks(const ByteSource& file);

inline bool waveHeaderHolds(const ByteSource& file) { return waveChunks(file).has_value(); }

}  // namespace skid
