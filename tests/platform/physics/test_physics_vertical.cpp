// Vertical-only bodies: held on their line by the solver against ground that slides under them,
// free to rise and fall, and moved across only with their object.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/rigid_body.h"

namespace {

using namespace kilat;

struct SlopeRig {
  World world;
  GameObject& ground = world.create_object("ground");
  GameObject& rider = world.create_object("rider");
  RigidBody* body = nullptr;

  explicit SlopeRig(bool vertical) {
    // Walls at both ends and a slope of 1 in 2 up to a shelf, as the run's ground has them.
    ground.add<EdgeCollider>(
        std::vector<Vec2>{{-10, -7}, {-10, 0}, {2, 0}, {6, 2}, {30, 2}, {30, -7}});
    rider.local_position = {0, 0.5f, 0};
    body = &rider.add<RigidBody>();
    body->set_freeze_rotation(true);
    body->set_vertical_only(vertical);
    rider.add<CircleCollider>(0.3f, Vec2{0, 0.3f});
  }
  /// Slides the ground left at 3 units a second, frame by frame, and returns the rider's x.
  float slide(int frames) {
    for (int i = 0; i < frames; ++i) {
      ground.translate({-3.0f / 60, 0, 0});
      world.step(1.0f / 60);
    }
    return rider.position().x;
  }
};

TEST(PhysicsVertical, SlopeSlidingUnderLiftsTheBodyWithoutCarryingIt) {
  SlopeRig held(true);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(held.slide(30), 0, 1e-3f) << "after " << (i + 1) * 30 << " frames";
  }
  EXPECT_NEAR(held.rider.position().y, 2, 0.02f) << "carried up onto the shelf";

  SlopeRig free(false);
  EXPECT_LT(free.slide(180), -1) << "a free body is pushed back down the slope";
}

TEST(PhysicsVertical, MovingTheObjectMovesTheLineAndFreeingItLetsGo) {
  SlopeRig rig(true);
  rig.slide(10);
  Vec3 p = rig.rider.position();
  p.x = 5;
  rig.rider.set_position(p);
  EXPECT_NEAR(rig.slide(20), 5, 1e-3f) << "held on the new line";
  rig.body->set_vertical_only(false);
  rig.body->set_velocity({2, 0});
  EXPECT_GT(rig.slide(10), 5.2f);
}

}  // namespace
