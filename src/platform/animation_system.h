#pragma once
// Animation controllers (stub, to be replaced).
namespace kilat {

class World;

class AnimationSystem {
 public:
  explicit AnimationSystem(World& world);
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;
  ~AnimationSystem();
  /// Advances every animation controller by scaled seconds.
  void advance(float seconds);
 private:
  World& world_;
};

}  // namespace kilat
