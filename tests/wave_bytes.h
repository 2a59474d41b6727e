// Wave files made byte by byte for the tests, sizes that lie among them.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "files/little_endian.h"

namespace skid::testing {

using Bytes = std::vector<uint8_t>;
using Claim = std::optional<uint32_t>;  // what a size field claims, when not the truth

// A chunk: tag, size (the body's own unless a claimed one is given), body, and the pad byte that
// brings an odd body to an even end.
inline Bytes chunk(const char (&tag)[5], const Bytes& body, Claim claimed = {}) {
  Bytes out(tag, tag + 4);
  le::put32(out, claimed.value_or(uint32_t(body.size())));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2) out.push_back(0);
  return out;
}

constexpr uint16_t kExtensible = 0xFFFE;

struct Format {
  uint16_t tag = 1;  // PCM
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  std::optional<uint16_t> blockAlign;  // when not a frame's bytes
  uint16_t subtype = 1;                // the encoding an extensible format names
};

// A "fmt " chunk; an extensible one carries the standard GUID of its subtype.
inline Bytes formatChunk(const Format& f) {
  const uint16_t blockAlign = f.blockAlign.value_or(uint16_t(f.channels * f.bits / 8));
  Bytes body;
  for (uint16_t field : {f.tag, f.channels}) le::put16(body, field);
  le::put32(body, f.rate);
  le::put32(body, f.rate * blockAlign);
  for (uint16_t field : {blockAlign, f.bits}) le::put16(body, field);
  if (f.tag == kExtensible) {
    for (uint16_t field : {uint16_t(22), f.bits}) le::put16(body, field);
    le::put32(body, 0);  // channel mask
    le::put16(body, f.subtype);
    for (uint8_t b : {0, 0, 0, 0, 16, 0, 128, 0, 0, 170, 0, 56, 155, 113}) body.push_back(b);
  }
  return chunk("fmt ", body);
}

inline Bytes wave(const std::vector<Bytes>& chunks, Claim claimedRiff = {}) {
  Bytes body{'W', 'A', 'V', 'E'};
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes out{'R', 'I', 'F', 'F'};
  le::put32(out, claimedRiff.value_or(uint32_t(body.size())));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace skid::testing
