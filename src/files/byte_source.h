// A file's bytes, read where they lie rather than held whole: what a sound reads as it plays. The
// game's sounds come from files on disk (regular_file.h); the alert and the tests' crafted files
// come from memory.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace skid {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual uint64_t size() const = 0;
  // Copies the bytes from `at` into `out` and returns how many there were: fewer than asked past
  // the end, or when the file shrank or could not be read.
  virtual size_t readAt(uint64_t at, std::span<uint8_t> out) const = 0;

  // Whether all of `out` could be read from `at`.
  bool readAllAt(uint64_t at, std::span<uint8_t> out) const { return readAt(at, out) == out.size(); }
};

// Bytes in memory, shared by every source made from the same bytes.
class MemoryBytes final : public ByteSource {
 public:
  explicit MemoryBytes(std::vector<uint8_t> bytes)
      : bytes_(std::make_shared<const std::vector<uint8_t>>(std::move(bytes))) {}

  uint64_t size() const override { return bytes_->size(); }
  size_t readAt(uint64_t at, std::span<uint8_t> out) const override {
    if (at >= bytes_->size() || out.empty()) return 0;
    const size_t n = size_t(std::min<uint64_t>(out.size(), bytes_->size() - at));
    std::memcpy(out.data(), bytes_->data() + at, n);
    return n;
  }

 private:
  std::shared_ptr<const std::vector<uint8_t>> bytes_;
};

}  // namespace skid
