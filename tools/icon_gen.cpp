// Writes one of the jet's icon files: icon_gen FRAME OUT, FRAME 1..3.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "icon_file.h"
#include "jet_frames.h"
#include "output_file.h"

int main(int argc, char** argv) {
  const int frame = argc == 3 ? std::atoi(argv[1]) : 0;
  // Any frame from 1 up to the number of jet frames is accepted.
  if (frame < 1 || frame > int(skid::tools::jetFrames().size())) {
    std::fprintf(stderr, "usage: icon_gen 1|2|3 OUT\n");
    return 2;
  }
  try {
    // Shifts the frame to a zero-based index. A row that encodeIcon rejects throws and exits with
    // 1, while bad arguments exit with 2.
    skid::tools::writeOutput(argv[2], skid::tools::encodeIcon(skid::tools::jetFrames()[frame - 1]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "icon_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
