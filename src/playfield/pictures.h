// The built-in pictures: seventeen 32 x 32 icon kinds (eighteen spectator frames among them), the
// three wide backdrop bitmaps and the two window icons. Kept as readable pixel art in the source.
#pragma once
#include "app/types.h"
#include "files/pixmap.h"

namespace skid::playfield {

// The picture a sprite shows; `frame` picks one of the 18 spectator frames (0..17) and is ignored
// for the other kinds. Picture::None gives an empty pixmap.
const Pixmap& builtinPicture(Picture picture, int frame = 0);

// Window icons: 1 for the main window, 2 for the scaling window (32 x 32).
const Pixmap& windowIcon(int id);

}  // namespace skid::playfield
