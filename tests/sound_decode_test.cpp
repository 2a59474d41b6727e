// Wave files decoded for the audio device, 16-bit mono at the playback rate: each sample format and
// channel count the game plays, at other rates too, and the formats it refuses (which sound the
// alert instead).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "played_sound.h"
#include "wave_bytes.h"

namespace skid {
namespace {

using namespace skid::testing;

// Samples of `bits` bits, little-endian, from the top bits of 32-bit values.
Bytes pcm(int bits, std::initializer_list<int32_t> values) {
  Bytes out;
  for (int32_t v : values)
    for (int byte = 4 - bits / 8; byte < 4; ++byte) out.push_back(uint8_t(uint32_t(v) >> 8 * byte));
  return out;
}

Bytes floats(std::initializer_list<float> values) {
  Bytes out;
  for (float v : values) le::put32(out, std::bit_cast<uint32_t>(v));
  return out;
}

std::vector<int16_t> decoded(const Bytes& file) {
  const auto stream = openWave(file);
  return stream ? playedThrough(*stream) : std::vector<int16_t>{};
}

constexpr int32_t kHalf = 0x40000000, kQuarter = 0x20000000;  // as 32-bit samples

struct DecodeCase {
  const char* name;
  Format format;
  Bytes samples;
  std::vector<int16_t> expected;
  int tolerance;  // the converter's rounding: 0 where the file's samples play as they are
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class SoundDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(SoundDecode, GivesTheDevicesSamples) {
  const DecodeCase& c = GetParam();
  const Bytes file = wave({formatChunk(c.format), chunk("data", c.samples)});
  ASSERT_TRUE(openWave(file));
  const std::vector<int16_t> got = decoded(file);
  ASSERT_EQ(got.size(), c.expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], c.tolerance) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SoundDecode,
    ::testing::Values(
        DecodeCase{"Mono16PlaysAsItLies", {}, pcm(16, {1000 << 16, -1000 << 16, 32767 << 16, -32768 << 16}), {1000, -1000, 32767, -32768}, 0},
        DecodeCase{"Mono8", {.bits = 8}, {128, 192, 64}, {0, 16383, -16384}, 2},
        DecodeCase{"Stereo16MixedDown", {.channels = 2}, pcm(16, {1000 << 16, 3000 << 16, -2000 << 16, -4000 << 16}), {2000, -3000}, 2},
        DecodeCase{"Mono24", {.bits = 24}, pcm(24, {kHalf, -kQuarter}), {16383, -8192}, 2},
        DecodeCase{"Mono32", {.bits = 32}, pcm(32, {kHalf, -kQuarter}), {16383, -8192}, 2},
        DecodeCase{"Float32", {.tag = 3, .bits = 32}, floats({0.5f, -0.25f}), {16383, -8192}, 2},
        DecodeCase{"Extensible16", {.tag = kExtensible}, pcm(16, {7 << 16, -7 << 16}), {7, -7}, 0},
        DecodeCase{"ExtensibleFloat", {.tag = kExtensible, .bits = 32, .subtype = 3}, floats({0.5f}), {16383}, 2},
        DecodeCase{"EightChannelsMixedDown", {.channels = 8},
                   pcm(16, {1000 << 16, 2000 << 16, 3000 << 16, 4000 << 16, 5000 << 16, 6000 << 16, 7000 << 16, 0}), {3500}, 2},
        // A float past full scale is held at it; one that is not a number is silence.
        DecodeCase{"FloatOutOfRange", {.tag = 3, .bits = 32}, floats({4.0f, -4.0f, std::nanf("")}), {32767, -32768, 0}, 2},
        // Old writers gave a 16-bit mono file a block of one byte; it always played.
        DecodeCase{"BlockOfOneByte", {.blockAlign = 1}, pcm(16, {5 << 16, 6 << 16}), {5, 6}, 0},
        DecodeCase{"HalfAFrameAtTheEndIsDropped", {}, {1, 0, 2, 0, 3}, {1, 2}, 0},
        DecodeCase{"NoSamplesPlaysAsNothing", {.channels = 2}, {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Other rates are resampled: the length in time is kept, and so is a steady level.
TEST(SoundDecode, ResamplesToThePlaybackRate) {
  for (uint32_t rate : {8000u, 11025u, 44100u, 48000u}) {
    const std::vector<int16_t> level(rate / 2, 8000);  // half a second
    Bytes samples(level.size() * 2);
    std::memcpy(samples.data(), level.data(), samples.size());
    const std::vector<int16_t> got = decoded(wave({formatChunk({.rate = rate}), chunk("data", samples)}));
    EXPECT_NEAR(double(got.size()), kPlaybackRate / 2.0, 2) << rate << " Hz";
    if (!got.empty()) {
      EXPECT_NEAR(got[got.size() / 2], 8000, 80) << rate << " Hz";
    }
  }
}

struct RefusedCase {
  const char* name;
  Format format;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class SoundDecodeRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SoundDecodeRefuses, AFormatTheGameDoesNotPlay) {
  EXPECT_FALSE(openWave(wave({formatChunk(GetParam().format), chunk("data", Bytes(64, 0x11))})));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SoundDecodeRefuses,
    ::testing::Values(RefusedCase{"MicrosoftAdpcm", {.tag = 2, .bits = 4, .blockAlign = 256}},
                      RefusedCase{"ImaAdpcm", {.tag = 0x11, .bits = 4, .blockAlign = 256}},
                      RefusedCase{"ALaw", {.tag = 6, .bits = 8}},
                      RefusedCase{"MuLaw", {.tag = 7, .bits = 8}},
                      RefusedCase{"Mp3", {.tag = 0x55, .bits = 0, .blockAlign = 1}},
                      RefusedCase{"TwelveBit", {.bits = 12, .blockAlign = 2}},
                      RefusedCase{"Float64", {.tag = 3, .bits = 64}},
                      RefusedCase{"ExtensibleAdpcm", {.tag = kExtensible, .subtype = 2}},
                      RefusedCase{"NineChannels", {.channels = 9}},
                      RefusedCase{"NoBlock", {.blockAlign = 0}},
                      RefusedCase{"BlockLargerThanAFrame", {.blockAlign = 4}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skid
