/*
 * Turns the environment variable into a log, and on destruction appends the record, one lateness
 * per line, to the named file.
 */
#include "desktop/tick_log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace skid {

TickLog TickLog::fromEnvironment() {
  const char* path = std::getenv(kVariable);
  return TickLog(path ? path : "");
}

TickLog::TickLog(std::string path) : path_(std::move(path)) {
  if (on()) latenessUs_.reserve(1 << 16);  // 17 minutes of ticks before the first regrowth
}

TickLog::~TickLog() {
  if (!on()) return;
  FILE* out = std::fopen(path_.c_str(), "a");
  // A file that cannot be opened loses the whole record; only a message on stderr tells of it.
  if (!out) {
    std::fprintf(stderr, "skidgame: cannot write the tick log %s\n", path_.c_str());
    return;
  }
  for (const int64_t us : latenessUs_) std::fprintf(out, "%lld\n", static_cast<long long>(us));
  std::fclose(out);
}

}  // namespace skid
