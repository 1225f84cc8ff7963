#pragma once
// A Graphics that records what the widgets draw, and a fixture with one canvas of widgets.
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_system.h"

namespace kilat::testing {

class RecordingGraphics : public Graphics {
 public:
  struct Call {
    const Image* image = nullptr;  // nullptr for a fill
    Rect source;
    Quad corners;
    Color color;
  };
  RecordingGraphics(int width, int height) : width_(width), height_(height) {}
  [[nodiscard]] int width() const override { return width_; }
  [[nodiscard]] int height() const override { return height_; }
  [[nodiscard]] Rect game_area() const override {
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  }
  void clear(Color) override {}
  void draw_image(const Image& image, Rect source, const Quad& corners, Color tint,
                  Blend) override {
    calls.push_back({&image, source, corners, tint});
  }
  void fill(const Quad& corners, Color color, Blend) override {
    calls.push_back({nullptr, {}, corners, color});
  }
  void set_clip(Rect) override {}
  void present() override {}
  [[nodiscard]] Image read_pixels() override { return {}; }

  std::vector<Call> calls;

 private:
  int width_, height_;
};

/// Queues a pointer event for the next frame, in window pixels.
inline void pointer(World& world, int finger, PointerPhase phase, Vec2 at) {
  world.input().queue_pointer({finger, phase, at});
}

/// Makes a pressable button: an image on an object under `parent`, of `size` reference pixels
/// centred at `centre` (reference pixels from the canvas's lower-left corner).
inline UiButton& make_button(World& world, GameObject& parent, const std::string& name, Vec2 centre,
                             Vec2 size = {100, 100}) {
  GameObject& object = world.create_object(name, &parent);
  object.add<UiImage>();
  UiRect& rect = *object.get<UiRect>();
  rect.anchor_min = rect.anchor_max = {0, 0};
  rect.anchored_position = centre;
  rect.size = size;
  return object.add<UiButton>();
}

/// The window position of a point given in reference pixels from the lower-left corner of a
/// 1280×720 output.
inline Vec2 at_reference(Vec2 p) {
  return {p.x, 720 - p.y};
}

}  // namespace kilat::testing
