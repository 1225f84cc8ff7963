#pragma once
// Tweens (stub, to be replaced).
namespace kilat {

class World;

class TweenSystem {
 public:
  explicit TweenSystem(World& world);
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;
  ~TweenSystem();
  /// Advances every tween by scaled seconds and sends completion messages.
  void advance(float seconds);
 private:
  World& world_;
};

}  // namespace kilat
