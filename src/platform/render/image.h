#pragma once
// A picture in memory: RGBA pixels, row 0 at the top. Our own art is drawn into these; the
// graphics backend uploads each one once and redraws it from the cache.
#include <cstdint>
#include <memory>
#include <vector>

namespace kilat {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba8, Rgba8) = default;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height);
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] Rgba8 at(int x, int y) const { return pixels_[index(x, y)]; }
  void set(int x, int y, Rgba8 c) {
    pixels_[index(x, y)] = c;
    ++version_;
  }
  [[nodiscard]] const std::vector<Rgba8>& pixels() const { return pixels_; }
  std::vector<Rgba8>& mutable_pixels() {
    ++version_;
    return pixels_;
  }
  /// Unique for the life of the process: the backend's cache key.
  [[nodiscard]] std::uint64_t id() const { return id_; }
  /// Changes whenever the pixels change, so a cached texture is refreshed.
  [[nodiscard]] std::uint64_t version() const { return version_; }

 private:
  [[nodiscard]] std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  int width_ = 0, height_ = 0;
  std::vector<Rgba8> pixels_;
  std::uint64_t id_ = next_id();
  std::uint64_t version_ = 0;
  static std::uint64_t next_id();
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace kilat
