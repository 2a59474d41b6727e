// What a RIFF/WAVE file claims about its size, checked against what it holds before anything is
// decoded. A decoder believes the sizes it reads: a few kilobytes claiming a gigabyte of samples
// would cost the game seconds and memory before failing, or load whatever the file holds and stay
// cached.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace skid {

// Far above the game's own files: its music plays for two minutes and takes 5 MB.
constexpr uint64_t kMaxSoundFileBytes = 64 * 1024 * 1024;
constexpr double kMaxSoundSeconds = 10 * 60;

// A wave's first format chunk and the samples of its first data chunk, each a part of the file.
struct WaveChunks {
  std::span<const uint8_t> format;
  std::span<const uint8_t> samples;
};

// The chunks of `file` when it is a RIFF/WAVE file of at most kMaxSoundFileBytes whose sizes hold:
// the RIFF size does not reach past the end of the file (save a last pad byte a writer counted but
// never wrote), every chunk up to the first "data" chunk lies within the file and starts within the
// RIFF size (a size of 0 counts as unknown), there are at most 10,000 of them, a "fmt " chunk of
// at least 16 bytes comes before the samples, and the samples it describes play for at most
// kMaxSoundSeconds. A RIFF size smaller than the file, a pad byte and chunks after the samples
// are harmless and pass.
std::optional<WaveChunks> waveChunks(std::span<const uint8_t> file);

inline bool waveHeaderHolds(std::span<const uint8_t> file) { return waveChunks(file).has_value(); }

}  // namespace skid
