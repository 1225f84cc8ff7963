#pragma once
// The base of everything drawn in the world: sprites, particles, trails. A renderer is shown while
// it is enabled and its object is active; the render system tests its world bounds against every
// camera and tells the object's scripts when it stops being visible to all of them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kilat {

class Graphics;
struct CameraView;

class Renderer : public Component {
 public:
  /// The drawing layer (see SortingLayers); later layers draw over earlier ones.
  std::string sorting_layer = "Default";
  /// The order within the layer; higher draws later.
  int sorting_order = 0;

  /// The axis-aligned box that it covers, in world units; visibility tests use it.
  [[nodiscard]] virtual Rect world_bounds() const = 0;
  /// Draws it as `view` sees it. Never changes game state.
  virtual void draw(Graphics& graphics, const CameraView& view) const = 0;
  /// Moves its visual effect on by `dt` seconds (particles, trails); game state never depends on
  /// it.
  virtual void advance_effect(float /*dt*/) {}
  /// True for the kinds that have an effect to advance.
  [[nodiscard]] virtual bool has_effect() const { return false; }

  /// Enabled, on an active object, and not being destroyed: drawn and able to be seen.
  [[nodiscard]] bool shown() const;
  /// Seen by some camera: at the last visibility test when its object answers "stops being
  /// visible", which only such renderers take; worked out now for the others.
  [[nodiscard]] bool visible() const;
  /// Creation order among the world's renderers (ties in sorting go to the older one).
  [[nodiscard]] std::uint64_t serial() const { return serial_; }

 protected:
  void on_attach() final;
  void on_detach() final;

 private:
  std::size_t slot_ = 0;
  std::uint64_t serial_ = 0;
  bool visible_ = false;
  friend class RenderSystem;
};

}  // namespace kilat
