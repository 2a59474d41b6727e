#include "files/file_bytes.h"

#include <algorithm>
#include <memory>

#include "files/regular_file.h"

namespace skid {

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, uint64_t maxBytes) {
  const std::unique_ptr<RegularFile> file = RegularFile::open(path);
  if (!file) return std::nullopt;
  // Read in pieces rather than trusting the size taken at opening: the file may grow in between.
  // That size still sets the room aside at once, so a large file is never held twice while it is read.
  constexpr size_t kPiece = 64 * 1024;
  std::vector<uint8_t> bytes;
  bytes.reserve(size_t(std::min(file->size(), maxBytes)) + kPiece);
  for (size_t got = kPiece; got == kPiece;) {
    const size_t had = bytes.size();
    if (had > maxBytes) return std::nullopt;
    bytes.resize(had + kPiece);
    got = file->readAt(had, {bytes.data() + had, kPiece});
    bytes.resize(had + got);
  }
  if (bytes.size() > maxBytes) return std::nullopt;
  return bytes;
}

}  // namespace skid
