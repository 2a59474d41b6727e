/*
 * Resolves the path against the base folder, then loads it through the stamped cache with
 * decodeIcon, refusing files larger than kMaxIconFileBytes.
 */
#include "files/icon_file_loader.h"

#include "files/ico_header.h"

namespace skid {

std::shared_ptr<const Pixmap> IconFileLoader::load(const std::string& path) {
  return decoded_.load(inFolder(baseDir_, path), kMaxIconFileBytes,
                       [](const std::vector<uint8_t>& file) { return decodeIcon(file); });
}

}  // namespace skid
