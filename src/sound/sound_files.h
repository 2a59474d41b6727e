// The game's sound files, relative to its working directory, and the music's restart period.
#pragma once
#include <cstdint>

namespace skid::sounds {

constexpr const char* kMenuMusic = "Data/Sound/Orvane.sd";
constexpr const char* kLevelMusic = "Data/Sound/Machine Track.sd";
constexpr const char* kSilence = "Data/Sound/x";  // replaces, and so silences, whatever plays
constexpr const char* kEffect = "td.wav";

constexpr uint32_t kMusicPeriodMs = 115000;

// Positions of the music switch on the options panel: "One", "Adj", "Off".
constexpr int32_t kMusicSwitchOn = 0;
constexpr int32_t kMusicSwitchOff = 2;

}  // namespace skid::sounds
