#include "frontend/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

namespace skid {

std::string savePng(const Pixmap& pixmap, const std::string& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(pixmap.pixels.data()), pixmap.width, pixmap.height, 32, pixmap.width * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return SDL_GetError();
  const int rc = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  return rc == 0 ? "" : std::string("cannot write ") + path + ": " + IMG_GetError();
}

}  // namespace skid
