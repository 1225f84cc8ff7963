#pragma once
// Renderers, cameras and visibility (stub, to be replaced).
namespace kilat {

class World;

class RenderSystem {
 public:
  explicit RenderSystem(World& world);
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;
  ~RenderSystem();
  /// Tests every renderer against every camera; fires the events of those no longer seen.
  void update_visibility();
 private:
  World& world_;
};

}  // namespace kilat
