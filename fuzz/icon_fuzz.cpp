// Fuzz target: the jet's icon loading on whatever file the fuzzer makes: the size checks, then our
// decoder. Whatever passes must decode to a picture an icon can hold.
#include <cstdint>
#include <cstdio>

#include "files/ico_decode.h"
#include "files/ico_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto picture = skid::decodeIcon({data, size});
  if (picture && (picture->width > skid::kMaxIconSide || picture->height > skid::kMaxIconSide)) {
    std::fprintf(stderr, "an icon decoded to %d x %d pixels\n", picture->width, picture->height);
    __builtin_trap();
  }
  return 0;
}
