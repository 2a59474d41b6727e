// Decoded files kept from one load to the next, each for as long as its file is unchanged. The jet
// reloads its icons several times a second and the music restarts every 115 s: a file whose
// identity, size and modification time are the same is not read or decoded again. A file that went
// away or changed is read afresh, so a missing or broken file still fails at its next load.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/data_file.h"
#include "app/file_bytes.h"

namespace skid {

template <class T>
class StampedCache {
 public:
  // What `decode` makes of the file's whole content (at most `maxBytes`), or null when the file is
  // missing, too large or `decode` refuses it.
  template <class Decode>
  std::shared_ptr<const T> load(const std::string& path, uint64_t maxBytes, Decode decode) {
    const std::optional<FileStamp> stamp = FileStamp::of(path);
    const auto kept = kept_.find(path);
    if (kept != kept_.end()) {
      if (stamp && kept->second.stamp == *stamp) return kept->second.value;
      // A changed file goes before its new content is decoded: one file is never held twice.
      kept_.erase(kept);
    }
    if (!stamp) return nullptr;
    // What is checked is what is decoded: the file is read once, whole.
    std::optional<std::vector<uint8_t>> bytes = readFileBytes(path, maxBytes);
    std::shared_ptr<const T> value = bytes ? decode(std::move(*bytes)) : nullptr;
    if (value) kept_.emplace(path, Kept{*stamp, value});
    return value;
  }

 private:
  struct Kept {
    FileStamp stamp;
    std::shared_ptr<const T> value;
  };
  std::unordered_map<std::string, Kept> kept_;
};

}  // namespace skid
