// "Stops being visible to any camera": fired once when a seen renderer leaves every view or is
// hidden; never for one that was never seen. Runs headless, inside world.step.
#include <gtest/gtest.h>

#include "platform/core/script.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using testing::kFrame;

class InvisibleCounter : public Script {
 public:
  void became_invisible() override { ++count; }
  int count = 0;
};

struct Scene {
  Scene() { main_camera = &add_camera("camera", 0); }

  // Sees x from -8.9 to 8.9 around `x`, y from -5 to 5.
  Camera& add_camera(const std::string& name, float x) {
    GameObject& o = world.create_object(name);
    o.local_position = {x, 0, -10};
    return o.add<Camera>();
  }

  // A one-unit sprite with a counter; `picture` false leaves the sprite without an image.
  InvisibleCounter& add_watched(float x, bool picture = true) {
    GameObject& o = world.create_object("watched");
    o.local_position = {x, 0, 0};
    renderer = &o.add<SpriteRenderer>();
    if (picture) renderer->sprite.image = std::make_shared<Image>(16, 16);
    return o.add<InvisibleCounter>();
  }

  void move_to(float x, int frames = 1) {
    renderer->object().local_position.x = x;
    for (int i = 0; i < frames; ++i) world.step(kFrame);
  }

  testing::LogCapture log;
  World world;
  Camera* main_camera = nullptr;
  SpriteRenderer* renderer = nullptr;
};

class Visibility : public ::testing::Test, protected Scene {};

TEST_F(Visibility, FiresOnceWhenASeenSpriteLeavesTheView) {
  InvisibleCounter& watched = add_watched(0);
  move_to(0, 2);
  EXPECT_TRUE(renderer->visible());
  move_to(8.5f);  // partly inside still
  EXPECT_EQ(watched.count, 0);
  move_to(20);
  EXPECT_EQ(watched.count, 1);
  move_to(30, 10);
  EXPECT_EQ(watched.count, 1);
  // Seen again, it can fire again.
  move_to(0);
  move_to(-20);
  EXPECT_EQ(watched.count, 2);
}

TEST_F(Visibility, NeverSeenNeverFires) {
  InvisibleCounter& watched = add_watched(20);
  move_to(25, 5);
  move_to(-30, 5);  // jumps across without a frame inside the view
  renderer->set_enabled(false);
  world.step(kFrame);
  EXPECT_EQ(watched.count, 0);
  EXPECT_FALSE(renderer->visible());
}

TEST_F(Visibility, AnotherCameraStillSeesIt) {
  add_camera("second", 20);
  InvisibleCounter& watched = add_watched(0);
  move_to(0);
  move_to(20, 3);  // out of the first view, inside the second
  EXPECT_EQ(watched.count, 0);
  move_to(40);
  EXPECT_EQ(watched.count, 1);
}

TEST_F(Visibility, HidingCountsAsLeaving) {
  struct Case {
    const char* what;
    void (*hide)(SpriteRenderer&);
    void (*show)(SpriteRenderer&);
  };
  const Case cases[] = {
      {"renderer disabled", [](SpriteRenderer& r) { r.set_enabled(false); },
       [](SpriteRenderer& r) { r.set_enabled(true); }},
      {"camera disabled",
       [](SpriteRenderer& r) { r.world().render().cameras().front()->set_enabled(false); },
       [](SpriteRenderer& r) { r.world().render().cameras().front()->set_enabled(true); }},
      {"camera's object inactive",
       [](SpriteRenderer& r) { r.world().render().cameras().front()->object().set_active(false); },
       [](SpriteRenderer& r) { r.world().render().cameras().front()->object().set_active(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene fresh;
    InvisibleCounter& watched = fresh.add_watched(0);
    fresh.move_to(0);
    c.hide(*fresh.renderer);
    fresh.world.step(kFrame);
    EXPECT_EQ(watched.count, 1);
    fresh.world.step(kFrame);
    EXPECT_EQ(watched.count, 1);
    c.show(*fresh.renderer);
    fresh.world.step(kFrame);
    EXPECT_TRUE(fresh.renderer->visible());
    EXPECT_EQ(watched.count, 1);
  }
}

TEST_F(Visibility, SpriteWithoutPictureStillCounts) {
  // End markers of ground chunks need only a position to be seen.
  InvisibleCounter& watched = add_watched(0, false);
  move_to(0);
  EXPECT_TRUE(renderer->visible());
  move_to(-20);
  EXPECT_EQ(watched.count, 1);
}

TEST_F(Visibility, ScriptCanDestroyItsObjectWhenInvisible) {
  class SelfRemover : public Script {
   public:
    void became_invisible() override { destroy(Obj(object())); }
  };
  GameObject& o = world.create_object("shuriken");
  o.add<SpriteRenderer>().sprite.image = std::make_shared<Image>(8, 8);
  o.add<SelfRemover>();
  world.step(kFrame);
  o.local_position.x = 50;
  world.step(kFrame);
  EXPECT_EQ(world.find("shuriken").get(), nullptr);
  EXPECT_EQ(world.object_count(), 1u);  // only the camera remains
  EXPECT_TRUE(world.render().renderers().empty());
}

// Only objects that answer the event are tested each frame; visible() stays truthful for the
// others, and an object that starts to answer later is judged from where it is then.
TEST_F(Visibility, UnwatchedRenderersAnswerVisibleFromWhereTheyAre) {
  GameObject& o = world.create_object("plain");
  auto& plain = o.add<SpriteRenderer>();
  plain.sprite.image = std::make_shared<Image>(16, 16);
  world.step(kFrame);
  EXPECT_TRUE(plain.visible());
  o.local_position.x = 30;
  EXPECT_FALSE(plain.visible());
  o.local_position.x = 0;
  plain.set_enabled(false);
  EXPECT_FALSE(plain.visible());
}

TEST_F(Visibility, AListenerAddedToASeenSpriteHearsItLeave) {
  GameObject& o = world.create_object("plain");
  o.add<SpriteRenderer>().sprite.image = std::make_shared<Image>(16, 16);
  for (int i = 0; i < 3; ++i) world.step(kFrame);
  auto& late = o.add<InvisibleCounter>();
  o.local_position.x = 40;
  world.step(kFrame);
  EXPECT_EQ(late.count, 1);
}

TEST_F(Visibility, AListenerAddedBeforeTheFirstTestIsNotToldOfAViewItNeverHad) {
  GameObject& o = world.create_object("marker");  // built at the origin, in view
  o.add<SpriteRenderer>();
  auto& watched = o.add<InvisibleCounter>();
  o.local_position.x = 40;  // placed off screen before its first frame
  for (int i = 0; i < 3; ++i) world.step(kFrame);
  EXPECT_EQ(watched.count, 0);
}

// One answer may move other watched objects out of view; the same test must see the move, even
// where it had already worked out where their parent stood.
TEST_F(Visibility, AMoveMadeByAnAnswerIsSeenInTheSameTest) {
  struct Pusher : public Script {
    void became_invisible() override { other->local_position.x = 60; }
    GameObject* other = nullptr;
  };
  GameObject& holder = world.create_object("holder");
  auto watched_child = [&](GameObject& under) -> InvisibleCounter& {
    GameObject& o = world.create_object("child", &under);
    o.add<SpriteRenderer>();
    return o.add<InvisibleCounter>();
  };
  watched_child(holder);  // tested first: its parent's place is worked out before the push
  GameObject& first = world.create_object("first");
  first.add<SpriteRenderer>();
  first.add<Pusher>().other = &holder;
  InvisibleCounter& second = watched_child(holder);
  world.step(kFrame);
  first.local_position.x = -40;
  world.step(kFrame);
  EXPECT_EQ(second.count, 1);
}

}  // namespace
}  // namespace kilat
