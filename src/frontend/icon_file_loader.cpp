#include "frontend/icon_file_loader.h"

#include "app/file_bytes.h"
#include "app/ico_header.h"

namespace skid {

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
