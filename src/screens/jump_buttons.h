// The five jump buttons below the playfield, which the game code reveals.
#pragma once

#include "app/form1.h"

namespace skid {

inline constexpr Button* TForm1::*kJumpButtons[] = {
    &TForm1::Button2, &TForm1::BitBtn3, &TForm1::BitBtn4, &TForm1::BitBtn5, &TForm1::BitBtn6,
};

}  // namespace skid
