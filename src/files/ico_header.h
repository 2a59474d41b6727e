// What an icon file claims about its pictures, checked against what it holds before any decoder
// sees it. A decoder believes the sizes it reads and sets aside memory for them: a few hundred bytes
// claiming 65535 x 65535 pixels would cost the game gigabytes before failing.
#pragma once
#include <cstdint>
#include <span>

namespace skid {

// An icon's picture is at most this many pixels a side.
constexpr int32_t kMaxIconSide = 256;

// The file's layout: a directory, then one entry per picture, each picture a bitmap info header,
// its palette, its colour rows and its transparency mask.
constexpr uint64_t kIcoDirectoryBytes = 6;
constexpr uint64_t kIcoEntryBytes = 16;
constexpr uint64_t kIcoInfoHeaderBytes = 40;
// A bitmap row is padded to whole 32-bit words.
constexpr uint64_t icoRowBytes(uint64_t width, uint64_t bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// No sensible icon file is larger: a few dozen of the largest pictures, with their masks.
constexpr uint64_t kMaxIconFileBytes = 4 * 1024 * 1024;

// True when `file` is an icon of at most kMaxIconFileBytes (a directory of at least one image)
// whose every image is an uncompressed bitmap of 1, 4, 8, 24 or 32 bits a pixel, 1 to 256 pixels a
// side, and lies whole within the file: its header, palette, colour rows and transparency mask.
bool icoHeaderHolds(std::span<const uint8_t> file);

}  // namespace skid
