// The one-walk world pose must give exactly the numbers of the transform rules (each level turned
// and scaled by the one above), remembered or not, or the physics bridge would see moves that
// never happened.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/core/world_pose.h"
#include "support/object_chain.h"

namespace kilat {
namespace {

using Level = testing::ChainLevel;

// One input for the two parameterized tests below. The name becomes part of the test's own name
// through the lambda that closes the suite, so it must be unique and free of spaces and
// punctuation.
struct PoseCase {
  const char* name;
  std::vector<Level> chain;  // root first
};

// The rules written out level by level, root first.
WorldPose by_the_rules(const std::vector<Level>& chain) {
  // The root's local values are its world values. A chain needs at least one level, since the
  // first is read unchecked.
  WorldPose pose{chain[0].position, chain[0].rotation, chain[0].scale};
  for (std::size_t i = 1; i < chain.size(); ++i) {
    const Level& l = chain[i];
    // The pose still holds the parent's values here. The offset is scaled first and turned second:
    // in TurnedMirroredActorWithASprite (0.3, 0.7) times (-1.5, 2) gives (-0.45, 1.4), which is
    // then turned by -47. With unequal scales the other order would land elsewhere.
    const Vec2 t =
        rotate({l.position.x * pose.scale.x, l.position.y * pose.scale.y}, pose.rotation.z);
    pose.position = {pose.position.x + t.x, pose.position.y + t.y,
                     pose.position.z + l.position.z * pose.scale.z};
    // Changed only after the position, which needs the parent's turn and scale. Angles add and
    // scales multiply per axis: that sprite ends at -47 + 19 = -28 and (-3, -1, 3).
    pose.rotation = pose.rotation + l.rotation;
    pose.scale = {pose.scale.x * l.scale.x, pose.scale.y * l.scale.y, pose.scale.z * l.scale.z};
  }
  return pose;
}

// Plain equality with no tolerance, so a sum rounded in another order fails.
void expect_same(const WorldPose& got, const WorldPose& want) {
  EXPECT_EQ(got.position.x, want.position.x);
  EXPECT_EQ(got.position.y, want.position.y);
  EXPECT_EQ(got.position.z, want.position.z);
  EXPECT_EQ(got.rotation.z, want.rotation.z);
  EXPECT_EQ(got.rotation.x, want.rotation.x);
  EXPECT_EQ(got.scale.x, want.scale.x);
  EXPECT_EQ(got.scale.y, want.scale.y);
  EXPECT_EQ(got.scale.z, want.scale.z);
}

class WorldPoseTest : public ::testing::TestWithParam<PoseCase> {
 protected:
  // Returns the deepest object of the chain. It belongs to the caller's world and must not be used
  // after that world is gone.
  GameObject& build(World& world) { return testing::build_chain(world, GetParam().chain); }
};

TEST_P(WorldPoseTest, FollowsTheRulesToTheBit) {
  World world;
  const GameObject& last = build(world);
  const WorldPose want = by_the_rules(GetParam().chain);
  // No PoseMemo exists in this test, so this is the pose worked out afresh.
  expect_same(world_pose(last), want);
  expect_same({last.position(), last.rotation(), last.lossy_scale()}, want);
  // A third route to the same point, through the parent's transform. A root has no parent, and its
  // local position already is its world position.
  const Vec3 p = last.parent() != nullptr ? last.parent()->transform_point(last.local_position)
                                          : last.local_position;
  EXPECT_EQ(p.x, want.position.x);
  EXPECT_EQ(p.y, want.position.y);
}

TEST_P(WorldPoseTest, RememberedPosesMatchAndForgetMoves) {
  World world;
  GameObject& last = build(world);
  GameObject* root = &last;
  while (root->parent() != nullptr) root = root->parent();
  // Lives to the end of the test. The calls to world_pose do not name it, yet they are expected to
  // use it.
  PoseMemo memo(world);
  expect_same(world_pose(last), by_the_rules(GetParam().chain));
  expect_same(world_pose(last), by_the_rules(GetParam().chain));  // now from the memo
  expect_same(memo.of(last), by_the_rules(GetParam().chain));
  // The root moves, not the object asked about, so a remembered pose further down goes stale. The
  // memo must forget before the next read.
  root->local_position.x += 5;
  memo.forget();
  std::vector<Level> moved = GetParam().chain;
  moved[0].position.x += 5;
  expect_same(world_pose(last), by_the_rules(moved));
}

// Each level is position, rotation, scale, and an empty rotation means no turn. In
// PlainLevelsSummedFromTheRoot, floats just above 1 lie about 1.2e-7 apart: adding 4e-8 is under
// half a step and is lost, while 8e-8 added at once would round up a step.
INSTANTIATE_TEST_SUITE_P(
    WorldPose, WorldPoseTest,
    ::testing::Values(PoseCase{"Root", {{{1.5f, -2, 3}, {0, 0, 30}, {2, -1, 1}}}},
                      PoseCase{"TurnedMirroredActorWithASprite",
                               {{{4.25f, -1, 2}, {0, 0, -47}, {-1.5f, 2, 1}},
                                {{0.3f, 0.7f, -1}, {0, 0, 19}, {2, -0.5f, 3}}}},
                      PoseCase{"ScrollingChunkWithABat",
                               {{{-8.3f, 0, 0}, {}, {1, 1, 1}},
                                {{13.7f, -1.2f, 0}, {}, {3, 3, 1}},
                                {{0.1f, 1.0f / 3, 0}, {}, {1, 1, 1}}}},
                      PoseCase{"TurnedAndMirroredLevels",
                               {{{2, 1, -4}, {10, 0, 33}, {1.5f, 1, 2}},
                                {{-0.7f, 2.2f, 1}, {0, 5, -71}, {-1, 0.5f, 1}},
                                {{3.3f, -0.4f, 0.5f}, {0, 0, 12.5f}, {0.25f, -2, 1}},
                                {{1, 1, 1}, {0, 0, 0}, {1, 1, 1}}}},
                      // Plain levels (no turn, unit scale) are summed, from the root down: 1 plus
                      // 4e-8 stays 1 twice over, while 4e-8 plus 4e-8 first would tip it.
                      PoseCase{"PlainLevelsSummedFromTheRoot",
                               {{{1, -1, 0}, {}, {1, 1, 1}},
                                {{4e-8f, 4e-8f, 0}, {}, {1, 1, 1}},
                                {{4e-8f, 4e-8f, 0}, {}, {1, 1, 1}},
                                {{0.5f, 0.25f, 0.5f}, {}, {2, 1, 1}}}},
                      PoseCase{"PlainLevelsBelowATurnedRoot",
                               {{{2, 3, 0}, {0, 0, 90}, {1, 1, 1}},
                                {{1.5f, 0.25f, 0}, {}, {1, 1, 1}},
                                {{0.75f, -2, 0}, {}, {1, 1, 1}}}},
                      PoseCase{"ANegativeZeroTurn",
                               {{{0.1f, 0.2f, 0}, {0, 0, -0.0f}, {1, 1, 1}},
                                {{0.3f, 0.4f, 0}, {}, {1, 1, 1}}}},
                      PoseCase{"TenPlainLevels",
                               {{{0.1f, 0, 0}, {}, {1, 1, 1}},
                                {{0.2f, 0, 0}, {}, {1, 1, 1}},
                                {{0.3f, 0, 0}, {}, {1, 1, 1}},
                                {{0.4f, 0, 0}, {}, {1, 1, 1}},
                                {{0.5f, 0, 0}, {}, {1, 1, 1}},
                                {{0.6f, 0, 0}, {}, {1, 1, 1}},
                                {{0.7f, 0, 0}, {}, {1, 1, 1}},
                                {{0.8f, 0, 0}, {}, {1, 1, 1}},
                                {{0.9f, 1e-8f, 0}, {}, {1, 1, 1}},
                                {{1e-8f, 1e-8f, 0}, {}, {1, 1, 1}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Activity is remembered per object until some active flag or parent changes; every kind of
// change must show at once, deep in the tree too.
TEST(ActivityTest, FollowsFlagsAndParentsAtOnce) {
  World world;
  GameObject& top = world.create_object("top");
  GameObject& middle = world.create_object("middle", &top);
  GameObject& leaf = world.create_object("leaf", &middle);
  GameObject& elsewhere = world.create_object("elsewhere");
  // Asking before each change matters: it gives the world an answer to remember, which the change
  // must then undo.
  EXPECT_TRUE(leaf.active());
  top.set_active(false);
  EXPECT_FALSE(leaf.active());
  // The leaf's own flag was never cleared, so leaving the inactive top is enough to make it
  // active.
  leaf.set_parent(&elsewhere);
  EXPECT_TRUE(leaf.active());
  elsewhere.set_active(false);
  EXPECT_FALSE(leaf.active());
  leaf.set_parent(nullptr);
  EXPECT_TRUE(leaf.active());
  // The top is still switched off from before, two levels up.
  leaf.set_parent(&middle);
  EXPECT_FALSE(leaf.active());
  top.set_active(true);
  EXPECT_TRUE(leaf.active());
  // A new object at the bottom has no earlier answer and must take its state from the whole chain
  // above.
  EXPECT_TRUE(world.create_object("late", &leaf).active());
  // Switching off reaches downwards only, so the top stays active.
  middle.set_active(false);
  EXPECT_FALSE(leaf.active());
  EXPECT_TRUE(top.active());
}

}  // namespace
}  // namespace kilat
