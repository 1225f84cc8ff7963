/*
 * Encodes an image as a PNG in memory without a compression library, then writes it to a file.
 * encode_png puts a filter byte before each row, zlib_stored wraps the rows as a zlib stream, and
 * put_chunk frames header, data and end mark with length and CRC. Two checksums take part: adler32
 * over the raw rows inside the stream, crc32 over each chunk.
 */
#include "platform/png_writer.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "platform/log.h"

namespace kilat {

namespace {

std::array<std::uint32_t, 256> make_crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // The low bit picks the step, as crc32 takes its bits lowest first; eight steps let the table
    // do a whole byte per lookup.
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// Highest byte first, as PNG and the zlib trailer want it.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// The array reference takes a four-letter literal with its terminator; only the four letters are
// written.
void put_chunk(std::vector<std::uint8_t>& out, const char (&type)[5],
               std::span<const std::uint8_t> data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the type and the data, not the length.
  put_u32(out, crc32(std::span(out).subspan(start)));
}

// A zlib stream of stored (uncompressed) deflate blocks: simple, exact and fast to write.
std::vector<std::uint8_t> zlib_stored(std::span<const std::uint8_t> raw) {
  constexpr std::size_t kMaxBlock = 65535;
  std::vector<std::uint8_t> out;
  out.reserve(raw.size() + raw.size() / kMaxBlock * 5 + 16);
  out.push_back(0x78);  // deflate, 32 KiB window
  out.push_back(0x01);  // no dictionary, fastest; (0x78 << 8 | 0x01) % 31 == 0
  std::size_t pos = 0;
  // Runs at least once, so empty input still gets its final block. 70000 bytes give a block of
  // 65535 with flag 0 and one of 4465 with flag 1.
  do {
    const std::size_t n = std::min(kMaxBlock, raw.size() - pos);
    const bool last = pos + n == raw.size();
    out.push_back(last ? 1 : 0);
    // The block length and its complement go lowest byte first, unlike put_u32.
    const auto len = static_cast<std::uint16_t>(n);
    const auto nlen = static_cast<std::uint16_t>(~len);
    out.push_back(static_cast<std::uint8_t>(len));
    out.push_back(static_cast<std::uint8_t>(len >> 8));
    out.push_back(static_cast<std::uint8_t>(nlen));
    out.push_back(static_cast<std::uint8_t>(nlen >> 8));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
               raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  put_u32(out, adler32(raw));
  return out;
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  static const std::array<std::uint32_t, 256> table = make_crc_table();
  // Undoes the final xor of an earlier call, so passing its result as crc continues over further
  // bytes.
  std::uint32_t c = crc ^ 0xFFFFFFFFu;
  for (const std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
  constexpr std::uint32_t kMod = 65521;
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : bytes) {
    // Reducing at each byte keeps both sums below 65521, so b fits the upper 16 bits.
    a = (a + byte) % kMod;
    b = (b + a) % kMod;
  }
  return (b << 16) | a;
}

std::vector<std::uint8_t> encode_png(const Image& image) {
  const auto w = static_cast<std::size_t>(image.width());
  const auto h = static_cast<std::size_t>(image.height());
  // Each row: filter type 0 (none), then its RGBA bytes.
  std::vector<std::uint8_t> raw;
  // A 2 by 2 image takes 2 * (1 + 8) = 18 bytes.
  raw.reserve(h * (1 + w * 4));
  for (std::size_t y = 0; y < h; ++y) {
    raw.push_back(0);
    for (std::size_t x = 0; x < w; ++x) {
      const Rgba8 p = image.pixels()[y * w + x];
      raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
    }
  }

  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put_u32(header, static_cast<std::uint32_t>(w));
  put_u32(header, static_cast<std::uint32_t>(h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive, no interlace
  put_chunk(png, "IHDR", header);
  put_chunk(png, "IDAT", zlib_stored(raw));
  put_chunk(png, "IEND", {});
  return png;
}

bool write_png(const Image& image, const std::string& path) {
  if (image.width() <= 0 || image.height() <= 0) {
    log_line("screenshot of an empty image not written to " + path);
    return false;
  }
  const std::vector<std::uint8_t> bytes = encode_png(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file)
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the test below also catches a write that fails only
  // then.
  if (file) file.close();
  if (!file) {
    log_line("screenshot could not be written to " + path);
    return false;
  }
  return true;
}

}  // namespace kilat
