// The sound backend on SDL's dummy audio driver: what it makes of each kind of file (files whose
// sizes lie among them), one sound replacing the other and playing to its end, files that cannot be
// played leaving nothing open, and a machine without an audio device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "files/wave_file.h"
#include "sound/sdl_sound.h"
#include "wave_bytes.h"

namespace skid {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A quiet tone, by default ten seconds: long enough to be still playing when a test looks.
std::vector<uint8_t> toneWave(double seconds = 10) {
  constexpr uint32_t kRate = 22050;
  std::vector<int16_t> samples(size_t(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(2000 * std::sin(2 * std::numbers::pi * 440 * double(i) / kRate));
  return encodeWave(samples, kRate);
}

void put32At(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> 8 * i);
}

// The tone as a careful writer may leave it: a chunk after the samples, odd, with its pad byte.
std::vector<uint8_t> withTrailingChunk(std::vector<uint8_t> wave) {
  const uint8_t chunk[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  wave.insert(wave.end(), std::begin(chunk), std::end(chunk));
  put32At(wave, 4, uint32_t(wave.size() - 8));
  return wave;
}

// The tone with its RIFF and data sizes claiming all that a size can.
std::vector<uint8_t> claimingEverything(std::vector<uint8_t> wave) {
  put32At(wave, 4, 0xFFFFFFFF);
  put32At(wave, 40, 0xFFFFFFFF);
  return wave;
}

// Two kilobytes of the tone whose data chunk claims a gigabyte.
std::vector<uint8_t> claimingAGigabyte(std::vector<uint8_t> wave) {
  wave.resize(2048);
  put32At(wave, 4, 2040);
  put32At(wave, 40, 1u << 30);
  return wave;
}

// Ten minutes at 1 Hz in eight channels, in 4,844 bytes.
std::vector<uint8_t> oneHertz() {
  using namespace testing;
  return wave({formatChunk({.channels = 8, .rate = 1, .bits = 8}), chunk("data", Bytes(4800, 0x80))});
}

// A working directory of sound files, and SDL's silent audio driver.
class SdlSoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("skid-sound-" + std::to_string(::getpid()));
    const std::vector<uint8_t> tone = toneWave();
    writeFile(dir_ / "tone.wav", tone);
    writeFile(dir_ / "Data/Sound/music.sd", tone);
    writeFile(dir_ / "notes.txt", {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd', '\n'});
    writeFile(dir_ / "cut.wav", std::vector<uint8_t>(tone.begin(), tone.begin() + 30));
    writeFile(dir_ / "tagged.wav", withTrailingChunk(tone));
    writeFile(dir_ / "Data/Sound/Orvane.sd", claimingEverything(tone));
    writeFile(dir_ / "gigabyte.wav", claimingAGigabyte(tone));
    writeFile(dir_ / "almost.wav", {'R', 'I', 'F', 'x', 0, 0, 0, 0, 0, 0, 0});
    writeFile(dir_ / "one-hertz.wav", oneHertz());
    // Nobody ever writes to it: opening it to read would wait for ever.
    ::mkfifo((dir_ / "fifo.wav").c_str(), 0600);
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

  static fs::path dir_;
};

fs::path SdlSoundTest::dir_;

struct Request {
  const char* path;
  SoundOutcome outcome;
};

void PrintTo(const Request& r, std::ostream* os) { *os << '"' << r.path << '"'; }

class SdlSoundRequest : public SdlSoundTest, public ::testing::WithParamInterface<Request> {};

TEST_P(SdlSoundRequest, PlaysAWaveByItsContentAndTheAlertForAnythingElse) {
  SdlSound sound(dir_.string());
  ASSERT_TRUE(sound.hasDevice());
  sound.play(GetParam().path);
  EXPECT_EQ(sound.lastOutcome(), GetParam().outcome);
  if (GetParam().outcome == SoundOutcome::File) {
    EXPECT_TRUE(sound.playing());
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SdlSoundRequest,
                         ::testing::Values(Request{"tone.wav", SoundOutcome::File},
                                           Request{"Data/Sound/music.sd", SoundOutcome::File},
                                           Request{"missing.wav", SoundOutcome::Alert},
                                           Request{"Data/Sound/x", SoundOutcome::Alert},
                                           Request{"notes.txt", SoundOutcome::Alert},
                                           Request{"tagged.wav", SoundOutcome::File},
                                           Request{"cut.wav", SoundOutcome::Alert},
                                           Request{"Data/Sound/Orvane.sd", SoundOutcome::Alert},
                                           Request{"gigabyte.wav", SoundOutcome::Alert},
                                           Request{"almost.wav", SoundOutcome::Alert},
                                           Request{"one-hertz.wav", SoundOutcome::Alert},
                                           Request{"fifo.wav", SoundOutcome::Alert},
                                           Request{"Data", SoundOutcome::Alert},
                                           Request{"", SoundOutcome::Alert}));

TEST_F(SdlSoundTest, EachRequestReplacesWhatIsPlaying) {
  SdlSound sound(dir_.string());
  ASSERT_TRUE(sound.hasDevice());
  // Files and the alert in turn: every replaced file is freed while the next one plays.
  for (const char* path : {"tone.wav", "Data/Sound/music.sd", "missing.wav", "tone.wav", "notes.txt", "tone.wav"}) sound.play(path);
  EXPECT_EQ(sound.lastOutcome(), SoundOutcome::File);
  EXPECT_TRUE(sound.playing());
}

// The device plays a sound once, to its end, and then falls silent until the next request.
TEST_F(SdlSoundTest, ASoundPlaysToItsEndAndStops) {
  SdlSound sound(dir_.string());
  ASSERT_TRUE(sound.hasDevice());
  writeFile(dir_ / "short.wav", toneWave(0.1));
  sound.play("short.wav");
  EXPECT_EQ(sound.lastOutcome(), SoundOutcome::File);
  // The dummy driver plays in real time: a tenth of a second, given ample time on a busy machine.
  for (int waited = 0; sound.playing() && waited < 5000; waited += 10) ::usleep(10'000);
  EXPECT_FALSE(sound.playing());
  sound.play("tone.wav");
  EXPECT_TRUE(sound.playing());
}

// The music is kept decoded between restarts, but a file that goes away or breaks is noticed.
TEST_F(SdlSoundTest, AFileThatWentAwayOrBrokeSinceItsLastPlayIsNoticed) {
  SdlSound sound(dir_.string());
  ASSERT_TRUE(sound.hasDevice());
  writeFile(dir_ / "restart.wav", toneWave());
  sound.play("restart.wav");
  EXPECT_EQ(sound.lastOutcome(), SoundOutcome::File);
  fs::remove(dir_ / "restart.wav");
  sound.play("restart.wav");
  EXPECT_EQ(sound.lastOutcome(), SoundOutcome::Alert);
  writeFile(dir_ / "restart.wav", toneWave());
  sound.play("restart.wav");
  EXPECT_EQ(sound.lastOutcome(), SoundOutcome::File);
  writeFile(dir_ / "restart.wav", {'R', 'I', 'F', 'F'});
  sound.play("restart.wav");
  EXPECT_EQ(sound.lastOutcome(), SoundOutcome::Alert);
}

size_t openDescriptors() {
  return size_t(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// The game asks for its music every 115 s and its effect at every screech: a file that cannot be
// played must not cost a descriptor each time, or a long session runs out of them.
TEST_F(SdlSoundTest, FilesThatCannotBePlayedLeaveNoDescriptorOpen) {
  SdlSound sound(dir_.string());
  ASSERT_TRUE(sound.hasDevice());
  const size_t before = openDescriptors();
  for (int round = 0; round < 50; ++round)
    for (const char* path : {"almost.wav", "notes.txt", "cut.wav", "gigabyte.wav", "one-hertz.wav", "fifo.wav"})
      sound.play(path);
  EXPECT_EQ(openDescriptors(), before);
}

TEST_F(SdlSoundTest, WithoutAnAudioDeviceTheGameStaysSilentAndGoesOn) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSound sound(dir_.string());
  EXPECT_FALSE(sound.hasDevice());
  for (const char* path : {"tone.wav", "missing.wav"}) {
    sound.play(path);
    EXPECT_EQ(sound.lastOutcome(), SoundOutcome::Silent);
    EXPECT_FALSE(sound.playing());
  }
  openSdlSound()->play("tone.wav");
}

}  // namespace
}  // namespace skid
