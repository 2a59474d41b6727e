// What a RIFF/WAVE file claims about its size, checked against what it holds before the mixer sees
// it. The decoder believes the sizes it reads: a few kilobytes claiming a gigabyte of samples cost
// the game seconds and memory before failing, or load whatever the file holds and stay cached.
#pragma once
#include <cstdint>
#include <span>

namespace skid {

// Far above the game's own files: its music plays for two minutes and takes 5 MB.
constexpr uint64_t kMaxSoundFileBytes = 64 * 1024 * 1024;
constexpr double kMaxSoundSeconds = 10 * 60;

// True when `file` is a RIFF/WAVE file of at most kMaxSoundFileBytes whose sizes hold: the RIFF
// size does not reach past the end of the file (save a last pad byte a writer counted but never
// wrote), every chunk up to the first "data" chunk lies within the file, a "fmt " chunk comes
// before it, and the samples it describes play for at most kMaxSoundSeconds. A RIFF size smaller
// than the file, a pad byte and chunks after the samples are harmless and pass.
bool waveHeaderHolds(std::span<const uint8_t> file);

}  // namespace skid
