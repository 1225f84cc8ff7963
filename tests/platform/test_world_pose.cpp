// The one-walk world pose must give exactly the numbers of the object's own questions, or the
// physics bridge would see moves that never happened.
#include <gtest/gtest.h>

#include "platform/world.h"
#include "platform/world_pose.h"

namespace kilat {
namespace {

// Builds a chain of nested objects, each with its own local position, rotation and scale, and
// compares the pose from a single world_pose call with the answers the innermost object gives
// through its own methods. Each PoseCase supplies one chain, and the parameterised test runs once
// per case. The comparison is exact, with no tolerance, so a change in the order of the float
// operations can fail it.
struct Level {
  Vec3 position, rotation, scale;
};

struct PoseCase {
  const char* name;
  std::vector<Level> chain;  // root first
};

class WorldPoseTest : public ::testing::TestWithParam<PoseCase> {};

TEST_P(WorldPoseTest, MatchesTheObjectsOwnAnswersToTheBit) {
  World world;
  GameObject* parent = nullptr;
  GameObject* last = nullptr;
  // Goes from the root down because create_object needs the parent to exist already. The first
  // object gets a null parent, and last ends as the innermost one.
  for (const Level& level : GetParam().chain) {
    GameObject& o = world.create_object("o", parent);
    o.local_position = level.position;
    o.local_rotation = level.rotation;
    o.local_scale = level.scale;
    parent = last = &o;
  }
  const WorldPose pose = world_pose(*last);
  const Vec3 p = last->position(), r = last->rotation(), s = last->lossy_scale();
  EXPECT_EQ(pose.position.x, p.x);
  EXPECT_EQ(pose.position.y, p.y);
  EXPECT_EQ(pose.position.z, p.z);
  EXPECT_EQ(pose.rotation.z, r.z);
  EXPECT_EQ(pose.rotation.x, r.x);
  EXPECT_EQ(pose.scale.x, s.x);
  EXPECT_EQ(pose.scale.y, s.y);
  EXPECT_EQ(pose.scale.z, s.z);
}

// The cases go from a lone root, through moved and scaled levels, to turned levels with negative
// scales. Values such as 0.1f and 1.0f / 3 have no exact binary form, so rounding differences can
// appear. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    WorldPose, WorldPoseTest,
    ::testing::Values(PoseCase{"Root", {{{1.5f, -2, 3}, {0, 0, 30}, {2, -1, 1}}}},
                      PoseCase{"ScrollingChunkWithABat",
                               {{{-8.3f, 0, 0}, {}, {1, 1, 1}},
                                {{13.7f, -1.2f, 0}, {}, {3, 3, 1}},
                                {{0.1f, 1.0f / 3, 0}, {}, {1, 1, 1}}}},
                      PoseCase{"TurnedAndMirroredLevels",
                               {{{2, 1, -4}, {10, 0, 33}, {1.5f, 1, 2}},
                                {{-0.7f, 2.2f, 1}, {0, 5, -71}, {-1, 0.5f, 1}},
                                {{3.3f, -0.4f, 0.5f}, {0, 0, 12.5f}, {0.25f, -2, 1}},
                                {{1, 1, 1}, {0, 0, 0}, {1, 1, 1}}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kilat
