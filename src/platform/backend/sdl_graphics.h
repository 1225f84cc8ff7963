#pragma once
// The drawing surface on SDL2's renderer: a resizable window, or an off-screen image that needs no
// display at all (tests, screenshots). Pictures are uploaded once per version and redrawn from a
// texture cache keyed by image id and mirroring.
//
// Cost: an upright sprite showing whole texels is a plain copy of a rectangle (its mirror image
// is a texture of its own, since SDL's software renderer flips by way of a temporary picture, and
// so is its enlargement by 2 to 4), and a picture without any transparent pixel, drawn fully
// opaque, is copied without blending.
// Only turned or sub-texel quads go through SDL's triangle path.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/graphics.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace kilat {

class SdlGraphics final : public Graphics {
 public:
  /// A resizable landscape window with its renderer, vsync off (the app paces frames); nullptr
  /// and a log line when SDL cannot make one.
  static std::unique_ptr<SdlGraphics> open_window(const std::string& title, int width, int height);
  /// An off-screen image drawn by SDL's software renderer; needs no video device.
  static std::unique_ptr<SdlGraphics> offscreen(int width, int height);

  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;
  ~SdlGraphics() override;

  /// Output size in pixels; for a window it follows its size.
  [[nodiscard]] int width() const override;
  [[nodiscard]] int height() const override;
  [[nodiscard]] Rect game_area() const override;
  /// Fills the clip rectangle (or the whole output) with the colour, replacing what was there.
  void clear(Color color) override;
  void draw_image(const Image& image, Rect source, const Quad& corners, Color tint,
                  Blend blend = Blend::Alpha) override;
  void fill(const Quad& corners, Color color, Blend blend = Blend::Alpha) override;
  void set_clip(Rect clip) override;
  void present() override;
  [[nodiscard]] Image read_pixels() override;

  /// The window, or nullptr off screen.
  [[nodiscard]] SDL_Window* window() const { return window_; }
  /// Textures held in the cache now.
  [[nodiscard]] std::size_t cached_textures() const { return textures_.size(); }

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0, height = 0;
    std::uint64_t last_used = 0;
    bool opaque = false;  // no pixel with alpha below 255
  };
  // Mirroring of a cached texture: bit 0 across, bit 1 up and down; and whole enlargements.
  static constexpr std::uint64_t kMirrors = 4;
  static constexpr int kMaxScale = 4;
  SdlGraphics() = default;
  CachedTexture* texture_for(const Image& image, unsigned mirror = 0, int scale_x = 1,
                             int scale_y = 1);
  bool copy_rectangle(const Image& image, Rect source, const Quad& corners, Color tint,
                      Blend blend);
  void evict_unused();

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool owns_video_ = false;
  Rect clip_;
  std::unordered_map<std::uint64_t, CachedTexture> textures_;
  std::uint64_t frame_ = 0;
  std::vector<std::uint32_t> upload_;  // pixels converted for the texture, reused
};

}  // namespace kilat
