#pragma once
// A fading ribbon behind a moving object: it remembers the object's world positions of the last
// `time` seconds in a fixed ring and draws a strip through them, widest and most opaque at the
// object. Hidden (disabled), it forgets its points and draws nothing.
#include <cstddef>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"

namespace kilat {

class TrailRenderer : public Renderer {
 public:
  /// Room for `max_points` remembered positions; the oldest goes first when it is full.
  explicit TrailRenderer(std::size_t max_points = 64);

  /// Seconds a position is remembered.
  float time = 0.3f;
  /// Width in world units at the object and at the tail.
  float width_start = 0.2f, width_end = 0;
  Color color_start{1, 1, 1, 1}, color_end{1, 1, 1, 0};
  /// A new point is remembered once the object has moved this far from the last one.
  float min_vertex_distance = 0.05f;
  Blend blend = Blend::Alpha;

  /// Forgets every remembered position.
  void clear() { count_ = 0; }
  [[nodiscard]] std::size_t point_count() const { return count_; }
  [[nodiscard]] std::size_t capacity() const { return points_.size(); }

  [[nodiscard]] Rect world_bounds() const override;
  void draw(Graphics& graphics, const CameraView& view) const override;
  void advance_effect(float dt) override;
  [[nodiscard]] bool has_effect() const override { return true; }

 protected:
  void on_enabled_changed() override;

 private:
  struct Point {
    Vec2 position;
    float age = 0;
  };
  /// The k-th newest point (0 is the newest).
  [[nodiscard]] const Point& newest(std::size_t k) const;

  std::vector<Point> points_;
  std::size_t head_ = 0;  // where the next point goes
  std::size_t count_ = 0;
};

}  // namespace kilat
