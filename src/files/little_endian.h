// Little-endian numbers for the file formats the game writes (RIFF waves, icons), whatever the machine.
#pragma once
#include <cstdint>
#include <vector>

namespace skid::le {

inline void put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

inline void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, uint16_t(v));
  put16(out, uint16_t(v >> 16));
}

}  // namespace skid::le
