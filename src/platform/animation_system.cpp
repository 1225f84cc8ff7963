/*
 * Keeps the list of attached animators and advances those that are enabled, not gone and on an
 * active object.
 */
#include "platform/animation_system.h"

#include "platform/animator.h"
#include "platform/game_object.h"
#include "platform/world.h"

namespace kilat {

AnimationSystem::AnimationSystem(World& world) : world_(world) {}

AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::advance(float seconds) {
  for (Animator* animator : animators_)
    if (!world_.is_gone(*animator) && animator->enabled() && animator->object().active())
      animator->advance(seconds);
}

void AnimationSystem::add(Animator& animator) {
  animator.slot_ = animators_.size();
  animators_.push_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
  // Fills the gap with the last animator, which takes over the slot: constant time, but the order
  // changes.
  Animator* last = animators_.back();
  animators_[animator.slot_] = last;
  last->slot_ = animator.slot_;
  animators_.pop_back();
}

}  // namespace kilat
