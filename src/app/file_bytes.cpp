#include "app/file_bytes.h"

#include <fstream>

namespace skid {

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, uint64_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes;
  // Read in pieces rather than trusting a size taken before: the file may grow in between.
  constexpr size_t kPiece = 64 * 1024;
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
