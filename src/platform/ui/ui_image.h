#pragma once
// An image widget: a sprite tinted by a colour (a plain rectangle of the colour without a sprite),
// with an optional fill that shows only a part of it (life bars, timers).
#include <cstdint>
#include <memory>

#include "platform/render/sprite.h"
#include "platform/ui/ui_widget.h"

namespace kilat {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
/// Where a fill starts. Horizontal reads Left or Right (others mean Left), Vertical reads Bottom
/// or Top (others mean Bottom), Radial360 starts its sweep at any of the four sides.
enum class FillOrigin { Left, Right, Bottom, Top };

class UiImage : public UiWidget {
 public:
  Sprite sprite;
  Color color;
  FillMethod fill_method = FillMethod::None;
  FillOrigin fill_origin = FillOrigin::Left;
  /// Radial fills sweep clockwise from their origin, or counter-clockwise.
  bool fill_clockwise = true;
  /// Keeps the sprite's aspect inside the rect, centred, instead of stretching it.
  bool preserve_aspect = false;

  /// The shown part, 0..1 (1 at first).
  [[nodiscard]] float fill_amount() const { return fill_amount_; }
  /// Sets the shown part, limited to 0..1 (a value below 0 or NaN shows an empty bar).
  void set_fill_amount(float amount);

  void draw(Graphics& graphics, const UiPlacement& placement, float scale) override;

 private:
  void draw_radial(Graphics& graphics, const UiPlacement& placement, Rect area, Color tint);
  void update_radial_mask();

  float fill_amount_ = 1;
  // The radial fill draws the sprite's pixels masked by angle; the mask is remade only when the
  // fill or the sprite changes, and the same image is reused so the backend refreshes in place.
  std::shared_ptr<Image> radial_;
  struct RadialKey {
    std::uint64_t image_id = 0, image_version = 0;
    Rect source;
    float fill = -1;
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;
    friend bool operator==(const RadialKey&, const RadialKey&) = default;
  } radial_key_;
};

}  // namespace kilat
