#include "files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace skid {

namespace {

constexpr const char* kNotRegular = "not a regular file";

bool isSink(const struct stat& st) {
  if (!S_ISCHR(st.st_mode)) return false;
  for (const char* sink : {"/dev/null", "/dev/zero", "/dev/full"}) {
    struct stat device {};
    if (::stat(sink, &device) == 0 && S_ISCHR(device.st_mode) && device.st_rdev == st.st_rdev) return true;
  }
  return false;
}

bool writable(const struct stat& st) { return S_ISREG(st.st_mode) || isSink(st); }

}  // namespace

std::FILE* createOutputFile(const std::string& path, std::string& why) {
  // Looked at before the open, since opening some devices does something by itself; and again
  // after it, since something else may have taken the name in between.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !writable(st)) {
    why = kNotRegular;
    return nullptr;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) {
    why = std::strerror(errno);
    return nullptr;
  }
  if (::fstat(fd, &st) != 0 || !writable(st)) {
    ::close(fd);
    why = kNotRegular;
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "wb");
  if (!file) {
    why = std::strerror(errno);
    ::close(fd);
  }
  return file;
}

}  // namespace skid
