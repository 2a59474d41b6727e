// Writes a picture as a PNG file.
#pragma once
#include <string>

#include "app/pixmap.h"

namespace skid {

// Returns an error text, or "" on success.
std::string savePng(const Pixmap& pixmap, const std::string& path);

}  // namespace skid
