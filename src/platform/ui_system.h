#pragma once
// Canvases, widgets and pointer dispatch (stub, to be replaced).
namespace kilat {

class Graphics;
class World;

class UiSystem {
 public:
  explicit UiSystem(World& world);
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  ~UiSystem();
  /// Routes this frame's pointer events to buttons.
  void dispatch_pointer();
  /// Draws every enabled canvas, then the house advertisements, over the world.
  void draw(Graphics& graphics);
 private:
  World& world_;
};

}  // namespace kilat
