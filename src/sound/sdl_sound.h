// The game's sound backend on SDL_mixer.
#pragma once
#include <memory>

#include "sound/sound_service.h"

namespace skid {

// Opens the audio device. Without one the game runs silently: the service then plays nothing.
std::unique_ptr<SoundService> openSdlSound();

}  // namespace skid
