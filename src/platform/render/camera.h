#pragma once
// Orthographic cameras. A camera sees a world rectangle around its object's position and shows it
// in its viewport, a part of the letterboxed 16:9 game area of the output.
#include <cstddef>
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kilat {

class Graphics;

/// One camera's mapping from world units to output pixels, for the length of one draw.
struct CameraView {
  /// The world rectangle seen (the bounding box when the view is rotated).
  Rect world;
  /// The output pixels covered, x and y of the top-left corner.
  Rect pixels;
  /// The world point at the centre of `pixels`.
  Vec2 center;
  /// Degrees counter-clockwise; the world turns the other way on screen.
  float rotation = 0;
  /// Output pixels per world unit, across and up.
  Vec2 scale{1, 1};

  /// A world point in output pixels.
  [[nodiscard]] Vec2 to_screen(Vec2 world_point) const;
  /// An output pixel position in world units.
  [[nodiscard]] Vec2 to_world(Vec2 screen_point) const;
};

class Camera : public Component {
 public:
  /// Half the height of the view in world units (the orthographic size).
  float half_height = 5;
  /// Width over height of the view; the game area is 16:9.
  float aspect = 16.0f / 9.0f;
  /// The part of the game area drawn, 0..1, x and y from its lower-left corner.
  Rect viewport{0, 0, 1, 1};
  Color background{0, 0, 0, 1};
  /// Cameras draw from low depth to high; a later one draws over an earlier one.
  int depth = 0;
  /// Fills the viewport with `background` before drawing.
  bool clear = true;

  /// Makes this camera the world's main camera, or stops it being the main one.
  void set_main(bool main);
  [[nodiscard]] bool is_main() const;
  /// Half the width of the view in world units.
  [[nodiscard]] float half_width() const { return half_height * aspect; }
  /// The world rectangle seen (its bounding box when rotated).
  [[nodiscard]] Rect view_rect() const;
  /// The output pixels of the viewport, whole pixels inside the game area.
  [[nodiscard]] Rect pixel_rect(const Graphics& graphics) const;
  /// The mapping used to draw this camera's view on `graphics`.
  [[nodiscard]] CameraView view(const Graphics& graphics) const;
  /// A world point in output pixels (origin top left).
  [[nodiscard]] Vec2 world_to_screen(Vec3 world_point, const Graphics& graphics) const;
  /// An output pixel position on the world plane z = 0.
  [[nodiscard]] Vec3 screen_to_world(Vec2 screen_point, const Graphics& graphics) const;
  /// Enabled, on an active object, and not being destroyed.
  [[nodiscard]] bool live() const;

 protected:
  void on_attach() override;
  void on_detach() override;

 private:
  std::size_t slot_ = 0;
  std::uint64_t serial_ = 0;
  friend class RenderSystem;
};

}  // namespace kilat
