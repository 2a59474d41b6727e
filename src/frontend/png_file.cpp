#include "frontend/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace skid {

namespace {

std::string cannotWrite(const std::string& path, const std::string& why) { return "cannot write " + path + ": " + why; }

}  // namespace

// SDL_image ignores failed writes and a failed close, so a full disk would pass for a saved picture:
// the file is ours to open, check and close.
std::string savePng(const Pixmap& pixmap, const std::string& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(pixmap.pixels.data()), pixmap.width, pixmap.height, 32, pixmap.width * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return SDL_GetError();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    SDL_FreeSurface(surface);
    return cannotWrite(path, std::strerror(errno));
  }
  SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
  const int rc = out ? IMG_SavePNG_RW(surface, out, 1) : -1;
  SDL_FreeSurface(surface);
  std::string error = rc != 0 ? cannotWrite(path, IMG_GetError()) : "";
  if (std::ferror(file) && error.empty()) error = cannotWrite(path, std::strerror(errno));
  if (std::fclose(file) != 0 && error.empty()) error = cannotWrite(path, std::strerror(errno));
  return error;
}

}  // namespace skid
