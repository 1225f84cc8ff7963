// The keyboard test character, the bat that follows it, and the slope walker.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/rigid_body.h"
#include "scenes/test/sc_kelelawar.h"
#include "scenes/test/sc_rockman.h"
#include "scenes/test/sc_slope.h"
#include "state/names.h"
#include "support/log_capture.h"

namespace {

using kilat::testing::kFrame;
using namespace kilat;

constexpr std::uint32_t kGroundMask = layer_mask({physics_layers::kGround});

class ControllersTest : public ::testing::Test {
 protected:
  ControllersTest() {
    GameObject& ground = world.create_object("ground");
    ground.set_layer(physics_layers::kGround);
    // A gentle rise (normal x about −0.08), flat from −10 to 0, a 45° rise, flat again.
    ground.add<EdgeCollider>().set_points({{-30, -1.6f}, {-10, 0}, {0, 0}, {4, 4}, {20, 4}});
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  sc_rockman& make_rockman(Vec3 at) {
    GameObject& r = world.create_object(std::string(objects::kRockman));
    r.local_position = at;
    r.add<RigidBody>().set_freeze_rotation(true);
    r.add<BoxCollider>(Vec2{0.8f, 1.2f});
    GameObject& feet = world.create_object("feet", &r);
    feet.local_position = {0, -0.6f, 0};
    auto controller = std::make_shared<AnimatorController>();
    controller->add_bool(std::string(anim::kStatSentuhTanah))
        .add_float(std::string(anim::kGravitasi), 0)
        .add_state("diri", {});
    animator = &r.add<Animator>(controller);
    auto& script = r.add<sc_rockman>();
    script.objKaki = feet;
    script.layerTanah = kGroundMask;
    return script;
  }
  void press(Key key) {
    world.input().queue_key(key, true);
    world.step(kFrame);
    world.input().queue_key(key, false);
    world.step(kFrame);
  }

  kilat::testing::LogCapture log;
  World world;
  Animator* animator = nullptr;
};

TEST_F(ControllersTest, RockmanClimbsTheAirWithRepeatedJumps) {
  make_rockman({-10, 0.6f, 0});
  frames(30);
  EXPECT_TRUE(animator->get_bool(anim::kStatSentuhTanah));
  GameObject& r = *world.find(objects::kRockman);
  float single_peak = 0;
  press(Key::Space);
  for (int i = 0; i < 90; ++i) {
    world.step(kFrame);
    single_peak = std::max(single_peak, r.position().y);
  }
  // Pressing again and again while rising, with no ground test, keeps lifting it.
  for (int i = 0; i < 6; ++i) {
    press(Key::Space);
    frames(8);
  }
  EXPECT_GT(r.position().y, single_peak + 1);
  EXPECT_FALSE(animator->get_bool(anim::kStatSentuhTanah));
  EXPECT_FLOAT_EQ(animator->get_float(anim::kGravitasi), r.get<RigidBody>()->velocity().y);
}

TEST_F(ControllersTest, RockmanWalksOnTheHorizontalAxis) {
  make_rockman({-10, 0.6f, 0});
  frames(30);
  const float x0 = world.find(objects::kRockman)->position().x;
  world.input().queue_key(Key::Right, true);
  frames(60);
  EXPECT_NEAR(world.find(objects::kRockman)->position().x - x0, 3.0f, 0.1f);
}

TEST_F(ControllersTest, BatFollowsOnlyFromCloserThanSevenAndDoesNotStop) {
  make_rockman({-10, 0.6f, 0});
  GameObject& bat = world.create_object("bat");
  bat.add<sc_kelelawar>();
  frames(30);  // the character settles on the ground
  const Vec3 target = world.find(objects::kRockman)->position();

  bat.set_position(target + Vec3{7, 0, 0});  // exactly 7: stays
  frames(5);
  EXPECT_NEAR(distance(bat.position(), target), 7.0f, 1e-4f);
  EXPECT_TRUE(log.contains("7"));

  bat.set_position(target + Vec3{0.02f, 0, 0});  // almost there: flies through, 2 units a second
  world.step(kFrame);
  EXPECT_LT(bat.position().x, target.x);
  EXPECT_NEAR(target.x - bat.position().x, 2 * kFrame - 0.02f, 1e-3f);
}

TEST_F(ControllersTest, SlopeWalkerCorrectsOnSlopesOnly) {
  GameObject& walker = world.create_object("walker");
  walker.local_position = {-20, 0.0f, 0};
  auto& body = walker.add<RigidBody>();
  body.set_freeze_rotation(true);
  walker.add<BoxCollider>(Vec2{0.8f, 0.8f});
  walker.add<sc_slope>().whatIsGround = kGroundMask;
  frames(30);
  // Resting on the gentle rise, which counts as flat: no correction, so it stays at rest.
  body.set_velocity({0, 0});
  world.step(kFrame);
  EXPECT_NEAR(body.velocity().x, 0.0f, 0.004f);

  // Over the rise the normal leans left (x below −0.1): v.x − n.x × 0.2 pushes up the slope, and
  // the height goes up a little too.
  walker.set_position({2, 3.2f, 0});
  body.set_velocity({0, 0});
  const Vec3 before = walker.position();
  world.advance(kFrame);
  const float n_x = -std::sqrt(0.5f);
  EXPECT_NEAR(body.velocity().x, -n_x * 0.2f, 0.02f);
  EXPECT_GT(walker.position().y, before.y - 0.05f);
}

}  // namespace
