// The player's view of the ground, read from the chunks' ground pieces: holes with their
// edges, seams between chunks that are no holes, ground too low to land on, and chunks that
// scroll on or are replaced after the view first read them.
#include <gtest/gtest.h>

#include <vector>

#include "autoplay/ground_view.h"
#include "platform/core/world.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/physics_layers.h"

namespace {

using namespace kilat;

class GroundViewTest : public ::testing::Test {
 protected:
  /// A chunk at x whose pieces each run up a wall, along `surface` (chunk space) and down.
  GameObject& chunk(float x, const std::vector<std::vector<Vec2>>& pieces) {
    GameObject& root = world.create_object("chunk", &level);
    root.local_position = {x, 0, 0};
    for (const std::vector<Vec2>& surface : pieces) {
      GameObject& piece = world.create_object("ground", &root);
      piece.set_layer(physics_layers::kGround);
      piece.local_position = {surface.front().x, 0, 0};
      std::vector<Vec2> points{{0, -6}};
      for (Vec2 p : surface) points.push_back({p.x - surface.front().x, p.y});
      points.push_back({surface.back().x - surface.front().x, -6});
      piece.add<EdgeCollider>(std::move(points));
    }
    // A bat among the pieces is no ground.
    world.create_object("bat", &root).local_position = {3, -1, 0};
    return root;
  }

  World world;
  GameObject& level = world.create_object("level");
  autoplay::GroundView view;
};

TEST_F(GroundViewTest, HolesHaveTheirEdgesAndSeamsAreNoHoles) {
  // A hole from 7 to 10 in the first chunk, whose ground stops a sliver short of the next
  // chunk's at 25, a step down at 20 on the second, and a valley too deep to land in.
  chunk(0, {{{0, 0}, {7, 0}}, {{10, 0}, {24.9999f, 0}}});
  chunk(25, {{{0, 0}, {20, 2}}, {{20, 0}, {30, 0}, {32, -3}, {34, -3}, {36, 0}, {40, 0}}});
  view.look(&level, -1, 70);

  struct Case {
    const char* name;
    float x, range;
    bool hole;
    float starts, ends;
  };
  const Case cases[] = {
      {"the hole ahead", 5, 10, true, 2, 5},
      {"over the hole", 8, 10, true, 0, 2},
      {"across the seam and the step", 11, 40, false, 0, 0},
      {"the valley, below the floor", 49, 12, true, 6.0f + 2.0f / 3, 11.0f + 1.0f / 3},
      {"the end of the ground", 62, 10, true, 3, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<autoplay::Hole> hole = view.hole_ahead(c.x, -1, c.range);
    ASSERT_EQ(hole.has_value(), c.hole);
    if (!c.hole) continue;
    EXPECT_NEAR(hole->starts, c.starts, 1e-3f);
    EXPECT_NEAR(hole->ends, c.ends, 1e-3f);
  }
  EXPECT_FALSE(view.top(8).has_value());
  EXPECT_NEAR(*view.top(35), 1, 1e-3f) << "halfway up the slope";
  EXPECT_NEAR(*view.top(45), 2, 1e-3f) << "the higher of two pieces at a step";
  EXPECT_NEAR(*view.top(56), -1.5f, 1e-3f) << "down into the valley";
}

TEST_F(GroundViewTest, FollowsChunksThatScrollOrAreReplaced) {
  GameObject& first = chunk(0, {{{0, 0}, {7, 0}}, {{10, 1}, {25, 1}}});
  view.look(&level, 0, 20);
  EXPECT_NEAR(view.hole_ahead(0, -1, 10)->starts, 7, 1e-3f);

  first.local_position.x = -4;  // scrolled since
  view.look(&level, 0, 20);
  EXPECT_NEAR(view.hole_ahead(0, -1, 10)->starts, 3, 1e-3f);
  EXPECT_NEAR(*view.top(8), 1, 1e-3f);

  // The chunk goes and another shape comes where it was.
  world.destroy(first);
  world.step(1.0f / 60);
  chunk(-4, {{{0, 3}, {25, 3}}});
  view.look(&level, 0, 20);
  EXPECT_FALSE(view.hole_ahead(0, -1, 10).has_value());
  EXPECT_NEAR(*view.top(5), 3, 1e-3f);
}

}  // namespace
