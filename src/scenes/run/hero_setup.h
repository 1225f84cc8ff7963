#pragma once
// The hero of the run: its object with body, colliders, feet point, animation, sounds, the
// charge effects, and the slash effect "slash".
#include "platform/core/world.h"

namespace kit {

/// Builds "hero" (and "slash") at `at`; returns the hero's object.
kilat::GameObject& build_hero(kilat::World& world, kilat::Vec3 at);

}  // namespace kit
