#pragma once
// The rise that takes a body out of the solid shapes it has sunk into, for bodies that move
// only up and down: found by casting its shapes down from `reach` above its place.
class b2Body;
class b2ContactFilter;
class b2World;

namespace kilat {

/// How far `body` must rise so that none of its solid shapes sinks into a solid shape of a
/// static or kinematic body that the filter lets it meet; 0 when it has not sunk in, or when
/// some shape is still inside at `reach` above (deeper than that, it is left to the solver).
float lift_out_of(b2World& world, b2Body& body, b2ContactFilter& filter, float reach);

}  // namespace kilat
