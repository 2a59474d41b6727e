/*
 * Resolves the game's relative file names against a folder, and stamps a regular file by its
 * device, inode, size and modification time.
 */
#include "files/data_file.h"

#include <sys/stat.h>

namespace skid {

std::string inFolder(const std::string& folder, const std::string& path) {
  // For example, ("Data", "a.ico") gives "Data/a.ico".
  if (path.empty() || path[0] == '/' || folder == ".") return path;
  std::string full = folder;
  full.append(1, '/').append(path);
  return full;
}

std::optional<FileStamp> FileStamp::of(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  // The modification time becomes a count of nanoseconds: seconds times 10^9, plus the nanosecond
  // part.
  return FileStamp{uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
                   int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

}  // namespace skid
