#pragma once
// A canvas: the root of a tree of widgets, drawn over the world on the whole output (not only the
// letterboxed game area). Its layout uses a reference resolution of 1280×720 scaled by the output
// height, so it fits any landscape aspect: a wider output gives a wider reference width.
#include "platform/component.h"
#include "platform/ui_rect.h"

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

  /// Output pixels per reference pixel: the output height over 720.
  static float scale_for(int output_height);
  /// The placement of a canvas's own rect: the whole output.
  static UiPlacement placement(int output_width, int output_height);
  /// The nearest canvas at or above the object, or nullptr.
  static Canvas* of(const GameObject& object);

 protected:
  void on_attach() override;
  void on_detach() override;
};

}  // namespace kilat
