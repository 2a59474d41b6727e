// The game's pixels as Xlib describes an image: 0xAARRGGBB in 32 bits, which an X server of 24-bit
// depth and 32 bits a pixel stores as they are (alpha aside). For the files that send pictures.
#pragma once
#include <X11/Xlib.h>

#include <bit>
#include <cstdint>

namespace skid {

// `w` x `h` pixels at `pixels`, rows one after another. Xlib swaps bytes itself for a server of
// the other byte order.
inline XImage xrgbImage(const uint32_t* pixels, int64_t w, int64_t h) {
  constexpr int kDepth = 24, kBitsPerPixel = 32;
  XImage image{};
  image.width = int(w);
  image.height = int(h);
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(const_cast<uint32_t*>(pixels));
  image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  image.bitmap_unit = kBitsPerPixel;
  image.bitmap_bit_order = image.byte_order;
  image.bitmap_pad = kBitsPerPixel;
  image.depth = kDepth;
  image.bytes_per_line = int(w * int64_t(sizeof(uint32_t)));
  image.bits_per_pixel = kBitsPerPixel;
  image.red_mask = 0xff0000;
  image.green_mask = 0xff00;
  image.blue_mask = 0xff;
  return image;
}

}  // namespace skid
