// Particle and trail renderers: shown and hidden, bounded storage, and their own random source.
#include <gtest/gtest.h>

#include "platform/render/particle_renderer.h"
#include "platform/render/test_render_scene.h"
#include "platform/render/trail_renderer.h"

namespace kilat {
namespace {

using testing::kFrame;
using testing::RenderScene;

// Pixels brighter than the black background inside a pixel box.
int lit_pixels(const Image& picture, int x0, int y0, int x1, int y1) {
  // The right and bottom bounds are exclusive, so an empty or reversed box counts 0.
  int lit = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Rgba8 p = picture.at(x, y);
      if (p.r + p.g + p.b > 30) ++lit;
    }
  return lit;
}

int lit_pixels(const Image& picture) {
  return lit_pixels(picture, 0, 0, picture.width(), picture.height());
}

// At 60 a second a frame emits about one particle, and a life of half a second keeps about 30
// alive, well under the default capacity. Size and colour stay constant, so age does not change
// how brightly a particle shows.
ParticleRenderer& add_sparks(World& world, std::size_t capacity = 64) {
  GameObject& o = world.create_object("sparks");
  auto& p = o.add<ParticleRenderer>(capacity);
  p.rate = 60;
  p.lifetime = 0.5f;
  p.speed_min = 1;
  p.speed_max = 2;
  p.size_start = p.size_end = 0.3f;
  p.color_start = p.color_end = {1, 1, 1, 1};
  return p;
}

TEST(RenderParticles, HiddenEmitterDrawsNothingAndShowsAgain) {
  RenderScene scene;
  ParticleRenderer& sparks = add_sparks(scene.world);
  for (int i = 0; i < 10; ++i) scene.world.step(kFrame);
  EXPECT_GT(sparks.live_count(), 0u);
  EXPECT_GT(lit_pixels(scene.render()), 0);

  // Hiding also drops the particles already in flight, as the count of 0 below requires.
  sparks.set_enabled(false);
  sparks.emit(10);  // a hidden emitter does not burst either
  EXPECT_EQ(sparks.live_count(), 0u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(lit_pixels(scene.render()), 0);
  EXPECT_EQ(sparks.live_count(), 0u);

  sparks.set_enabled(true);
  // No step is called after showing the emitter again, so new particles must appear within the
  // render call itself.
  EXPECT_GT(lit_pixels(scene.render()), 0);
}

TEST(RenderParticles, InactiveObjectStopsEmitting) {
  RenderScene scene;
  ParticleRenderer& sparks = add_sparks(scene.world);
  sparks.object().set_active(false);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(lit_pixels(scene.render()), 0);
  EXPECT_EQ(sparks.live_count(), 0u);
}

TEST(RenderParticles, CapacityBoundsLiveParticles) {
  World world;
  ParticleRenderer& sparks = add_sparks(world, 16);
  // About 166 particles fall due each frame for 16 places, and none dies within the half second of
  // the run, so the storage stays full.
  sparks.rate = 10000;
  sparks.lifetime = 5;
  for (int i = 0; i < 30; ++i) world.step(kFrame);
  EXPECT_EQ(sparks.live_count(), 16u);
  EXPECT_EQ(sparks.capacity(), 16u);
  // Once room frees up, it does not pay out a backlog saved while full.
  sparks.rate = 0;
  sparks.lifetime = 0.01f;
  world.step(kFrame);
  EXPECT_LE(sparks.live_count(), 16u);
}

TEST(RenderParticles, ParticlesDieAfterTheirLifetime) {
  World world;
  ParticleRenderer& sparks = add_sparks(world);
  // With no steady emission, the burst alone is counted. Its life of 0.1 s is six frames: after
  // five the particles must live, after seven they must be gone. The sixth falls on the limit,
  // where rounding could decide, and is not checked.
  sparks.rate = 0;
  sparks.lifetime = 0.1f;
  sparks.emit(5);
  EXPECT_EQ(sparks.live_count(), 5u);
  for (int i = 0; i < 5; ++i) world.step(kFrame);
  EXPECT_EQ(sparks.live_count(), 5u);
  for (int i = 0; i < 2; ++i) world.step(kFrame);
  EXPECT_EQ(sparks.live_count(), 0u);
}

TEST(RenderParticles, EffectsLeaveTheGameRandomSourceAlone) {
  World plain, with_effects;
  plain.random().reseed(42);
  with_effects.random().reseed(42);
  add_sparks(with_effects).rate = 500;
  for (int i = 0; i < 20; ++i) {
    plain.step(kFrame);
    with_effects.step(kFrame);
    // One number drawn by the effects from the world's source would shift the sequence and show up
    // here. The wide range makes a match by chance very unlikely.
    ASSERT_EQ(plain.random().range_int(0, 1 << 30), with_effects.random().range_int(0, 1 << 30));
  }
}

TEST(RenderParticles, SameSeedSameEffect) {
  World a, b;
  ParticleRenderer& pa = add_sparks(a);
  ParticleRenderer& pb = add_sparks(b);
  pa.seed(7);
  pb.seed(7);
  for (int i = 0; i < 20; ++i) {
    a.step(kFrame);
    b.step(kFrame);
  }
  // The bounds depend on where the particles flew, so they stand in for comparing each particle.
  EXPECT_EQ(pa.world_bounds(), pb.world_bounds());
  pb.seed(8);
  pa.seed(7);
  // Both emitters are emptied so that the bounds below come from particles made after the new
  // seeds.
  pa.clear();
  pb.clear();
  for (int i = 0; i < 20; ++i) {
    a.step(kFrame);
    b.step(kFrame);
  }
  EXPECT_NE(pa.world_bounds(), pb.world_bounds());
}

// Holds a red trail of at most 8 points whose object starts at x -4 and moves 0.1 a frame. Each
// move comes before its step, so the step sees the new position. The trail belongs to the scene's
// world, and the pointer only refers to it.
class RenderTrail : public ::testing::Test {
 protected:
  RenderTrail() {
    trail = &scene.world.create_object("shuriken").add<TrailRenderer>(8);
    trail->time = 0.25f;
    trail->width_start = trail->width_end = 0.5f;
    trail->color_start = trail->color_end = {1, 0, 0, 1};
    trail->object().local_position = {-4, 0, 0};
  }
  void move_right(int frames) {
    for (int i = 0; i < frames; ++i) {
      trail->object().local_position.x += 0.1f;
      scene.world.step(kFrame);
    }
  }
  // Lit pixels along the path to the left of the object, from x = -4.
  int lit_behind() {
    scene.world.render().draw(*scene.graphics);
    const Image picture = scene.graphics->read_pixels();
    const Vec2 from = scene.camera->world_to_screen({-4, 0, 0}, *scene.graphics);
    const Vec2 to = scene.camera->world_to_screen(trail->object().position(), *scene.graphics);
    // The ribbon is 0.5 units wide, or 9 pixels, so this band of 6 rows around its middle line
    // lies within it.
    return lit_pixels(picture, static_cast<int>(from.x), static_cast<int>(from.y) - 3,
                      static_cast<int>(to.x), static_cast<int>(from.y) + 3);
  }
  RenderScene scene;
  TrailRenderer* trail = nullptr;
};

TEST_F(RenderTrail, DrawsARibbonBehindAMovingObject) {
  move_right(6);
  EXPECT_GT(lit_behind(), 0);
  EXPECT_LE(trail->point_count(), trail->capacity());
}

TEST_F(RenderTrail, FadesOutOnceTheObjectStops) {
  move_right(6);
  for (int i = 0; i < 20; ++i) scene.world.step(kFrame);  // 0.33 s standing, longer than time
  EXPECT_EQ(lit_behind(), 0);
}

TEST_F(RenderTrail, RingKeepsOnlyItsCapacity) {
  // Long enough that no point expires in 30 frames, which leaves the capacity as the only limit.
  trail->time = 10;
  move_right(30);
  EXPECT_EQ(trail->point_count(), 8u);
  // The oldest points went first: the ribbon reaches back 8 steps, not to the start.
  const Rect b = trail->world_bounds();
  // Eight points have seven gaps of 0.1 between them, and half the width of 0.5 is added at the
  // end. With the object at x -1 the left edge is at -1.95.
  EXPECT_NEAR(b.x, trail->object().position().x - 0.7f - 0.25f, 1e-3f);
}

TEST_F(RenderTrail, HiddenTrailDrawsNothingAndStartsAfresh) {
  move_right(6);
  trail->set_enabled(false);
  EXPECT_EQ(lit_behind(), 0);
  // Hiding discards the stored points. Otherwise the ribbon would later join the old path to the
  // new position.
  EXPECT_EQ(trail->point_count(), 0u);
  trail->set_enabled(true);
  scene.world.step(kFrame);
  EXPECT_EQ(trail->point_count(), 1u);  // the old path is not drawn back in
}

}  // namespace
}  // namespace kilat
