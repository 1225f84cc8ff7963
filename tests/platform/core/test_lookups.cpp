// Lookups by name, child, tag and script type; a failed lookup is logged and the game goes on.
#include <gtest/gtest.h>

#include "platform/core/kept_find.h"
#include "platform/core/lookup_error.h"
#include "platform/core/script.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using testing::kFrame;

// The log is declared before the world, so it is built first and destroyed last, and covers the
// world's whole lifetime.
class LookupTest : public ::testing::Test {
 protected:
  testing::LogCapture log;
  World world;
};

// A lookup by name from the world needs the object and its parents active, while find_child on the
// parent answers whatever the child's own flag says.
TEST_F(LookupTest, FindsActiveObjectsOnlyAndChildrenInAnyState) {
  GameObject& canvas = world.create_object("Canvas_death");
  GameObject& label = world.create_object("lblInfoRevive", &canvas);
  EXPECT_EQ(world.find("lblInfoRevive").get(), &label);
  label.set_active(false);
  EXPECT_FALSE(world.find("lblInfoRevive"));
  EXPECT_EQ(canvas.find_child("lblInfoRevive").get(), &label);
  canvas.set_active(false);  // a parent's flag hides the whole branch from name lookups
  // The label's own flag is on again here, so only the parent's flag can be what hides it.
  label.set_active(true);
  EXPECT_FALSE(world.find("lblInfoRevive"));
}

TEST_F(LookupTest, TagsAndRenames) {
  GameObject& a = world.create_object("a");
  GameObject& b = world.create_object("b");
  a.set_tag("jutsu_lightning");
  b.set_tag("jutsu_lightning");
  EXPECT_EQ(world.find_all_with_tag("jutsu_lightning").size(), 2u);
  // A new tag must take the object out of the old tag's list, not just add it to the new one;
  // renaming below is held to the same for names.
  b.set_tag("enemy");
  ASSERT_EQ(world.find_all_with_tag("jutsu_lightning").size(), 1u);
  EXPECT_EQ(world.find_all_with_tag("jutsu_lightning")[0].get(), &a);
  a.set_name("renamed");
  EXPECT_FALSE(world.find("a"));
  EXPECT_EQ(world.find("renamed").get(), &a);
}

// The failed find gives an empty handle, and using it raises the error. That ends only this
// script's step: the world logs it with the step, the object and the missing name, then carries
// on.
TEST_F(LookupTest, AFailedLookupIsLoggedWithItsNameAndTheOtherScriptsGoOn) {
  class Broken : public Script {
   public:
    int steps = 0;
    void frame_step() override {
      // Counted before the lookup fails, so a total of 2 shows that the script is called again in
      // the frame after its failure.
      ++steps;
      find("hero")->get<Script>();
    }
  };
  class Fine : public Script {
   public:
    int steps = 0;
    void frame_step() override { ++steps; }
  };
  auto& broken = world.create_object("chunk").add<Broken>();
  auto& fine = world.create_object("other").add<Fine>();
  world.step(kFrame);
  world.step(kFrame);
  EXPECT_EQ(broken.steps, 2);
  EXPECT_EQ(fine.steps, 2);
  EXPECT_TRUE(log.contains("frame_step on \"chunk\": \"hero\" not found"));
}

TEST_F(LookupTest, MissingChildAndComponentNameWhatWasMissing) {
  GameObject& chunk = world.create_object("chunk");
  // A missing child is no error yet. The handle remembers the path it was asked for, and the first
  // use of it raises the error that names parent and child.
  Obj spot = chunk.find_child("enemy_spot1");
  try {
    (void)spot->position();
    // Reached only if using the empty handle did not throw.
    ADD_FAILURE();
  } catch (const LookupError& e) {
    EXPECT_NE(std::string(e.what()).find("chunk/enemy_spot1"), std::string::npos);
  }
  EXPECT_THROW(chunk.get<Script>(), LookupError);
  EXPECT_EQ(chunk.try_get<Script>(), nullptr);
}

TEST_F(LookupTest, EveryLiveScriptOfAType) {
  class Marker : public Script {};
  world.create_object("a").add<Marker>();
  Obj b = world.create_object("b");
  b->add<Marker>();
  world.create_object("c").set_active(false);
  EXPECT_EQ(world.find_all_scripts<Marker>().size(), 2u);
  // No frame is run after this, so the count must fall from 2 to 1 as soon as the object is marked
  // for destruction.
  world.destroy(b);
  EXPECT_EQ(world.find_all_scripts<Marker>().size(), 1u);
}

TEST_F(LookupTest, SceneLoadKeepsOnlySurvivors) {
  world.register_scene("one", [](World& w) {
    w.create_object("music").keep_across_scenes();
    w.create_object("level");
  });
  world.register_scene("two", [](World& w) { w.create_object("menu"); });
  world.load_scene_now("one");
  // Unlike load_scene_now, this is only a request here; the step that follows carries out the
  // change of scene.
  world.load_scene("two");
  world.step(kFrame);
  EXPECT_TRUE(world.find("music"));
  EXPECT_FALSE(world.find("level"));
  EXPECT_TRUE(world.find("menu"));
  EXPECT_EQ(world.scene_name(), "two");
}

// The form that fills the caller's vector replaces its contents. The sizes go 2, 1, 0; if it
// appended, the second asking would leave 3 entries and the last would still leave 3.
TEST_F(LookupTest, TagListIntoAKeptVectorHoldsOnlyThisAsking) {
  GameObject& a = world.create_object("a");
  GameObject& b = world.create_object("b");
  a.set_tag("enemy");
  b.set_tag("enemy");
  std::vector<Obj> kept;
  world.find_all_with_tag("enemy", kept);
  ASSERT_EQ(kept.size(), 2u);
  b.set_active(false);
  world.find_all_with_tag("enemy", kept);  // the last answer is not left behind
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].get(), &a);
  world.find_all_with_tag("nobody", kept);
  EXPECT_TRUE(kept.empty());
}

// A kept answer holds while its object is active. Once that object goes inactive the name is
// looked up again, and a miss gives null from try_get but a LookupError from get.
TEST_F(LookupTest, KeptFindFollowsTheWorldWhenItsObjectGoesInactive) {
  KeptFind boss("boss");
  EXPECT_EQ(boss.try_get(world), nullptr);  // none yet: asked again next time
  EXPECT_THROW(boss.get(world), LookupError);
  GameObject& first = world.create_object("boss");
  EXPECT_EQ(boss.try_get(world), &first);
  GameObject& second = world.create_object("boss");
  // A second object of the same name does not displace the kept one.
  EXPECT_EQ(boss.try_get(world), &first);
  first.set_active(false);
  EXPECT_EQ(boss.try_get(world), &second);
  EXPECT_EQ(&boss.get(world), &second);
  // With both namesakes inactive there is nothing to fall back on, and the last answer must not be
  // handed out again.
  second.set_active(false);
  EXPECT_EQ(boss.try_get(world), nullptr);
}

}  // namespace
}  // namespace kilat
