// Writes one of the jet's icon files: icon_gen FRAME OUT, FRAME 1..3.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "icon_file.h"
#include "jet_frames.h"

int main(int argc, char** argv) {
  const int frame = argc == 3 ? std::atoi(argv[1]) : 0;
  if (frame < 1 || frame > int(skid::tools::jetFrames().size())) {
    std::fprintf(stderr, "usage: icon_gen 1|2|3 OUT\n");
    return 2;
  }
  try {
    const std::vector<uint8_t> file = skid::tools::encodeIcon(skid::tools::jetFrames()[frame - 1]);
    const std::filesystem::path out = argv[2];
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
    std::ofstream stream(out, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    if (!stream) throw std::runtime_error("cannot write " + out.string());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "icon_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
