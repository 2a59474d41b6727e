// A data file's whole content, read once so that what the game checks is what it decodes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skid {

// Empty when `path` cannot be read or holds more than `maxBytes`: a file that size is not one of
// the game's, and reading it would cost the game its memory before any check could refuse it.
std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, uint64_t maxBytes);

}  // namespace skid
