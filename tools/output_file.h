// Writes a generated data file, making its folder first. Throws when it cannot.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace skid::tools {

inline void writeOutput(const std::filesystem::path& out, const std::vector<uint8_t>& bytes) {
  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
  std::ofstream stream(out, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!stream) throw std::runtime_error("cannot write " + out.string());
}

}  // namespace skid::tools
