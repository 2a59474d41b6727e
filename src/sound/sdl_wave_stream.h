// A wave file played as it is read: its samples are turned into the device's a block at a time, as
// the device asks for them. A sound then costs a few blocks of memory and its play request only
// the reading of its header, whatever its length, rate or channels: nothing is decoded ahead, so
// nothing needs keeping or decoding again when the music restarts.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "files/byte_source.h"
#include "files/wave_decode.h"

namespace skid {

// The device's samples: 16-bit mono in the machine's byte order at the game's own files' rate, so
// that its music plays as it lies in the file.
constexpr int kPlaybackRate = 22050;

// The rates the game converts. SDL's resampler works in runs of 512 input frames when it raises
// the rate and of 512 output frames when it lowers it: at 100 Hz a run makes five seconds of sound,
// half a megabyte of the resampler's working samples, and at 1 Hz it would make 68 MB. Real
// recordings run from 8,000 to 384,000 Hz.
constexpr int kSlowestRate = 100;
constexpr int kFastestRate = 384000;

class WaveStream {
 public:
  // Null when `file` is not a wave whose sizes hold (waveChunks), in a format the game plays
  // (readWave), at a rate it converts. Files go by content, never by name.
  static std::unique_ptr<WaveStream> open(std::unique_ptr<ByteSource> file);
  WaveStream(const WaveStream&) = delete;
  WaveStream& operator=(const WaveStream&) = delete;

  // Fills `out` with the next samples and returns the bytes filled: fewer than `out` holds once the
  // sound has ended. Allocates nothing but the converter's own buffers, so that it may run on the
  // audio device's thread.
  size_t read(std::span<uint8_t> out);

 private:
  using Resampler = std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)>;

  WaveStream(std::unique_ptr<ByteSource> file, const WaveSamples& wave, Resampler resample);
  size_t readAsItLies(std::span<uint8_t> out);
  size_t readConverted(std::span<uint8_t> out);
  void feed(size_t wantedBytes);
  void finish();
  uint64_t playedBytes(uint64_t frames) const;

  std::unique_ptr<ByteSource> file_;
  WaveSamples wave_;
  Resampler resample_;  // none for a file in the device's format
  uint64_t next_, end_;     // the file's samples not yet read
  bool finished_ = false;   // the resampler has been given all there is
  uint64_t lengthBytes_, givenBytes_ = 0;  // of the device's samples: the sound's length, and what went out
  std::vector<uint8_t> block_;
  std::vector<float> mono_;
};

}  // namespace skid
