#include "resident_memory.h"

#include <unistd.h>

#include <fstream>

namespace skid::soak {

int64_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t sizePages = 0, residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return -1;
  return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace skid::soak

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed blocks aside (256 MB of them by default) to catch late uses; filling
// that quarantine would read as growth here. The soak has blocks handed back at once instead; every
// other check stays on, and ASAN_OPTIONS still overrides this.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=0"; }
#endif
