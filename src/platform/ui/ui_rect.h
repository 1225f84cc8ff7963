#pragma once
// The screen-anchored layout of a widget, and the placement that it yields on the output.
//
// Layout rule, in reference pixels (1280×720 scaled by output height, y up):
// - The anchors mark a box inside the parent's rect: anchor_min × parent size to anchor_max ×
//   parent size. The widget's size is that box's size plus `size` (with equal anchors the box is
//   a point and `size` is simply the widget's size; with anchors 0..1 `size` grows or shrinks it).
// - The pivot of the widget sits at the box's point at `pivot`, moved by anchored_position plus
//   the object's local_position.xy, so that position tweens and shakes move widgets.
// - The object's local scale scales the widget about its pivot and its local rotation z turns it;
//   both carry over to the widgets below it.
// The parent rect is the nearest object above with a UiRect; an object in between without one
// counts as a rect that fills its parent (its transform still applies). The canvas object's rect
// is the whole output, whatever its transform.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/graphics.h"

namespace kilat {

class GameObject;

/// Where a widget lies on the output: an affine map from the widget's own reference pixels (origin
/// at its lower-left corner, y up) to output pixels (origin at the top left, y down).
struct UiPlacement {
  Vec2 origin;  // output position of the widget's lower-left corner
  Vec2 axis_x;  // output pixels per reference pixel along the widget's x
  Vec2 axis_y;  // output pixels per reference pixel along the widget's y
  Vec2 size;    // reference pixels

  /// The output position of a point in the widget's own reference pixels.
  [[nodiscard]] Vec2 map(Vec2 local) const { return origin + axis_x * local.x + axis_y * local.y; }
  /// The output quad of a rectangle in the widget's own reference pixels (x, y lower-left).
  [[nodiscard]] Quad quad_of(Rect local) const;
  /// The output quad of the whole widget: top-left, top-right, bottom-right, bottom-left.
  [[nodiscard]] Quad quad() const { return quad_of({0, 0, size.x, size.y}); }
  /// The axis-aligned bounds on the output: x, y of the top-left corner, in output pixels.
  [[nodiscard]] Rect bounds() const;
  /// True when an output point lies on the widget (false for a widget scaled to nothing).
  [[nodiscard]] bool contains(Vec2 output_point) const;
};

class UiRect : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  /// Offset of the pivot from the anchors' point, reference pixels, y up.
  Vec2 anchored_position;
  /// The widget's size, or the growth of the anchors' box when the anchors differ.
  Vec2 size{100, 100};
  /// Anchors inside the parent's safe area (see Canvas::side_inset) instead of its whole rect:
  /// for HUD widgets at the sides of wide phones; full-screen shades leave it off.
  bool in_safe_area = false;

  /// Puts both anchors and the pivot at one point of the parent (e.g. {1, 0}: bottom right).
  void anchor_at(Vec2 point) { anchor_min = anchor_max = pivot = point; }
  /// Fills the parent's rect exactly.
  void stretch() {
    anchor_min = {0, 0};
    anchor_max = {1, 1};
    size = {};
    anchored_position = {};
  }

  /// The widget's placement on an output of that size.
  [[nodiscard]] UiPlacement placement(int output_width, int output_height) const {
    return placement_of(object(), output_width, output_height);
  }
  /// The axis-aligned bounds on the output: x, y of the top-left corner, in output pixels.
  [[nodiscard]] Rect screen_rect(int output_width, int output_height) const {
    return placement(output_width, output_height).bounds();
  }
  [[nodiscard]] Rect screen_rect(const Graphics& graphics) const {
    return screen_rect(graphics.width(), graphics.height());
  }

  /// The placement of `object` inside its parent's placement, by its UiRect when it has one.
  static UiPlacement place(const GameObject& object, const UiPlacement& parent);
  /// The placement of `object` on an output of that size, laid out from its canvas down.
  static UiPlacement placement_of(const GameObject& object, int output_width, int output_height);
};

}  // namespace kilat
