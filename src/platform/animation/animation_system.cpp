#include "platform/animation/animation_system.h"

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"

namespace kilat {
namespace {

// Whether the animator steps this frame: enabled, not being removed, its object not being
// destroyed and active (an answer the object keeps until some active flag changes).
bool steps(const Animator& animator) {
  if (!animator.enabled() || animator.removal_pending()) return false;
  const GameObject& object = animator.object();
  return !object.destroy_pending() && object.active();
}

}  // namespace

AnimationSystem::AnimationSystem(World& /*world*/) {}

AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::advance(float seconds) {
  const double passed = seconds > 0 ? seconds : 0.0;
  for (Animator* animator : animators_)
    if (steps(*animator)) animator->pass(passed);
}

void AnimationSystem::add(Animator& animator) {
  animator.slot_ = animators_.size();
  animators_.push_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
  Animator* last = animators_.back();
  animators_[animator.slot_] = last;
  last->slot_ = animator.slot_;
  animators_.pop_back();
}

}  // namespace kilat
