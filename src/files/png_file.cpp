#include "files/png_file.h"

#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

namespace skid {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kBitDepth = 8, kColourTypeRgba = 6;
constexpr uint8_t kFilterUp = 2;        // each byte less the one above it: window pictures repeat row after row
constexpr size_t kDataChunkBytes = 1 << 16;  // compressed bytes a data chunk carries

void putBigEndian32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// A picture row as the file stores it: red, green, blue and alpha.
void rgbaRow(const Pixmap& pixmap, int y, std::span<uint8_t> out) {
  for (int x = 0; x < pixmap.width; ++x) {
    const uint32_t argb = pixmap.at(x, y);
    uint8_t* p = out.data() + 4 * size_t(x);
    p[0] = uint8_t(argb >> 16);
    p[1] = uint8_t(argb >> 8);
    p[2] = uint8_t(argb);
    p[3] = uint8_t(argb >> 24);
  }
}

// The chunks of one file, written as they are made so that a screenshot never holds its whole
// compressed picture. The first failed write is kept; later ones change nothing.
class ChunkWriter {
 public:
  explicit ChunkWriter(std::FILE* file) : file_(file) {}

  void chunk(const char (&type)[5], std::span<const uint8_t> data) {
    std::vector<uint8_t> head;
    putBigEndian32(head, uint32_t(data.size()));
    head.insert(head.end(), type, type + 4);
    uLong crc = crc32(0, head.data() + 4, 4);
    if (!data.empty()) crc = crc32(crc, data.data(), uInt(data.size()));  // a null start would restart it
    std::vector<uint8_t> tail;
    putBigEndian32(tail, uint32_t(crc));
    write(head);
    write(data);
    write(tail);
  }

  void write(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;  // an empty chunk's data may have no address, which fwrite may not take
    if (error_ == 0 && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) error_ = errno ? errno : EIO;
  }

  int error() const { return error_; }

 private:
  std::FILE* file_;
  int error_ = 0;
};

std::vector<uint8_t> header(const Pixmap& pixmap) {
  std::vector<uint8_t> ihdr;
  putBigEndian32(ihdr, uint32_t(pixmap.width));
  putBigEndian32(ihdr, uint32_t(pixmap.height));
  ihdr.insert(ihdr.end(), {kBitDepth, kColourTypeRgba, 0, 0, 0});  // deflate, adaptive filters, no interlace
  return ihdr;
}

// Feeds `input` to the compressor and writes what it makes as data chunks, a chunk each time its
// buffer fills; Z_FINISH also writes out the rest.
bool compress(z_stream& z, std::span<uint8_t> input, int flush, std::span<uint8_t> buffer, ChunkWriter& out) {
  z.next_in = input.data();
  z.avail_in = uInt(input.size());
  int rc = Z_OK;
  do {
    z.next_out = buffer.data();
    z.avail_out = uInt(buffer.size());
    rc = deflate(&z, flush);
    if (rc == Z_STREAM_ERROR) return false;
    if (const size_t made = buffer.size() - z.avail_out; made > 0) out.chunk("IDAT", buffer.first(made));
  } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
  return true;
}

// The filtered rows, compressed into data chunks.
bool writePixels(const Pixmap& pixmap, ChunkWriter& out) {
  z_stream z{};
  if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) return false;
  const size_t rowBytes = 1 + 4 * size_t(pixmap.width);
  std::vector<uint8_t> above(rowBytes, 0), row(rowBytes), filtered(rowBytes), buffer(kDataChunkBytes);
  bool ok = true;
  for (int y = 0; y < pixmap.height && ok; ++y) {
    rgbaRow(pixmap, y, std::span(row).subspan(1));
    filtered[0] = kFilterUp;
    for (size_t i = 1; i < rowBytes; ++i) filtered[i] = uint8_t(row[i] - above[i]);
    std::swap(row, above);
    ok = compress(z, filtered, Z_NO_FLUSH, buffer, out);
  }
  ok = ok && compress(z, {}, Z_FINISH, buffer, out);
  deflateEnd(&z);
  return ok;
}

std::string cannotWrite(const std::string& path, const std::string& why) { return "cannot write " + path + ": " + why; }

}  // namespace

// A full disk shows only at a write, a flush or the close: each is checked, so that a failed
// screenshot is never taken for a saved one.
std::string savePng(const Pixmap& pixmap, const std::string& path) {
  if (pixmap.width < 1 || pixmap.height < 1) return cannotWrite(path, "the picture is empty");
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return cannotWrite(path, std::strerror(errno));
  return savePng(pixmap, file, path);
}

std::string savePng(const Pixmap& pixmap, std::FILE* file, const std::string& path) {
  if (pixmap.width < 1 || pixmap.height < 1) {
    std::fclose(file);
    return cannotWrite(path, "the picture is empty");
  }
  ChunkWriter out(file);
  out.write(kSignature);
  out.chunk("IHDR", header(pixmap));
  std::string error = writePixels(pixmap, out) ? "" : "cannot compress the picture";
  out.chunk("IEND", {});
  if (error.empty() && out.error()) error = std::strerror(out.error());
  if (std::ferror(file) && error.empty()) error = std::strerror(errno);
  if (std::fclose(file) != 0 && error.empty()) error = std::strerror(errno);
  return error.empty() ? "" : cannotWrite(path, error);
}

}  // namespace skid
