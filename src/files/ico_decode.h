// The pictures in icon files: the jet's spray icons in Data/ and whatever a player puts there.
#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "files/pixmap.h"

namespace skid {

// The picture of a whole icon file's content, or null when it is not an icon whose sizes hold
// (icoHeaderHolds). Of several images the first with the most colours in the directory is shown,
// as the game has always shown them. A pixel set in the transparency mask keeps the alpha its
// colour brings (a palette entry's fourth byte, a 32-bit pixel's own, 0 for 24-bit colours), which
// is 0 in any usual icon; every other pixel is opaque.
std::shared_ptr<const Pixmap> decodeIcon(std::span<const uint8_t> file);

}  // namespace skid
