#include "frontend/icon_file_loader.h"

#include <SDL.h>
#include <SDL_image.h>

namespace skid {

std::shared_ptr<const Pixmap> IconFileLoader::load(const std::string& path) {
  const std::string full = inFolder(baseDir_, path);
  const std::optional<FileStamp> stamp = FileStamp::of(full);
  if (!stamp) {
    cache_.erase(full);
    return nullptr;
  }
  if (auto it = cache_.find(full); it != cache_.end() && it->second.stamp == *stamp) return it->second.pixels;
  auto pixels = decode(full);
  if (pixels) cache_[full] = Cached{*stamp, pixels};
  else cache_.erase(full);
  return pixels;
}

std::shared_ptr<const Pixmap> IconFileLoader::decode(const std::string& full) {
  SDL_RWops* rw = SDL_RWFromFile(full.c_str(), "rb");
  if (!rw) return nullptr;
  // SDL_image would take a bitmap handed over as an icon; only real icons count here.
  if (!IMG_isICO(rw)) {
    SDL_RWclose(rw);
    return nullptr;
  }
  SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "ICO");
  if (!loaded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return nullptr;
  auto pixmap = std::make_shared<Pixmap>(argb->w, argb->h);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy(row, row + argb->w, pixmap->pixels.begin() + size_t(y) * argb->w);
  }
  SDL_FreeSurface(argb);
  return pixmap;
}

}  // namespace skid
