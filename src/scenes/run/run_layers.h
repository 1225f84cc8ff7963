#pragma once
// Which physics layers meet in the run. Only pairs that some script answers are kept: soul
// pickups meet only the hero, enemies meet the hero, its attacks and unplaced objects, attacks
// also meet the ground; pickups, enemies and attacks never meet their own kind.
#include "platform/physics/physics_layers.h"

namespace kilat {
class World;
}

namespace kit {

/// The run's matrix of layers that meet.
kilat::CollisionMatrix run_collision_matrix();
/// Gives the world the run's matrix.
void set_run_layers(kilat::World& world);

}  // namespace kit
