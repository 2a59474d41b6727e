// The SDL_mixer sound backend on SDL's dummy audio driver: what it makes of each kind of file,
// one sound replacing the other, and a machine without an audio device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

#include "sound/sdl_sound.h"
#include "sound/wave_file.h"

namespace skid {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Ten seconds of a quiet tone: long enough to be still playing when a test looks.
std::vector<uint8_t> toneWave() {
  constexpr uint32_t kRate = 22050;
  std::vector<int16_t> samples(10 * kRate);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(2000 * std::sin(2 * std::numbers::pi * 440 * double(i) / kRate));
  return encodeWave(samples, kRate);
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
                                           Request{"cut.wav", SoundOutcome::Alert},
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
