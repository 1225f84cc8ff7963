#pragma once
// The bridge to Box2D (stub, to be replaced).
namespace kilat {

class World;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();
  /// One physics step: bodies follow moved objects, Box2D steps, objects follow bodies.
  void step(float step_seconds);
  /// Delivers the contact events of the last step to the scripts of both objects.
  void deliver_contacts();
 private:
  World& world_;
};

}  // namespace kilat
