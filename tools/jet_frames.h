// The three pictures of the jet's icon files.
#pragma once
#include <array>

#include "icon_file.h"

namespace skid::tools {

const std::array<IconRows, 3>& jetFrames();

}  // namespace skid::tools
