// Our PNG encoder, checked by decoding the file again with an independent reader written here:
// the chunk structure, every CRC, the zlib stream of stored blocks, its Adler-32, and the pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/png_writer.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Bit-by-bit CRC-32, unlike the encoder's table.
std::uint32_t slow_crc(const std::uint8_t* data, std::size_t n) {
  // CRC-32 starts from all ones and is inverted at the end, so leading zero bytes still change the
  // result.
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= data[i];
    // 0u - (c & 1) is all ones when the low bit is set and zero otherwise, so the reflected
    // polynomial is mixed in only when a 1 is shifted out.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

std::uint32_t slow_adler(const Bytes& data) {
  std::uint64_t a = 1, b = 0;
  for (const std::uint8_t byte : data) {
    // Reducing on each byte keeps both sums below 65521, so each fits its 16-bit half of the
    // result. A single byte 1 gives a = 2 and b = 2, that is 0x00020002.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return static_cast<std::uint32_t>(b << 16 | a);
}

std::uint32_t be32(const std::uint8_t* p) {
  // PNG stores its integers with the high byte first. Widening before the shift keeps a top byte
  // of 0x80 or more out of the sign bit of an int.
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// What decode found in the file. The chunk types stay in file order, and the pixels run row by row
// from the top, so they compare directly with an Image's pixels.
struct Decoded {
  int width = 0, height = 0;
  std::vector<std::string> chunk_types;
  std::vector<Rgba8> pixels;
  int stored_blocks = 0;
};

// Reads a PNG of stored deflate blocks; every check failure is a test failure.
Decoded decode(const Bytes& file) {
  Decoded out;
  const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), file.begin()));
  Bytes zlib;
  // Starts after the 8-byte signature. The 12 bytes are a chunk's fixed cost: length, type and
  // CRC, 4 bytes each.
  for (std::size_t pos = 8; pos + 12 <= file.size();) {
    const std::uint32_t length = be32(&file[pos]);
    EXPECT_LE(pos + 12 + length, file.size());
    const std::string type(file.begin() + static_cast<long>(pos) + 4,
                           file.begin() + static_cast<long>(pos) + 8);
    out.chunk_types.push_back(type);
    const std::uint8_t* data = &file[pos + 8];
    // The CRC covers the type and the data but not the length field, so it starts at pos + 4 and
    // runs for length + 4 bytes.
    EXPECT_EQ(be32(data + length), slow_crc(&file[pos + 4], length + 4)) << type;
    if (type == "IHDR") {
      EXPECT_EQ(length, 13u);
      out.width = static_cast<int>(be32(data));
      out.height = static_cast<int>(be32(data + 4));
      EXPECT_EQ(data[8], 8);   // bits per channel
      EXPECT_EQ(data[9], 6);   // RGBA
      EXPECT_EQ(data[12], 0);  // not interlaced
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks, so their data is joined before it
      // is parsed.
      zlib.insert(zlib.end(), data, data + length);
    }
    pos += 12 + length;
  }
  // A zlib stream has at least a 2-byte header and a 4-byte Adler-32.
  EXPECT_GE(zlib.size(), 6u);
  EXPECT_EQ(zlib[0] & 0x0F, 8);  // deflate
  // The two header bytes, read as one big-endian number, must be a multiple of 31. For example,
  // 0x78 0x01 is 30721 = 31 * 991.
  EXPECT_EQ((zlib[0] << 8 | zlib[1]) % 31, 0);
  Bytes raw;
  std::size_t pos = 2;
  for (bool last = false; !last;) {
    // Bit 0 marks the final block and bits 1 and 2 give its type. Stored data ends on a byte
    // boundary, so the next block's header bits again start at bit 0 of a byte.
    last = (zlib[pos] & 1) != 0;
    EXPECT_EQ(zlib[pos] >> 1 & 3, 0) << "only stored blocks are expected";
    // Block lengths have the low byte first, unlike the chunk lengths. The second field is the
    // one's complement of the first.
    const std::size_t len = zlib[pos + 1] | zlib[pos + 2] << 8;
    const std::size_t nlen = zlib[pos + 3] | zlib[pos + 4] << 8;
    EXPECT_EQ(len ^ 0xFFFF, nlen);
    raw.insert(raw.end(), zlib.begin() + static_cast<long>(pos) + 5,
               zlib.begin() + static_cast<long>(pos + 5 + len));
    pos += 5 + len;
    ++out.stored_blocks;
  }
  // The Adler-32 covers the unpacked bytes, and is big-endian again.
  EXPECT_EQ(be32(&zlib[pos]), slow_adler(raw));
  EXPECT_EQ(pos + 4, zlib.size());
  // Each row is one filter byte followed by 4 bytes per pixel, so a row of 150 pixels takes 601
  // bytes.
  const std::size_t stride = 1 + static_cast<std::size_t>(out.width) * 4;
  EXPECT_EQ(raw.size(), stride * static_cast<std::size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    const std::uint8_t* row = &raw[static_cast<std::size_t>(y) * stride];
    EXPECT_EQ(row[0], 0) << "filter of row " << y;
    for (int x = 0; x < out.width; ++x) {
      const std::uint8_t* p = row + 1 + x * 4;
      out.pixels.push_back({p[0], p[1], p[2], p[3]});
    }
  }
  return out;
}

TEST(RenderPng, FileDecodesToTheSamePixels) {
  // 150 x 120 RGBA rows make more than one 64 KiB stored block.
  Image image(150, 120);
  // The channels follow different formulas of x and y, so swapped channels, rows or columns would
  // show up in the comparison.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.set(x, y,
                {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                 static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x)});
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("kilat_png_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
       std::to_string(reinterpret_cast<std::uintptr_t>(&image)) + ".png");
  ASSERT_TRUE(write_png(image, path.string()));
  std::ifstream in(path, std::ios::binary);
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Closed before the removal, since some systems refuse to delete an open file.
  in.close();
  std::filesystem::remove(path);

  const Decoded d = decode(file);
  EXPECT_EQ(d.chunk_types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  EXPECT_EQ(d.width, 150);
  EXPECT_EQ(d.height, 120);
  // 120 rows of 601 bytes are 72120 bytes. A stored block holds at most 65535, so 6585 go into a
  // second one.
  EXPECT_EQ(d.stored_blocks, 2);
  EXPECT_TRUE(d.pixels == image.pixels());
}

TEST(RenderPng, TinyAndOnePixelImages) {
  for (const int size : {1, 3}) {
    Image image(size, size);
    image.set(0, 0, {1, 2, 3, 4});
    const Decoded d = decode(encode_png(image));
    EXPECT_EQ(d.stored_blocks, 1);
    EXPECT_TRUE(d.pixels == image.pixels());
  }
}

TEST(RenderPng, ChecksumsMatchKnownValues) {
  const std::string text = "123456789";
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  EXPECT_EQ(crc32(bytes), 0xCBF43926u);
  EXPECT_EQ(adler32(bytes), 0x091E01DEu);
  // Continuing a CRC over a second part equals one CRC over the whole.
  EXPECT_EQ(crc32(bytes.subspan(4), crc32(bytes.first(4))), 0xCBF43926u);
}

TEST(RenderPng, UnwritablePathFailsWithALogLine) {
  testing::LogCapture log;
  Image image(2, 2);
  EXPECT_FALSE(write_png(image, "/nonexistent-folder-kilat/shot.png"));
  EXPECT_TRUE(log.contains("/nonexistent-folder-kilat/shot.png"));
  // The image has no pixels, so the write must fail even though the folder is an ordinary one.
  EXPECT_FALSE(write_png(Image{}, "/tmp/never-written.png"));
}

}  // namespace
}  // namespace kilat
