#pragma once
// A sprite drawn at its object's position, turned by its rotation and sized by its scale
// (negative scale flips), tinted, with its own material whose texture repeats.
#include "platform/core/math.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace kilat {

/// How the tint colour acts on the picture.
enum class TintMode {
  /// The picture times the colour; channels above 1 brighten it.
  Multiply,
  /// The picture as it is with the colour's alpha, and the colour's rgb added over its shape:
  /// (0, 0, 0, a) shows the plain picture, a red of 5 makes it glow red.
  Additive,
};

/// The renderer's own copy of its material: where the texture starts and how often it repeats.
struct Material {
  /// Added to the texture coordinates (texture widths); +x slides the picture left.
  Vec2 texture_offset;
  /// Repeats of the texture across the sprite; values must be above 0.
  Vec2 tiling{1, 1};
};

class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  Color color{1, 1, 1, 1};
  TintMode tint_mode = TintMode::Multiply;
  /// The drawn size in world units before scale; a zero component takes the sprite's own size.
  Vec2 size_override;

  /// This renderer's own material: changing it changes no other renderer.
  Material& material() { return material_; }
  [[nodiscard]] const Material& material() const { return material_; }

  /// The size in world units before the object's scale.
  [[nodiscard]] Vec2 size() const;
  [[nodiscard]] Rect world_bounds() const override;
  void draw(Graphics& graphics, const CameraView& view) const override;

 private:
  Material material_;
};

}  // namespace kilat
