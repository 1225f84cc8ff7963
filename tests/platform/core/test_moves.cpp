// The moves that find the parent's pose once (translate_world, translate, move_toward) must land
// on exactly the numbers of their long forms through position() and set_position(): the bats,
// souls and backdrops move by them every frame, and the golden replay holds them to the bit.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.h"
#include "platform/core/world_pose.h"
#include "support/object_chain.h"

namespace kilat {
namespace {

using Level = testing::ChainLevel;

struct MoveCase {
  const char* name;
  std::vector<Level> chain;  // root first; the last one moves
};

void expect_same(Vec3 got, Vec3 want) {
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.z, want.z);
}

class MovesTest : public ::testing::TestWithParam<MoveCase> {
 protected:
  // Two copies of the chain: one moved by the short form, one by the long.
  GameObject& build() { return testing::build_chain(world_, GetParam().chain); }

  World world_;
};

TEST_P(MovesTest, TranslateWorldIsSetPositionOfPositionPlusDelta) {
  GameObject& quick = build();
  GameObject& slow = build();
  for (Vec3 delta : {Vec3{0.25f, -0.5f, 0}, Vec3{-3, 7, 1}, Vec3{0.0001f, 0, 0}}) {
    quick.translate_world(delta);
    slow.set_position(slow.position() + delta);
    expect_same(quick.local_position, slow.local_position);
  }
}

TEST_P(MovesTest, TranslateGoesAlongTheObjectsOwnAxes) {
  GameObject& quick = build();
  GameObject& slow = build();
  for (Vec3 delta : {Vec3{-1.0f / 60, 0, 0}, Vec3{2, 3, 0.5f}}) {
    quick.translate(delta);
    const Vec2 along = turned(delta.xy(), slow.rotation().z);
    slow.set_position(slow.position() + Vec3{along.x, along.y, delta.z});
    expect_same(quick.local_position, slow.local_position);
  }
}

TEST_P(MovesTest, MoveTowardStepsAlongTheLineAndAnswersTheNewPosition) {
  GameObject& quick = build();
  GameObject& slow = build();
  // Far, near (overshooting), and already there (no direction: no move).
  for (Vec3 target : {Vec3{40, -12, 0}, Vec3{0.01f, 0.02f, 0}, Vec3{}}) {
    const Vec3 at = quick.move_toward(target, 0.1f);
    slow.translate_world((target - slow.position()).normalized() * 0.1f);
    expect_same(quick.local_position, slow.local_position);
    expect_same(at, quick.position());
  }
  quick.set_position({});
  slow.set_position({});
  expect_same(quick.move_toward({}, 0.1f), quick.position());
}

INSTANTIATE_TEST_SUITE_P(
    Chains, MovesTest,
    ::testing::Values(
        MoveCase{"Root", {{{1, 2, 0}, {0, 0, 30}, {1, 1, 1}}}},
        MoveCase{"UnderAPlainParent", {{{5, 0, 0}, {}, {1, 1, 1}}, {{2, 1, 0}, {}, {3, 3, 1}}}},
        MoveCase{"UnderATurnedScaledParent",
                 {{{5, -1, 0}, {0, 0, 90}, {2, 0.5f, 1}}, {{2, 1, 0}, {0, 0, 15}, {-3, 3, 1}}}},
        MoveCase{"ThreeDeep",
                 {{{-4, 2, 1}, {0, 0, -40}, {1.5f, 1.5f, 1}},
                  {{3, 0, 0}, {0, 0, 10}, {1, -1, 2}},
                  {{0.5f, 0.5f, 0}, {}, {1, 1, 1}}}},
        MoveCase{"UnderAPlainChunkOfAPlainLevel",
                 {{{1, -1, 0}, {}, {1, 1, 1}},
                  {{4e-8f, 4e-8f, 0}, {}, {1, 1, 1}},
                  {{4e-8f, 4e-8f, 0}, {}, {1, 1, 1}},
                  {{0.5f, 2, 0.5f}, {}, {-3, 3, 1}}}},
        MoveCase{"UnderAFlattenedParent",
                 {{{0, 0, 0}, {}, {0, 1, 1}}, {{1, 1, 0}, {}, {1, 1, 1}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Against the long forms alone a shared fault would pass: the world position must move by the
// world delta, whatever the parent's turn and scale.
TEST(Moves, TranslateWorldMovesTheWorldPositionByTheDelta) {
  World world;
  GameObject& parent = world.create_object("parent");
  parent.local_rotation = {0, 0, 90};
  parent.local_scale = {2, 0.5f, 1};
  GameObject& child = world.create_object("child", &parent);
  child.local_position = {1, 1, 0};
  const Vec3 before = child.position();
  child.translate_world({1, 0, 0});
  EXPECT_NEAR(child.position().x, before.x + 1, 1e-5f);
  EXPECT_NEAR(child.position().y, before.y, 1e-5f);
  const Vec3 at = child.move_toward(before + Vec3{1, 4, 0}, 0.5f);
  EXPECT_NEAR(distance(at, before + Vec3{1, 0, 0}), 0.5f, 1e-5f);
  EXPECT_NEAR(at.x, before.x + 1, 1e-5f);
}

}  // namespace
}  // namespace kilat
