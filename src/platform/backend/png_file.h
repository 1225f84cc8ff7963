#pragma once
// PNG files of our images, through SDL2_image (compressed, as any viewer expects). Each file
// we write carries a "Software: Kilat" text chunk right after its header, which is how a later
// run knows the file for one of its own.
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/image.h"

namespace kilat {

/// Writes the image as a PNG file (whole or not at all); false, with a log line and the reason
/// in `why` when given, when it is empty or cannot be written.
bool write_png(const Image& image, const std::string& path, std::string* why = nullptr);
/// Reads a PNG file into RGBA pixels; nothing (and a log line) when it cannot be read.
[[nodiscard]] std::optional<Image> read_png(const std::string& path);
/// True when a file's first bytes are those of a PNG file that write_png wrote.
[[nodiscard]] bool is_png_of_ours(std::string_view head);

}  // namespace kilat
