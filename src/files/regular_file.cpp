/*
 * Opens a path without waiting and keeps it only when fstat shows a regular file, noting its size
 * then; readAt fills a buffer by repeated pread at absolute offsets.
 */
#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace skid {

std::unique_ptr<RegularFile> RegularFile::open(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<RegularFile>(new RegularFile(fd, uint64_t(st.st_size)));
}

RegularFile::~RegularFile() { ::close(fd_); }

size_t RegularFile::readAt(uint64_t at, std::span<uint8_t> out) const {
  size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = ::pread(fd_, out.data() + got, out.size() - got, off_t(at + got));
    if (n < 0 && errno == EINTR) continue;
    // End of file or a real error stops the loop, so the count comes back short.
    if (n <= 0) break;
    got += size_t(n);
  }
  return got;
}

}  // namespace skid
