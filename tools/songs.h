// The game's two music tracks.
#pragma once
#include "score.h"

namespace skid::tools {

// "Orvane", the menu music: calm, D lydian, 80 beats a minute, pads, harp and electric piano.
const Song& menuSong();

// "Machine Track", the level music: driving, A minor, 132 beats a minute, saw bass, drums, lead.
const Song& levelSong();

}  // namespace skid::tools
