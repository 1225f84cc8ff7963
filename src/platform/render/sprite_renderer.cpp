#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/core/world_pose.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/render_system.h"

namespace kilat {

namespace {

// The sprite's rectangle in the world: the image's lower-left corner and its two edges.
struct Frame {
  Vec2 origin, across, up;
  [[nodiscard]] Vec2 at(float u, float v) const { return origin + across * u + up * v; }
};

// A piece of the sprite along one axis: a part of the quad [q0, q1] showing the part [t0, t1]
// of one repeat of the texture.
struct Span {
  float q0, q1, t0, t1;
};

constexpr int kMaxRepeats = 64;
using Spans = std::array<Span, kMaxRepeats + 1>;

// SDL cannot wrap textures, so a repeating texture is drawn one repeat-piece at a time.
int split_repeats(float offset, float tiling, Spans& out) {
  tiling = std::min(tiling, static_cast<float>(kMaxRepeats));
  const float start = offset, end = offset + tiling;
  int count = 0;
  for (float k = std::floor(start); k < end && count < static_cast<int>(out.size()); k += 1) {
    const float a = std::max(start, k), b = std::min(end, k + 1);
    if (b - a <= 1e-6f) continue;
    out[static_cast<std::size_t>(count++)] = {(a - start) / tiling, (b - start) / tiling, a - k,
                                              b - k};
  }
  return count;
}

Frame frame_of(const SpriteRenderer& r) {
  const WorldPose pose = world_pose(r.object());
  const Vec2 size = r.size();
  const Vec3 scale = pose.scale;
  const float turn = pose.rotation.z;
  const Vec2 across = turned({size.x * scale.x, 0}, turn);
  const Vec2 up = turned({0, size.y * scale.y}, turn);
  const Vec2 pivot = r.sprite.pivot;
  return {pose.position.xy() - across * pivot.x - up * pivot.y, across, up};
}

// At most this many additive passes for channels far above 1.
constexpr int kMaxGlowPasses = 4;

}  // namespace

Vec2 SpriteRenderer::size() const {
  const Vec2 own = sprite.world_size();
  return {size_override.x > 0 ? size_override.x : own.x,
          size_override.y > 0 ? size_override.y : own.y};
}

Rect SpriteRenderer::world_bounds() const {
  const Frame f = frame_of(*this);
  const std::array<Vec2, 4> corners{f.at(0, 0), f.at(1, 0), f.at(1, 1), f.at(0, 1)};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2 c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::draw(Graphics& graphics, const CameraView& view) const {
  if (!sprite || color.a <= 0 || material_.tiling.x <= 0 || material_.tiling.y <= 0) return;
  const Frame f = frame_of(*this);
  const Rect src = sprite.source_rect();
  Spans across{}, up{};
  const int n_across = split_repeats(material_.texture_offset.x, material_.tiling.x, across);
  const int n_up = split_repeats(material_.texture_offset.y, material_.tiling.y, up);

  auto pass = [&](const Image& image, Color tint, Blend blend) {
    for (int i = 0; i < n_across; ++i) {
      const Span& su = across[static_cast<std::size_t>(i)];
      for (int j = 0; j < n_up; ++j) {
        const Span& sv = up[static_cast<std::size_t>(j)];
        // Texture v runs up; image rows run down.
        const Rect piece{src.x + su.t0 * src.w, src.y + (1 - sv.t1) * src.h,
                         (su.t1 - su.t0) * src.w, (sv.t1 - sv.t0) * src.h};
        const Quad corners{view.to_screen(f.at(su.q0, sv.q1)), view.to_screen(f.at(su.q1, sv.q1)),
                           view.to_screen(f.at(su.q1, sv.q0)), view.to_screen(f.at(su.q0, sv.q0))};
        graphics.draw_image(image, piece, corners, tint, blend);
      }
    }
  };
  // Adds `rgb` (any size) over the picture in passes of at most 1 each.
  auto glow = [&](const Image& image, Color rgb, float alpha) {
    for (int k = 0; k < kMaxGlowPasses && std::max({rgb.r, rgb.g, rgb.b}) > 0; ++k) {
      pass(image,
           {std::clamp(rgb.r, 0.0f, 1.0f), std::clamp(rgb.g, 0.0f, 1.0f),
            std::clamp(rgb.b, 0.0f, 1.0f), alpha},
           Blend::Additive);
      rgb = {rgb.r - 1, rgb.g - 1, rgb.b - 1, 1};
    }
  };

  const float alpha = std::min(color.a, 1.0f);
  if (tint_mode == TintMode::Multiply) {
    pass(*sprite.image,
         {std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
          std::clamp(color.b, 0.0f, 1.0f), alpha},
         Blend::Alpha);
    glow(*sprite.image, {color.r - 1, color.g - 1, color.b - 1, 1}, alpha);
  } else {
    pass(*sprite.image, {1, 1, 1, alpha}, Blend::Alpha);
    glow(world().render().silhouette_of(sprite.image), {color.r, color.g, color.b, 1}, alpha);
  }
}

}  // namespace kilat
