/*
 * Gives each built-in picture its printed name.
 */
#include "app/types.h"

namespace skid {

const char* pictureName(Picture p) {
  // The entries follow the order of the Picture enum, which indexes the table directly.
  static const char* const names[kPictureCount] = {
      "none",    "post",   "hot post", "beam",       "block",      "cap",
      "grill",   "curtain", "pad",     "pickup",     "car",        "wreck",
      "flame",   "jet",    "flag man A", "flag man B", "spectator frame", "torches",
      "fire",    "road bitmap", "day bitmap", "night bitmap"};
  return names[int(p)];
}

}  // namespace skid
