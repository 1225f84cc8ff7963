/*
 * Builds the run's collision matrix by switching off pairs of layers in a fresh one, then hands it
 * to the physics world.
 */
#include "scenes/run/run_layers.h"

#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

using namespace kilat;

namespace kit {

CollisionMatrix run_collision_matrix() {
  using namespace physics_layers;
  CollisionMatrix m;
  // The loop also reaches kPickup itself, so pickups ignore each other and keep only the hero.
  for (int layer = 0; layer < kCount; ++layer)
    if (layer != kHero) m.set_layers_collide(kPickup, layer, false);
  for (int layer : {kEnemy, kGround}) m.set_layers_collide(kEnemy, layer, false);
  for (int layer : {kAttack, kHero}) m.set_layers_collide(kAttack, layer, false);
  m.set_layers_collide(kGround, kGround, false);
  // The hero's colliders share one body, which never meets itself.
  m.set_layers_collide(kHero, kHero, false);
  return m;
}

void set_run_layers(World& world) {
  world.physics().set_collision_matrix(run_collision_matrix());
}

}  // namespace kit
