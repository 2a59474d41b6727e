// Writes a picture as a PNG file: screenshots of the script runner and the desktop's icons.
#pragma once
#include <cstdio>
#include <string>

#include "files/pixmap.h"

namespace skid {

// Returns an error text, or "" on success. The file holds 8-bit RGBA, alpha as the picture has it.
std::string savePng(const Pixmap& pixmap, const std::string& path);
// The same into `file`, opened for writing, which it closes; `path` names it in the error.
std::string savePng(const Pixmap& pixmap, std::FILE* file, const std::string& path);

}  // namespace skid
