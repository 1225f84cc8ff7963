#pragma once
// A canvas: the root of a tree of widgets, drawn over the world on the whole output (not only the
// game area). Its layout uses a reference resolution of at least 1280×720, scaled so that the
// whole reference fits: a wider output gives a wider reference, a narrower (4:3, 5:4) a taller
// one, so that widgets anchored to opposite sides never meet.
#include "platform/core/component.h"
#include "platform/ui/ui_rect.h"

namespace kilat {

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;

  /// Canvases draw in ascending order (the last drawn takes presses first); ties keep the order
  /// in which they were made.
  int sort_order = 0;

  /// Drawn and pressable: enabled, not being removed, its object active and every canvas above it
  /// enabled. A hidden canvas's objects stay findable.
  [[nodiscard]] bool shown() const;

  /// Reference pixels that widgets in the safe area keep from each side of an output wider than
  /// 16:9: the rounded corners and camera cut-outs of 20:9 and 21:9 phones.
  static constexpr float kWideSideInset = 48;

  /// Output pixels per reference pixel: the smaller of height over 720 and width over 1280.
  static float scale_for(int output_width, int output_height);
  /// The safe area's inset from the left and the right of a rect of this size, reference pixels:
  /// none up to 16:9, then up to kWideSideInset.
  static float side_inset(Vec2 size);
  /// The placement of a canvas's own rect: the whole output.
  static UiPlacement placement(int output_width, int output_height);
  /// The nearest canvas at or above the object, or nullptr.
  static Canvas* of(const GameObject& object);

 protected:
  void on_attach() override;
  void on_detach() override;
};

}  // namespace kilat
