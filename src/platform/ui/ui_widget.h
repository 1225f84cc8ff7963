#pragma once
// The base of the widgets that draw: text, image and raw image. Adding one gives its object a
// UiRect if it has none. Hiding a widget (set_enabled(false)) hides that widget only; the widgets
// of the objects below it still draw.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/graphics.h"
#include "platform/ui/ui_rect.h"

namespace kilat {

class UiWidget : public Component {
 public:
  /// A shown raycast target takes the presses that land on it, so whatever lies under it gets
  /// none (a pause screen's backdrop shields the controls below). Decorations laid over controls
  /// turn it off.
  bool raycast_target = true;

  /// Draws the widget at its placement; `scale` is the canvas's output pixels per reference pixel.
  virtual void draw(Graphics& graphics, const UiPlacement& placement, float scale) = 0;

 protected:
  void on_attach() override;
};

/// Channel-wise product of two colours (a button's tint on its graphic's colour).
inline Color multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace kilat
