#pragma once
// A text widget: one or more lines (split at '\n') in DejaVu Sans, aligned left, centred or right
// inside its rect and centred vertically; text that does not fit runs over the rect's edges. The
// rendered pixels are cached until the text, size, style or effect change (or the output's height,
// which sets the pixel size); the colour is a tint and costs no rendering.
#include <string>

#include "platform/backend/font.h"
#include "platform/ui/ui_widget.h"

namespace kilat {

/// A second copy drawn under the text for readability over busy backgrounds.
enum class TextEffect { None, Outline, Shadow };

class UiText : public UiWidget {
 public:
  UiText() { raycast_target = false; }
  explicit UiText(std::string initial, int size = 32) : UiText() {
    text = std::move(initial);
    font_size = size;
  }

  std::string text;
  /// Reference pixels (the height of a line at 720 output pixels).
  int font_size = 32;
  Color color;
  TextAlign align = TextAlign::Center;
  FontStyle style = FontStyle::Bold;
  TextEffect effect = TextEffect::None;
  Color effect_color{0, 0, 0, 0.75f};
  /// The outline's width, or the shadow's offset down and to the right, in reference pixels.
  float effect_distance = 2;

  void draw(Graphics& graphics, const UiPlacement& placement, float scale) override;

 private:
  void refresh(float scale);

  struct RenderKey {
    std::string text;
    int pixel_size = 0;
    int outline = 0;
    TextAlign align = TextAlign::Center;
    FontStyle style = FontStyle::Bold;
    friend bool operator==(const RenderKey&, const RenderKey&) = default;
  } key_;
  ImagePtr image_;
  ImagePtr outline_image_;
};

}  // namespace kilat
