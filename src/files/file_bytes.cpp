#include "files/file_bytes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace skid {

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, uint64_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes;
  // Read in pieces rather than trusting a size taken before: the file may grow in between. The size
  // still sets the room aside at once, so a large file is never held twice while it is read.
  constexpr size_t kPiece = 64 * 1024;
  std::error_code noSize;
  const uintmax_t size = std::filesystem::file_size(path, noSize);
  if (!noSize) bytes.reserve(size_t(std::min<uintmax_t>(size, maxBytes)) + kPiece);
  while (in) {
    const size_t had = bytes.size();
    if (had > maxBytes) return std::nullopt;
    bytes.resize(had + kPiece);
    in.read(reinterpret_cast<char*>(bytes.data() + had), std::streamsize(kPiece));
    bytes.resize(had + size_t(in.gcount()));
  }
  if (in.bad() || bytes.size() > maxBytes) return std::nullopt;
  return bytes;
}

}  // namespace skid
