// The generated data files, as the game finds them in its working directory: the music, the
// effect and the silence are waves of sensible length and level; the jet's icons load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/icon_file_loader.h"
#include "sound/sdl_sound.h"

namespace skid {
namespace {

// A build-time definition; every path below is joined onto it, so the files are found as the game
// finds them in its working directory.
const std::string kDataDir = SKID_GAME_DATA_DIR;

// A 16-bit PCM wave, read from its header on.
struct Wave {
  uint32_t rate = 0;
  uint16_t channels = 0, bits = 0;
  std::vector<int16_t> samples;

  // Samples are interleaved, so the count is divided by channels and then by rate: 88,200 samples
  // of 44,100 Hz stereo make one second.
  double seconds() const { return double(samples.size()) / channels / rate; }
  double peak() const {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    // Dividing by 32768 puts the most negative sample, -32768, at exactly 1.0.
    return peak / 32768.0;
  }
  // Samples from index from up to to, with all channels' samples counted together.
  double rms(size_t from, size_t to) const {
    double energy = 0;
    for (size_t i = from; i < to; ++i) energy += double(samples[i]) * samples[i];
    return std::sqrt(energy / double(to - from)) / 32768.0;
  }
  double rms() const { return rms(0, samples.size()); }
  double clippedShare() const {
    // The share of samples within about 1% of full scale, on either side.
    return double(std::ranges::count_if(samples, [](int16_t s) { return std::abs(int(s)) >= 32440; })) / double(samples.size());
  }
};

// Least significant byte first: the bytes 0x44, 0xAC read as 0xAC44, which is 44100. at() throws
// on a read past the end, so a truncated header fails the test.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
  return v;
}

Wave readWave(const std::string& path) {
  std::ifstream in(kDataDir + "/" + path, std::ios::binary);
  const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), {}};
  Wave w;
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    ADD_FAILURE() << path << " is not a RIFF/WAVE file";
    return w;
  }
  // Chunks follow the 12-byte RIFF header, each an 8-byte id and size and then its body; unknown
  // chunks are stepped over.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = le(b, at + 4, 4);
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
      // The fmt fields sit at fixed offsets: tag at 8, channels at 10, rate at 12, bits per sample
      // at 22.
      EXPECT_EQ(le(b, at + 8, 2), 1u) << path << ": not PCM";
      w.channels = uint16_t(le(b, at + 10, 2));
      w.rate = le(b, at + 12, 4);
      w.bits = uint16_t(le(b, at + 22, 2));
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      EXPECT_LE(at + 8 + size, b.size()) << path << ": data chunk runs past the end";
      // Reads pairs as 16-bit samples whatever the bits field says, and stops at the chunk's end
      // or the file's, whichever comes first; an odd last byte is dropped.
      for (size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < b.size(); i += 2) w.samples.push_back(int16_t(le(b, i, 2)));
    }
    // Chunk bodies are padded to an even length, so a size of 3 moves on 12 bytes.
    at += 8 + size + (size & 1);
  }
  return w;
}

struct SoundFile {
  const char* path;
  double minSeconds, maxSeconds;
  double minRms;  // 0: the file is silence
};

class GameSoundFile : public ::testing::TestWithParam<SoundFile> {};

TEST_P(GameSoundFile, IsA16BitWaveOfSensibleLengthAndLevel) {
  const SoundFile& f = GetParam();
  const Wave w = readWave(f.path);
  ASSERT_FALSE(w.samples.empty());
  EXPECT_EQ(w.bits, 16);
  // Only these two layouts pass: mono at 22,050 Hz or stereo at 44,100 Hz.
  EXPECT_TRUE((w.rate == 22050 && w.channels == 1) || (w.rate == 44100 && w.channels == 2)) << w.rate << " Hz, " << w.channels << " channels";
  EXPECT_GE(w.seconds(), f.minSeconds);
  EXPECT_LE(w.seconds(), f.maxSeconds);
  // Each sample is two bytes, so the sample data must stay under ten million bytes.
  EXPECT_LT(w.samples.size() * 2, 10'000'000u);
  if (f.minRms == 0) {
    EXPECT_EQ(w.peak(), 0.0);
    return;
  }
  EXPECT_GE(w.rms(), f.minRms);
  EXPECT_LT(w.clippedShare(), 0.001) << "the sound sits at full scale";
  // It starts and ends at rest, so the restart every 115 s does not click.
  EXPECT_LT(std::abs(w.samples.front()), 300);
  EXPECT_LT(std::abs(w.samples.back()), 300);
}

TEST_P(GameSoundFile, PlaysThroughTheSoundBackend) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSound sound(kDataDir);
  ASSERT_TRUE(sound.hasDevice());
  sound.play(GetParam().path);
  EXPECT_EQ(sound.lastOutcome(), SoundOutcome::File);
}

INSTANTIATE_TEST_SUITE_P(Data, GameSoundFile,
                         ::testing::Values(SoundFile{"Data/Sound/Orvane.sd", 100, 115, 0.08},
                                           SoundFile{"Data/Sound/Machine Track.sd", 100, 115, 0.08},
                                           SoundFile{"td.wav", 0.2, 1.0, 0.08},
                                           SoundFile{"Data/Sound/x", 0.05, 0.5, 0}));

// Music keeps going: no stretch of two seconds falls silent before the closing bars.
TEST(GameMusic, NeverDropsOutBeforeItsEnd) {
  for (const char* path : {"Data/Sound/Orvane.sd", "Data/Sound/Machine Track.sd"}) {
    const Wave w = readWave(path);
    ASSERT_FALSE(w.samples.empty());
    // Two seconds of interleaved samples: 44,100 of them for 22,050 Hz mono.
    const size_t window = 2 * w.rate * w.channels;
    // Windows stop five seconds before the end, where the closing bars may fade out.
    for (size_t from = 0; from + window <= w.samples.size() - 5 * w.rate * w.channels; from += window)
      EXPECT_GT(w.rms(from, from + window), 0.01) << path << " at " << from / (w.rate * w.channels) << " s";
  }
}

TEST(JetIcons, LoadAsThreeDifferentSprayPictures) {
  IconFileLoader loader(kDataDir);
  std::vector<std::vector<uint32_t>> frames;
  for (const char* path : {"Data/fushb.ico", "Data/fushb2.ico", "Data/fushb4.ico"}) {
    const auto icon = loader.load(path);
    ASSERT_TRUE(icon) << path;
    ASSERT_EQ(icon->width, 32);
    ASSERT_EQ(icon->height, 32);
    int white = 0, cyan = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const uint32_t p = icon->at(x, y);
        // Pixels are read with alpha in the top byte, so white is 0xFFFFFFFF and cyan 0xFF00FFFF;
        // the border around the spray must be fully transparent.
        if (x < 4 || x > 25 || y < 1 || y > 29) {
          EXPECT_EQ(p >> 24, 0u) << path << " opaque outside the spray at " << x << "," << y;
        }
        white += p == 0xFFFFFFFFu;
        cyan += p == 0xFF00FFFFu;
      }
    EXPECT_GT(white, 40) << path;
    EXPECT_GT(cyan, 40) << path;
    frames.push_back(icon->pixels);
  }
  // All three pairs are compared, so no two frames may be alike.
  EXPECT_NE(frames[0], frames[1]);
  EXPECT_NE(frames[1], frames[2]);
  EXPECT_NE(frames[0], frames[2]);
}

}  // namespace
}  // namespace skid
