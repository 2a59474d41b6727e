// A text style in one line, for the font tests' tables of styles.
#pragma once
#include <cstdint>

#include "app/types.h"

namespace skid {

inline TextStyle styleOf(Face face, int px, bool bold = false, bool italic = false) {
  TextStyle s;
  s.face = face;
  s.px = uint8_t(px);
  s.bold = bold;
  s.italic = italic;
  return s;
}

}  // namespace skid
