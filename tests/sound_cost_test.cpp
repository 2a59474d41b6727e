// What a sound costs the game, whatever its header claims: the converter holds a few of its runs at
// once, whatever the file's rate, channels and length; rates whose runs would be larger are refused
// (the alert sounds); and a play request reads the header only, so that the largest file the game
// takes starts, and starts again, at once.
#include <gtest/gtest.h>

#include <SDL.h>
#include <malloc.h>

#include <array>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <string>

#include "files/wave_header.h"
#include "played_sound.h"
#include "wave_bytes.h"

namespace skid {
namespace {

using namespace skid::testing;

// The most SDL's allocations held at once, above what they held when counting began.
class SdlAllocationPeak {
 public:
  SdlAllocationPeak() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    held_ = peak_ = 0;
    SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, countedFree);
  }
  ~SdlAllocationPeak() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
  int64_t bytes() const { return peak_; }

 private:
  // SDL's own functions are the C library's, so a block from before the counting frees as well.
  static void* add(void* p) {
    if (p) peak_ = std::max<int64_t>(peak_, held_ += int64_t(malloc_usable_size(p)));
    return p;
  }
  static void remove(void* p) {
    if (p) held_ -= int64_t(malloc_usable_size(p));
  }
  static void* countedMalloc(size_t n) { return add(std::malloc(n)); }
  static void* countedCalloc(size_t n, size_t size) { return add(std::calloc(n, size)); }
  static void* countedRealloc(void* p, size_t n) {
    remove(p);
    void* q = std::realloc(p, n);
    return add(q || n == 0 ? q : p);
  }
  static void countedFree(void* p) {
    remove(p);
    std::free(p);
  }

  SDL_malloc_func malloc_;
  SDL_calloc_func calloc_;
  SDL_realloc_func realloc_;
  SDL_free_func free_;
  static inline std::atomic<int64_t> held_, peak_;
};

// `seconds` of a sawtooth at half the full level in every channel.
Bytes crafted(const Format& f, double seconds) {
  const size_t frames = size_t(seconds * f.rate), bytes = f.bits / 8;
  Bytes samples;
  samples.reserve(frames * f.channels * bytes);
  for (size_t i = 0; i < frames; ++i) {
    const double level = double(i % 100) / 100 - 0.5;
    // Integer samples are the top bytes of a 32-bit one; 8-bit samples are unsigned.
    const uint32_t v = f.tag == 3 ? std::bit_cast<uint32_t>(float(level))
                                  : uint32_t(int32_t(level * 2147483647.0)) ^ (bytes == 1 ? 0x80000000u : 0);
    for (int c = 0; c < f.channels; ++c)
      for (size_t b = 0; b < bytes; ++b) samples.push_back(uint8_t(v >> (8 * (4 - bytes + b))));
  }
  return wave({formatChunk(f), chunk("data", samples)});
}

struct CostCase {
  const char* name;
  Format format;
  double seconds;
};

void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }

class SoundCost : public ::testing::TestWithParam<CostCase> {};

// The runs SDL's converter works in make at most five seconds of sound (at the slowest rate): held
// together with what the device has not taken yet, well under a megabyte.
constexpr int64_t kMostHeldAtOnce = 1024 * 1024;

TEST_P(SoundCost, TheConverterHoldsAFewRunsWhateverTheRateAndChannels) {
  const CostCase& c = GetParam();
  const Bytes file = crafted(c.format, c.seconds);
  SdlAllocationPeak peak;
  const auto stream = openWave(file);
  ASSERT_TRUE(stream);
  const size_t samples = playedThrough(*stream).size();
  EXPECT_NEAR(double(samples), c.seconds * kPlaybackRate, kPlaybackRate * 0.01);
  EXPECT_LE(peak.bytes(), kMostHeldAtOnce);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SoundCost,
    ::testing::Values(CostCase{"SlowestRateEightChannels", {.channels = 8, .rate = kSlowestRate, .bits = 8}, 30},
                      CostCase{"SlowestRateFloat", {.tag = 3, .channels = 2, .rate = kSlowestRate, .bits = 32}, 30},
                      CostCase{"TelephoneRate", {.rate = 8000, .bits = 8}, 10},
                      CostCase{"CompactDiscStereo", {.channels = 2, .rate = 44100}, 3},
                      CostCase{"FastestRate24Bit", {.channels = 8, .rate = kFastestRate, .bits = 24}, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of 4,844 bytes at 1 Hz claims ten minutes in eight channels: the converter would make all
// of it from its first run of 512 frames, 68 MB at once. Such rates are refused, and so are those
// above what recordings use.
TEST(SoundCost, RatesTheConverterCannotTakeInSmallRunsAreRefused) {
  for (uint32_t rate : {1u, 2u, uint32_t(kSlowestRate) - 1, uint32_t(kFastestRate) + 1, 0x7FFFFFFFu}) {
    const Bytes file = wave({formatChunk({.channels = 8, .rate = rate, .bits = 8}), chunk("data", Bytes(4800, 0x80))});
    EXPECT_TRUE(waveHeaderHolds(MemoryBytes(file))) << rate << " Hz";
    EXPECT_FALSE(openWave(file)) << rate << " Hz";
  }
}

// The largest wave the game takes, 64 MB in eight channels at 22,049 Hz, made as it is read and
// counting what is read of it.
class LargestWave final : public ByteSource {
 public:
  uint64_t size() const override { return kMaxSoundFileBytes; }
  size_t readAt(uint64_t at, std::span<uint8_t> out) const override {
    for (size_t i = 0; i < out.size(); ++i) out[i] = at + i < header_.size() ? header_[at + i] : uint8_t((at + i) * 31);
    read_ += out.size();
    return out.size();
  }
  uint64_t bytesRead() const { return read_; }

 private:
  static constexpr Format kFormat{.channels = 8, .rate = 22049};
  static constexpr uint32_t kHeaderBytes = 44, kSamples = uint32_t((kMaxSoundFileBytes - kHeaderBytes) / 16 * 16);
  const Bytes header_ = wave({formatChunk(kFormat), chunk("data", {}, kSamples)}, kHeaderBytes - 8 + kSamples);
  mutable uint64_t read_ = 0;
};

TEST(SoundCost, APlayRequestReadsTheHeaderOnlyWhateverTheFilesSize) {
  for (int start = 0; start < 3; ++start) {  // Start levels, Menu, Start levels ...: each costs the same
    auto file = std::make_unique<LargestWave>();
    const LargestWave& counted = *file;
    const auto stream = WaveStream::open(std::move(file));
    ASSERT_TRUE(stream);
    EXPECT_LT(counted.bytesRead(), 100u) << "opening";
    std::array<uint8_t, kDeviceBlockBytes> block;
    EXPECT_EQ(stream->read(block), block.size());
    EXPECT_LE(counted.bytesRead(), 128u * 1024) << "the first of the device's blocks";
  }
}

}  // namespace
}  // namespace skid
