#pragma once
// Our own PNG encoder for screenshots: 8-bit RGBA, zlib stored blocks, CRC-32 and Adler-32.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/image.h"

namespace kilat {

/// The bytes of a PNG file holding the image.
[[nodiscard]] std::vector<std::uint8_t> encode_png(const Image& image);
/// Writes the image as a PNG file; false (and a log line) when the file cannot be written.
bool write_png(const Image& image, const std::string& path);

/// The CRC-32 of PNG chunks and zip files, continued from `crc` (0 to start).
[[nodiscard]] std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
/// The Adler-32 checksum of zlib streams.
[[nodiscard]] std::uint32_t adler32(std::span<const std::uint8_t> bytes);

}  // namespace kilat
