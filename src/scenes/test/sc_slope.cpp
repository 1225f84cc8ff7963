/*
 * Moves an object by the horizontal axis and, on slopes, corrects its speed and height from the
 * ground normal below.
 */
#include "scenes/test/sc_slope.h"

#include <cmath>

#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "state/names.h"

using namespace kilat;

void sc_slope::frame_step() {
  const float dt = time().delta_time;
  object().translate({input().axis(layers::kHorizontal) * dt * 3, 0, 0});

  RayHit hit;
  if (!world().physics().raycast(object().position().xy(), {0, -1}, 3, whatIsGround, hit)) return;
  const Vec2 n = hit.normal;
  if (std::abs(n.x) <= 0.1f) return;
  RigidBody& body = *object().get<RigidBody>();
  Vec2 v = body.velocity();
  v.x = v.x - n.x * slopeFriction;
  body.set_velocity(v);
  const float s = (v.x - n.x) > 0 ? 1.0f : -1.0f;
  Vec3 p = object().position();
  // On a rise to the right with n.x = -0.5, v.x = 2 lifts the object by dt; v.x = -2 lowers it
  // equally.
  p.y -= n.x * std::abs(v.x) * dt * s;
  object().set_position(p);
}
