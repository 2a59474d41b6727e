#include "frontend/icon_file_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include "app/file_bytes.h"
#include "app/ico_header.h"

namespace skid {

namespace {

std::shared_ptr<const Pixmap> toPixmap(SDL_Surface* loaded) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  auto pixmap = std::make_shared<Pixmap>(argb->w, argb->h);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy(row, row + argb->w, pixmap->pixels.begin() + size_t(y) * argb->w);
  }
  SDL_FreeSurface(argb);
  return pixmap;
}

}  // namespace

std::shared_ptr<const Pixmap> decodeIcon(std::span<const uint8_t> file) {
  // SDL_image sets aside memory for whatever size an icon claims: the sizes are ours to check first.
  if (!icoHeaderHolds(file)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(file.data(), int(file.size()));
  if (!rw) return nullptr;
  // SDL_image would take a bitmap handed over as an icon; only real icons count here.
  SDL_Surface* loaded = IMG_isICO(rw) ? IMG_LoadTyped_RW(rw, 0, "ICO") : nullptr;
  SDL_RWclose(rw);
  if (!loaded) return nullptr;
  auto pixmap = toPixmap(loaded);
  SDL_FreeSurface(loaded);
  return pixmap;
}

std::shared_ptr<const Pixmap> IconFileLoader::load(const std::string& path) {
  const std::string full = inFolder(baseDir_, path);
  const std::optional<FileStamp> stamp = FileStamp::of(full);
  if (!stamp) {
    cache_.erase(full);
    return nullptr;
  }
  if (auto it = cache_.find(full); it != cache_.end() && it->second.stamp == *stamp) return it->second.pixels;
  // What is checked is what is decoded: the file is read once, whole.
  const std::optional<std::vector<uint8_t>> bytes = readFileBytes(full, kMaxIconFileBytes);
  auto pixels = bytes ? decodeIcon(*bytes) : nullptr;
  if (pixels) cache_[full] = Cached{*stamp, pixels};
  else cache_.erase(full);
  return pixels;
}

}  // namespace skid
