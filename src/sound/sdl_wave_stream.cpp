#include "sound/sdl_wave_stream.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <optional>
#include <utility>

#include "files/wave_mixdown.h"

namespace skid {

namespace {

// The most of the file's samples read and converted at once, whatever the device asks for: 64 KB
// at most, and far less for a slow file, whose every frame makes many of the device's.
constexpr size_t kBlockBytes = 64 * 1024;

bool playsAsItLies(const WaveSamples& wave) {
  return wave.type == SampleType::Signed16 && wave.channels == 1 && wave.rate == kPlaybackRate &&
         std::endian::native == std::endian::little;
}

}  // namespace

std::unique_ptr<WaveStream> WaveStream::open(std::unique_ptr<ByteSource> file) {
  if (!file) return nullptr;
  const std::optional<WaveSamples> wave = readWave(*file);
  if (!wave || wave->rate < kSlowestRate || wave->rate > kFastestRate) return nullptr;
  // The file's frames reach SDL mixed down to one channel (wave_mixdown.h): SDL's converter sets
  // its room aside by the channels and sample size it is given, on top of the rates' ratio.
  Resampler resample(nullptr, SDL_FreeAudioStream);
  if (!playsAsItLies(*wave)) {
    resample.reset(SDL_NewAudioStream(AUDIO_F32SYS, 1, wave->rate, AUDIO_S16SYS, 1, kPlaybackRate));
    if (!resample) return nullptr;
  }
  return std::unique_ptr<WaveStream>(new WaveStream(std::move(file), *wave, std::move(resample)));
}

WaveStream::WaveStream(std::unique_ptr<ByteSource> file, const WaveSamples& wave, Resampler resample)
    : file_(std::move(file)),
      wave_(wave),
      resample_(std::move(resample)),
      next_(wave.framesAt),
      end_(wave.framesAt + wave.framesBytes),
      lengthBytes_(playedBytes(wave.framesBytes / wave.frameBytes())) {
  // The blocks are made here, on the game's thread: reading allocates nothing of its own.
  if (!resample_) return;
  block_.resize(kBlockBytes / wave_.frameBytes() * wave_.frameBytes());
  mono_.resize(block_.size() / wave_.frameBytes());
}

// The device's samples that `frames` of the file make: the same time at the playback rate.
uint64_t WaveStream::playedBytes(uint64_t frames) const {
  return 2 * ((frames * kPlaybackRate + uint64_t(wave_.rate) / 2) / uint64_t(wave_.rate));
}

size_t WaveStream::read(std::span<uint8_t> out) {
  out = out.first(out.size() / 2 * 2);  // whole samples
  return resample_ ? readConverted(out) : readAsItLies(out);
}

size_t WaveStream::readAsItLies(std::span<uint8_t> out) {
  const size_t n = file_->readAt(next_, out.first(size_t(std::min<uint64_t>(out.size(), end_ - next_))));
  next_ += n;
  return n;
}

size_t WaveStream::readConverted(std::span<uint8_t> out) {
  const size_t wanted = size_t(std::min<uint64_t>({out.size(), lengthBytes_ - givenBytes_, INT_MAX - 1}));
  for (int held; !finished_ && size_t(held = SDL_AudioStreamAvailable(resample_.get())) < wanted;)
    feed(wanted - size_t(held));
  const int got = SDL_AudioStreamGet(resample_.get(), out.data(), int(wanted));
  size_t given = got > 0 ? size_t(got) : 0;
  // The resampler rounds the sound's end off by a few samples: silence keeps its length.
  if (finished_ && given < wanted) {
    std::memset(out.data() + given, 0, wanted - given);
    given = wanted;
  }
  givenBytes_ += given;
  return given;
}

// Gives the resampler the file's next frames, about as many as make `wantedBytes` of the device's
// samples, one block at most.
void WaveStream::feed(size_t wantedBytes) {
  const size_t frameBytes = wave_.frameBytes();
  const uint64_t wantedFrames = uint64_t(wantedBytes / 2) * uint64_t(wave_.rate) / kPlaybackRate + 1;
  const uint64_t frames = std::min({wantedFrames, uint64_t(mono_.size()), (end_ - next_) / frameBytes});
  const std::span<uint8_t> block = std::span(block_).first(size_t(frames * frameBytes));
  if (block.empty() || !file_->readAllAt(next_, block)) return finish();  // the end, or the file shrank
  next_ += block.size();
  mixDown(block, wave_.type, wave_.channels, mono_);
  if (SDL_AudioStreamPut(resample_.get(), mono_.data(), int(frames * sizeof(float))) != 0) finish();
}

// The sound ends with the frames given so far; the resampler gives up those it held back for what
// would have followed.
void WaveStream::finish() {
  SDL_AudioStreamFlush(resample_.get());
  finished_ = true;
  lengthBytes_ = std::max(givenBytes_, playedBytes((next_ - wave_.framesAt) / wave_.frameBytes()));
}

}  // namespace skid
