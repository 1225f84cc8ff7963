/*
 * Keeps a reference to its world, which must outlive it; advancing does nothing.
 */
#include "platform/tween_system.h"
namespace kilat {
TweenSystem::TweenSystem(World& world) : world_(world) {}
TweenSystem::~TweenSystem() = default;
void TweenSystem::advance(float) {}
}  // namespace kilat
