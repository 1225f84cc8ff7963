#pragma once
// The animators of one world. Each registers itself while it is attached; advance steps the
// enabled animators of active objects, in scaled time, after the tweens of each frame. An animator
// whose frame and transitions cannot change yet costs a flag test and a sum.
#include <cstddef>
#include <vector>

namespace kilat {

class Animator;
class World;

class AnimationSystem {
 public:
  /// Made by its world, which it needs nothing more from.
  explicit AnimationSystem(World& world);
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;
  ~AnimationSystem();

  /// Advances every enabled animator of an active object by scaled seconds.
  void advance(float seconds);

  /// Called by Animator::on_attach.
  void add(Animator& animator);
  /// Called by Animator::on_detach.
  void remove(Animator& animator);
  [[nodiscard]] std::size_t animator_count() const { return animators_.size(); }

 private:
  std::vector<Animator*> animators_;  // unordered: removal swaps the last one in
};

}  // namespace kilat
