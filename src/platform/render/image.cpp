/*
 * Allocates pixels that start as transparent black and numbers images from a process-wide counter
 * beginning at 1.
 */
#include "platform/render/image.h"

namespace kilat {

Image::Image(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

std::uint64_t Image::next_id() {
  static std::uint64_t counter = 0;
  return ++counter;
}

}  // namespace kilat
