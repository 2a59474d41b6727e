// Layer files/: the game's files on disk and their formats (icons, waves, PNG, little-endian numbers),
// with their header checks and the cache of decoded files. It includes no other folder of the game.
//
// The game's data files: where a relative path points, and what identifies a file's content.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace skid {

// `path` as the game names it, looked up in `folder` (the working directory, ".", by default).
std::string inFolder(const std::string& folder, const std::string& path);

// A file's device and inode, size and modification time: enough to tell, without reading it, that
// its content is unchanged. A loader that keeps decoded files decodes one again only when it changed.
struct FileStamp {
  uint64_t device = 0, inode = 0, size = 0;
  int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;

  // Empty when `path` is not a regular file that exists.
  static std::optional<FileStamp> of(const std::string& path);
};

}  // namespace skid
