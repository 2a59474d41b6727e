// Sounds decoded for the audio device: 16-bit mono at the game's own files' rate, so that its music
// plays as it lies in the file and the device never holds it twice over.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace skid {

constexpr int kPlaybackRate = 22050;

// 16-bit samples in the machine's byte order. A file already in that format keeps its own bytes,
// header and all, rather than a copy of its samples.
class Samples {
 public:
  Samples(std::vector<uint8_t> storage, std::span<const uint8_t> part);
  std::span<const uint8_t> bytes() const { return {storage_.data() + offset_, size_}; }

 private:
  std::vector<uint8_t> storage_;
  size_t offset_, size_;
};

// A whole wave file's content decoded for the device, or null when it is not a wave whose sizes
// hold (waveChunks) in a format the game plays (readWave). Files go by content, never by name.
std::shared_ptr<const Samples> decodeSound(std::vector<uint8_t> file);

}  // namespace skid
