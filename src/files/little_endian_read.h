// Little-endian numbers read back from a file's bytes (icons, RIFF waves), whatever the machine.
// The caller has made sure the number lies within the bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace skid::le {

inline uint16_t get16(std::span<const uint8_t> bytes, size_t at) {
  return uint16_t(bytes[at] | bytes[at + 1] << 8);
}

inline uint32_t get32(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t(get16(bytes, at)) | uint32_t(get16(bytes, at + 2)) << 16;
}

}  // namespace skid::le
