#pragma once
// PNG files of our images, through SDL2_image (compressed, as any viewer expects).
#include <optional>
#include <string>

#include "platform/image.h"

namespace kilat {

/// Writes the image as a PNG file; false (and a log line) when it is empty or cannot be written.
bool write_png(const Image& image, const std::string& path);
/// Reads a PNG file into RGBA pixels; nothing (and a log line) when it cannot be read.
[[nodiscard]] std::optional<Image> read_png(const std::string& path);

}  // namespace kilat
