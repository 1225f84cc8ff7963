#pragma once
// A raw image widget: a whole image (or a part of it by uv) tinted by a colour; a plain rectangle
// of the colour without an image.
#include "platform/render/image.h"
#include "platform/ui/ui_widget.h"

namespace kilat {

class UiRawImage : public UiWidget {
 public:
  ImagePtr image;
  Color color;
  /// The part of the image shown, 0..1 of its size, x, y from its lower-left corner; parts beyond
  /// the image are limited to its edges.
  Rect uv{0, 0, 1, 1};

  void draw(Graphics& graphics, const UiPlacement& placement, float scale) override;
};

}  // namespace kilat
