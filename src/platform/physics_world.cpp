#include "platform/physics_world.h"
namespace kilat {
PhysicsWorld::PhysicsWorld(World& world) : world_(world) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(float) {}
void PhysicsWorld::deliver_contacts() {}
}  // namespace kilat
