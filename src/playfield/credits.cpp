// The credits shown in the info panel's memo: 21 lines.
#include "playfield/form_data.h"

namespace skid::playfield {

// Returns a pointer to a string literal, which stays valid for the whole run and must not be
// freed. The leading " \n" makes the memo's first line a single space, and the line breaks are
// part of the text.
const char* creditsText() {
  return " \n"
         "                                                               Skidmoor\n"
         "\n"
         "Program: written in Object Pascal with a visual form designer\n"
         "Graphics: drawn pixel by pixel in a bitmap painter\n"
         "Icons: made in a 16-colour icon editor\n"
         "Music: composed in a four-channel tracker\n"
         "\n"
         "Author: Jonas Moorfield\n"
         "Creation time: 115h \n"
         "Creation time in: 14days\n"
         "\n"
         "Type info.\n"
         "Game type: Skill race (2D, side view)\n"
         "Graphics type: Icon (*.ico), Bitmap (*.bmp)\n"
         "Code type: Inter(*.int)\n"
         "Coda type: Code (*.cod)\n"
         "\n"
         "Skidmoor\n"
         "(c) 2004 Moorfield Soft. All rights reserved.\n"
         "A Moorfield Soft Homegrown Games release";
}

}  // namespace skid::playfield
