// The trigger search at scale and over time: crowds found pair by pair and by the sweep give the
// pairs that the geometry gives; overlaps of still layers are kept and changes are seen; bodies
// that carry only triggers still move by their velocity and answer queries.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/random.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/test_physics_support.h"

namespace kilat::testing {
namespace {

using PhysicsSearch = PhysicsTest;
using NamePair = std::pair<std::string, std::string>;

constexpr float kRadius = 0.3f;

struct CrowdCase {
  const char* name;
  int first;   // circles on the first layer
  int second;  // circles on the second layer; 0 puts the whole crowd on one layer
};

class CrowdSearch : public ::testing::TestWithParam<CrowdCase> {};

// Kinematic trigger circles scattered over a 12 x 6 field: each pair that the geometry says
// overlaps begins once on both sides, and no other pair does.
TEST_P(CrowdSearch, FindsExactlyTheOverlappingPairs) {
  const CrowdCase c = GetParam();
  PhysicsScene s;
  Random scatter(7);
  struct Placed {
    std::string name;
    Vec2 at;
    int layer;
  };
  std::vector<Placed> crowd;
  for (int i = 0; i < c.first + c.second; ++i) {
    const int layer = i < c.first ? physics_layers::kEnemy : physics_layers::kAttack;
    crowd.push_back(
        {"c" + std::to_string(i), {scatter.range_float(0, 12), scatter.range_float(0, 6)}, layer});
    GameObject& o = s.object(crowd.back().name, crowd.back().at);
    o.set_layer(layer);
    o.add<RigidBody>(RigidBody::BodyType::Kinematic);
    o.add<CircleCollider>(kRadius).set_trigger(true);
  }
  if (c.second > 0)
    for (int layer : {physics_layers::kEnemy, physics_layers::kAttack})
      s.world.physics().set_layers_collide(layer, layer, false);

  std::set<NamePair> expected;
  for (std::size_t i = 0; i < crowd.size(); ++i)
    for (std::size_t j = i + 1; j < crowd.size(); ++j) {
      if (c.second > 0 && crowd[i].layer == crowd[j].layer) continue;
      const float d = (crowd[i].at - crowd[j].at).length();
      ASSERT_GT(std::abs(d - 2 * kRadius), 1e-4f) << "a pair too close to call";
      if (d < 2 * kRadius) expected.insert({crowd[i].name, crowd[j].name});
    }
  ASSERT_FALSE(expected.empty());

  s.physics_steps(1);
  std::set<NamePair> found;
  int begins = 0;
  for (const Placed& p : crowd)
    for (const RecordedContact& e : PhysicsScene::recorder(*s.world.find(p.name)).events) {
      ASSERT_EQ(e.kind, Kind::TriggerBegin);
      ++begins;
      found.insert(
          std::minmax(p.name, e.other_name, [](const std::string& a, const std::string& b) {
            return std::stoi(a.substr(1)) < std::stoi(b.substr(1));
          }));
    }
  EXPECT_EQ(found, expected);
  EXPECT_EQ(begins, 2 * static_cast<int>(expected.size()));  // each side once
}

INSTANTIATE_TEST_SUITE_P(PhysicsSearch, CrowdSearch,
                         ::testing::Values(CrowdCase{"FewOnOneLayerPairByPair", 30, 0},
                                           CrowdCase{"ManyOnOneLayerBySweep", 160, 0},
                                           CrowdCase{"FewAgainstManyPairByPair", 8, 120},
                                           CrowdCase{"ManyAgainstFewPairByPair", 120, 8},
                                           CrowdCase{"ManyAgainstManyBySweep", 90, 110}),
                         [](const auto& info) { return std::string(info.param.name); });

// A still pair keeps reporting; a collider that changes its shape or leaves without moving its
// body is seen at the next step, although its layers moved nothing else.
TEST_F(PhysicsSearch, StillLayersKeepOverlapsUntilSomethingChanges) {
  GameObject& zone = object("zone", {0, 0});
  zone.add<BoxCollider>(Vec2{2, 2}).set_trigger(true);
  GameObject& bat = object("bat", {0.8f, 0});
  bat.add<RigidBody>(RigidBody::BodyType::Kinematic);
  auto& wing = bat.add<CircleCollider>(0.5f);
  wing.set_trigger(true);
  physics_steps(4);
  EXPECT_EQ(recorder(bat).count(Kind::TriggerBegin), 1);
  EXPECT_EQ(recorder(bat).count(Kind::TriggerContinue), 3);

  wing.set_offset({1.0f, 0});  // its body stays; the circle now lies clear of the zone
  physics_steps(1);
  EXPECT_EQ(recorder(bat).count(Kind::TriggerEnd), 1);
  wing.set_offset({});
  physics_steps(1);
  EXPECT_EQ(recorder(bat).count(Kind::TriggerBegin), 2);

  wing.set_enabled(false);
  physics_steps(1);
  EXPECT_EQ(recorder(zone).count(Kind::TriggerEnd), 2);
  physics_steps(2);
  EXPECT_EQ(recorder(zone).count(Kind::TriggerBegin), 2);  // nothing new while it is off
}

struct CarrierCase {
  const char* name;
  bool with_solid;  // a solid collider beside the trigger puts the body into Box2D's world
};

class TriggerCarrier : public ::testing::TestWithParam<CarrierCase> {};

// Bodies with only triggers are kept out of Box2D's own simulation; they must still move by
// their velocity exactly like one that Box2D moves, and be found where they are.
TEST_P(TriggerCarrier, KinematicBodyMovesByItsVelocityAndAnswersQueries) {
  PhysicsScene s;
  GameObject& ball = s.world.create_object("ball");
  ball.set_layer(physics_layers::kEnemy);
  auto& body = ball.add<RigidBody>(RigidBody::BodyType::Kinematic);
  ball.add<CircleCollider>(0.4f).set_trigger(true);
  if (GetParam().with_solid) ball.add<BoxCollider>(Vec2{0.1f, 0.1f}, Vec2{0, -2});
  body.set_velocity({2, 0});
  s.physics_steps(10);
  EXPECT_NEAR(ball.position().x, 0.4f, 1e-4f);
  EXPECT_EQ(body.velocity().x, 2);

  const std::uint32_t enemies = layer_mask({physics_layers::kEnemy});
  EXPECT_EQ(s.world.physics().overlap_circle({0.6f, 0}, 0.3f, enemies), ball.get<Collider>());
  EXPECT_EQ(s.world.physics().overlap_circle({-0.3f, 0}, 0.2f, enemies), nullptr);
  RayHit hit;
  ASSERT_TRUE(s.world.physics().raycast({0.4f, 3}, {0, -1}, 10, enemies, hit));
  EXPECT_EQ(hit.collider, ball.get<Collider>());
  EXPECT_NEAR(hit.point.y, 0.4f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
  EXPECT_FALSE(s.world.physics().raycast({0.4f, 3}, {0, -1}, 10,
                                         layer_mask({physics_layers::kGround}), hit));
}

INSTANTIATE_TEST_SUITE_P(PhysicsSearch, TriggerCarrier,
                         ::testing::Values(CarrierCase{"OnlyATrigger", false},
                                           CarrierCase{"TriggerAndSolid", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kilat::testing
