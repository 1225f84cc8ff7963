// The run scene holds every named object with the component its scripts look for.
#include <gtest/gtest.h>

#include "hero/sc_hero.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_text.h"
#include "support/run_fixture.h"
#include "world/sc_obj_level.h"

namespace {

using namespace kilat;

// Tests of the world as it stands once start_run has built it. They look objects up by name or
// tag, then check the components, children and parents that hang off them. Each test calls
// start_run before its first lookup, and one also steps two frames before it looks at the
// canvases.
class RunSceneTest : public kilat::testing::RunFixture {};

TEST_F(RunSceneTest, EveryNamedObjectIsThereAndActive) {
  start_run();
  const std::string_view names[] = {
      objects::kHero,
      objects::kObjLevel,
      objects::kTxtDistance,
      objects::kTxtSoul,
      objects::kBossCont,
      objects::kCanvas,
      objects::kCanvasDeath,
      objects::kCanvasPause,
      objects::kCanvasJutsu,
      objects::kImgNoJutsu,
      objects::kBartimeIsi,
      objects::kBarLife,
      objects::kBtnJumpKick,
      objects::kTxtStockPotion,
      objects::kTxtStockBubble,
      objects::kPotionItem,
      objects::kImagePotion,
      objects::kBubbleItem,
      objects::kImageBubble,
      objects::kTxtStockRevive,
      objects::kLblInfoRevive,
      objects::kBtnReviveYes,
      objects::kTempatBossDarah,
      objects::kFillDarahBoss,
      objects::kSlash,
      objects::kMoon,
      objects::kBatasJatuh,
  };
  // EXPECT lets the loop run on after a miss, so one run lists each absent name, printed by the
  // streamed value.
  for (std::string_view name : names) EXPECT_TRUE(world.find(name)) << name;
  for (int i = 1; i <= 6; ++i) {
    Obj button = world.find(objects::btn_jutsu(i));
    // ASSERT ends the test here because the next line dereferences the button; the streamed i
    // tells which of 1 to 6 was absent.
    ASSERT_TRUE(button) << i;
    EXPECT_NE(button->find_child(objects::kTxtNoJutsu)->try_get<UiText>(), nullptr);
  }
  EXPECT_NE(object(objects::kHero).find_child(objects::kSkillAttack2)->try_get<ParticleRenderer>(),
            nullptr);
  EXPECT_NE(object(objects::kHero).find_child(objects::kFireJutsu)->try_get<SpriteRenderer>(),
            nullptr);
  EXPECT_NE(object(objects::kSlash).try_get<Animator>(), nullptr);
  EXPECT_NE(object(objects::kBarLife).try_get<UiImage>(), nullptr);
  EXPECT_NE(object(objects::kBtnJumpKick).try_get<UiRawImage>(), nullptr);
  EXPECT_TRUE(world.main_camera());
  // The container must start with no children, so anything placed under it at the start of a run
  // fails here.
  EXPECT_EQ(object(objects::kBossCont).child_count(), 0u);
}

TEST_F(RunSceneTest, HiddenCanvasesStayFindableWithEverythingBelowThem) {
  start_run();
  frames(2);
  for (std::string_view name :
       {objects::kCanvasDeath, objects::kCanvasPause, objects::kCanvasJutsu}) {
    // Hiding is done by disabling the Canvas component while its object stays active, which is why
    // the lookups by name below still succeed.
    EXPECT_FALSE(object(name).get<Canvas>()->enabled()) << name;
    EXPECT_TRUE(object(name).active()) << name;
  }
  EXPECT_TRUE(world.find(objects::kLblInfoRevive));
  EXPECT_TRUE(world.find(objects::btn_jutsu(3)));
}

TEST_F(RunSceneTest, HeroCollidersSitOnTheHeroAndItsBodyChild) {
  start_run();
  GameObject& hero = object(objects::kHero);
  EXPECT_NE(hero.try_get<RigidBody>(), nullptr);
  EXPECT_FALSE(world.find_all_with_tag(tags::kHeroBody).empty());
  // Compares addresses, so the parent must be this very hero object and not merely one of the same
  // name.
  EXPECT_EQ(world.find_all_with_tag(tags::kHeroBody)[0]->parent(), &hero);
}

}  // namespace
