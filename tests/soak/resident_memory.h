// How much memory this process holds in RAM, as the kernel counts it.
#pragma once
#include <cstdint>

namespace skid::soak {

// Resident bytes from /proc/self/statm; -1 where there is no such file.
int64_t residentBytes();

}  // namespace skid::soak
