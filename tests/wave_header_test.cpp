// Sound files that lie about their size: the check before the decoder refuses them, and passes the
// harmless oddities of real files (pad bytes, short RIFF sizes, extra chunks), which then play.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/wave_file.h"
#include "files/wave_header.h"
#include "played_sound.h"
#include "wave_bytes.h"

namespace skid {
namespace {

using namespace skid::testing;

// A PCM format with its block align worked out from the arguments. For example, format(22050, 1,
// 8) gives a block align of 1 and a byte rate of 22050.
Bytes format(uint32_t rate = 22050, uint16_t channels = 1, uint16_t bits = 16) {
  return formatChunk({.channels = channels, .rate = rate, .bits = bits});
}

// The bytes step by 7 each and wrap at 256, so the data is not all zeros. `claimed` changes only
// the size field. An odd `n` gets the pad byte that chunk adds.
Bytes samples(size_t n, Claim claimed = {}) {
  Bytes body(n);
  for (size_t i = 0; i < n; ++i) body[i] = uint8_t(i * 7);
  return chunk("data", body, claimed);
}

// `junk` empty chunks before the format and the samples.
Bytes afterEmptyChunks(size_t junk) {
  // Each empty chunk is 8 bytes. afterEmptyChunks(9998) puts 9998 of them plus the format, so 9999
  // chunks, before the samples; 9999 of them makes 10000.
  std::vector<Bytes> chunks(junk, chunk("junk", {}));
  chunks.push_back(format());
  chunks.push_back(samples(400));
  return wave(chunks);
}

// Drops the last `bytes` bytes but leaves every size field as it was, so the headers claim bytes
// that are gone. `bytes` must not exceed the file's length.
Bytes cut(Bytes b, size_t bytes) {
  b.erase(b.end() - std::ptrdiff_t(bytes), b.end());
  return b;
}

// Pads with 'z' up to `size` without touching the headers, so the RIFF size falls short of the
// file.
Bytes grown(Bytes b, size_t size) {
  b.resize(size, 'z');
  return b;
}

// The files are made when their case runs: the largest is 64 MB, too much to build for every test.
struct WaveCase {
  const char* name;
  // Built only when the case runs, and called once per run.
  std::function<Bytes()> file;
  bool holds;
};

// Lets gtest print a case by its name rather than by the struct's bytes.
void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }

// 2000 samples of the constant 1000 at 22050 Hz, written by encodeWave: the ordinary file that the
// grown cases start from.
Bytes tone() { return encodeWave(std::vector<int16_t>(2000, 1000), 22050); }

class WaveHeader : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveHeader, HoldsOnlyWhenNoSizeReachesPastTheFile) {
  const WaveCase& c = GetParam();
  // One build feeds both checks, so the header check and the decoder see the same bytes.
  const Bytes file = c.file();
  EXPECT_EQ(waveHeaderHolds(MemoryBytes(file)), c.holds);
  // What the check passes plays; what it refuses never reaches the converter.
  EXPECT_EQ(openWave(file) != nullptr, c.holds);
}

// RIFF sizes count from "WAVE": 4 for it, 24 for the format chunk (8 + 16), and 8 for the data
// header. So 4 + 24 + 8 + 10 ends ten bytes into the samples and holds, while 4 + 38 + 24 ends
// just before the data chunk and is refused. 4 + 24 + 8 + 2000 + 2 reaches two bytes past the
// file. A 1 GiB claim holds after the samples but not before them. At 100 Hz, 60000 bytes last
// exactly 600 s; at 1 Hz, 1000 bytes last 1000 s.
INSTANTIATE_TEST_SUITE_P(
    Files, WaveHeader,
    ::testing::Values(
        WaveCase{"GameSound", [] { return tone(); }, true},
        WaveCase{"OddSamplesWithPadByte", [] { return wave({format(22050, 1, 8), samples(1001)}); }, true},
        WaveCase{"OddSamplesPadByteCountedNotWritten", [] { return cut(wave({format(22050, 1, 8), samples(1001)}), 1); }, true},
        WaveCase{"ChunkBeforeFormat", [] { return wave({chunk("LIST", Bytes(21, 'l')), format(), samples(400)}); }, true},
        WaveCase{"ChunkAfterSamples", [] { return wave({format(), samples(400), chunk("LIST", Bytes(30, 'l'))}); }, true},
        WaveCase{"LyingChunkAfterSamples", [] { return wave({format(), samples(400), chunk("LIST", Bytes(30, 'l'), 1u << 30)}); }, true},
        WaveCase{"RiffSizeShortOfTheFile", [] { return grown(tone(), tone().size() + 100); }, true},
        WaveCase{"RiffSizeZero", [] { return wave({format(), samples(400)}, 0); }, true},
        WaveCase{"RiffSizeEndsWithinTheSamples", [] { return wave({format(), samples(400)}, 4 + 24 + 8 + 10); }, true},
        WaveCase{"RiffSizeEndsBeforeTheSamples", [] { return wave({chunk("LIST", Bytes(30, 'l')), format(), samples(400)}, 4 + 38 + 24); }, false},
        WaveCase{"SamplesAfter9999Chunks", [] { return afterEmptyChunks(9998); }, true},
        WaveCase{"SamplesAfter10000Chunks", [] { return afterEmptyChunks(9999); }, false},
        WaveCase{"TenMinutes", [] { return wave({format(100, 1, 8), samples(60000)}); }, true},
        WaveCase{"RiffAndSamplesClaimEverything", [] { return wave({format(), samples(4000, 0xFFFFFFFF)}, 0xFFFFFFFF); }, false},
        WaveCase{"SamplesClaimAGigabyte", [] { return wave({format(), samples(2000, 1u << 30)}); }, false},
        WaveCase{"SamplesClaimOneByteMore", [] { return wave({format(), samples(2000, 2001)}); }, false},
        WaveCase{"RiffClaimsMoreThanTheFile", [] { return wave({format(), samples(2000)}, 4 + 24 + 8 + 2000 + 2); }, false},
        WaveCase{"ChunkBeforeSamplesClaimsMore", [] { return wave({format(), chunk("LIST", Bytes(30, 'l'), 1u << 30), samples(400)}); }, false},
        WaveCase{"AlmostRiff", [] { return Bytes{'R', 'I', 'F', 'x', 0, 0, 0, 0, 0, 0, 0}; }, false},
        WaveCase{"RiffButNotWave", [] { return Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}; }, false},
        WaveCase{"NoFormat", [] { return wave({samples(400)}); }, false},
        WaveCase{"FormatAfterSamples", [] { return wave({samples(400), format()}); }, false},
        WaveCase{"ShortFormat", [] { return wave({chunk("fmt ", Bytes(14, 1)), samples(400)}); }, false},
        WaveCase{"NoSamples", [] { return wave({format()}); }, false},
        WaveCase{"NoChannels", [] { return wave({format(22050, 0, 16), samples(400)}); }, false},
        WaveCase{"OverTenMinutesAtOneSampleASecond", [] { return wave({format(1, 1, 8), samples(1000)}); }, false},
        WaveCase{"LargerThanAnySound", [] { return grown(tone(), kMaxSoundFileBytes + 1); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skid
