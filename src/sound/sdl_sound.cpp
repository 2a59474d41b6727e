// Placeholder until the SDL_mixer backend lands: silence.
#include "sound/sdl_sound.h"

namespace skid {

std::unique_ptr<SoundService> openSdlSound() { return std::make_unique<SilentSound>(); }

}  // namespace skid
