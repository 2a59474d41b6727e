// Decoded files kept from one load to the next, each for as long as its file is unchanged. The jet
// reloads its icons several times a second: a file whose identity, size and modification time are
// the same is not read or decoded again. A file that went away or changed is read afresh, so a
// missing or broken file still fails at its next load.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "files/data_file.h"
#include "files/file_bytes.h"

namespace skid {

template <class T>
class StampedCache {
 public:
  // Keeps files of at most `budgetBytes` in all, by their size on disk, dropping the one loaded
  // longest ago first. The file just loaded is kept even when it alone is larger.
  explicit StampedCache(uint64_t budgetBytes = std::numeric_limits<uint64_t>::max()) : budget_(budgetBytes) {}

  // What `decode` makes of the file's whole content (at most `maxBytes`), or null when the file is
  // missing, too large or `decode` refuses it.
  template <class Decode>
  std::shared_ptr<const T> load(const std::string& path, uint64_t maxBytes, Decode decode) {
    const std::optional<FileStamp> stamp = FileStamp::of(path);
    const auto kept = kept_.find(path);
    if (kept != kept_.end()) {
      if (stamp && kept->second.stamp == *stamp) {
        kept->second.lastLoad = ++loads_;
        return kept->second.value;
      }
      // A changed file goes before its new content is decoded: one file is never held twice.
      forget(kept);
    }
    if (!stamp) return nullptr;
    // Room is made before the file is read, so that the files dropped for it are gone first.
    makeRoomFor(stamp->size);
    // What is checked is what is decoded: the file is read once, whole.
    std::optional<std::vector<uint8_t>> bytes = readFileBytes(path, maxBytes);
    std::shared_ptr<const T> value = bytes ? decode(std::move(*bytes)) : nullptr;
    if (value) {
      kept_.emplace(path, Kept{*stamp, value, ++loads_});
      heldBytes_ += stamp->size;
    }
    return value;
  }

 private:
  struct Kept {
    FileStamp stamp;
    std::shared_ptr<const T> value;
    uint64_t lastLoad;
  };
  using Map = std::unordered_map<std::string, Kept>;

  void forget(typename Map::iterator kept) {
    heldBytes_ -= kept->second.stamp.size;
    kept_.erase(kept);
  }

  void makeRoomFor(uint64_t bytes) {
    while (!kept_.empty() && heldBytes_ + bytes > budget_)
      forget(std::min_element(kept_.begin(), kept_.end(),
                              [](const auto& a, const auto& b) { return a.second.lastLoad < b.second.lastLoad; }));
  }

  uint64_t budget_;
  uint64_t heldBytes_ = 0;
  uint64_t loads_ = 0;
  Map kept_;
};

}  // namespace skid
