// A data file read through its descriptor, a piece at a time. Only a regular file opens: the game
// names its files, and whatever stands at that name instead (a FIFO nobody writes, a device, a
// folder) would stall the game at the open or feed it for ever.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "files/byte_source.h"

namespace skid {

class RegularFile final : public ByteSource {
 public:
  // Null when `path` cannot be opened or is not a regular file. Opening never waits.
  static std::unique_ptr<RegularFile> open(const std::string& path);
  ~RegularFile() override;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  // The size when the file was opened; reads past what it holds now come back short.
  uint64_t size() const override { return size_; }
  size_t readAt(uint64_t at, std::span<uint8_t> out) const override;

 private:
  RegularFile(int fd, uint64_t size) : fd_(fd), size_(size) {}

  int fd_;
  uint64_t size_;
};

}  // namespace skid
