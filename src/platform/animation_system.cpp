#include "platform/animation_system.h"
namespace kilat {
AnimationSystem::AnimationSystem(World& world) : world_(world) {}
AnimationSystem::~AnimationSystem() = default;
void AnimationSystem::advance(float) {}
}  // namespace kilat
