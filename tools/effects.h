// The game's short sounds: the Sound button's effect and the silence that switches the music off.
#pragma once
#include <vector>

namespace skid::tools {

// Tyres losing their grip: a squeal that slips and catches, over hiss; about 0.45 s.
std::vector<float> tyreScreech();

// A tenth of a second of nothing: playing it replaces the music with silence.
std::vector<float> silence();

}  // namespace skid::tools
