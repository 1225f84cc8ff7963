// The thumb controls let the run show through while an enemy is under them, and come back as it
// leaves; the pad's fade and the dimming share the control's alpha.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/test_ui_graphics.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_pad_fade.h"
#include "platform/ui/ui_rect.h"
#include "support/run_fixture.h"

namespace {

using namespace kilat;

class ThumbsSeeThroughTest : public kilat::testing::RunFixture {
 protected:
  float alpha(std::string_view thumb) { return object(thumb).get<UiImage>()->color.a; }
  /// The world point under a widget's centre.
  Vec3 under(std::string_view widget) {
    kilat::testing::RecordingGraphics g(1280, 720);
    const Rect r = object(widget).get<UiRect>()->screen_rect(g);
    return world.main_camera()->get<Camera>()->screen_to_world({r.x + r.w / 2, r.y + r.h / 2}, g);
  }
  GameObject* first(std::string_view name) {
    for (GameObject* chunk : object(objects::kObjLevel).children())
      for (GameObject* child : chunk->children())
        if (child->name() == name) return child;
    return nullptr;
  }
};

TEST_F(ThumbsSeeThroughTest, AnEnemyUnderAThumbMakesItSeeThroughUntilItLeaves) {
  start_run();
  frames(2);
  const float shown = alpha("btnJump");
  for (const char* thumb : {"btnJump", "btnShuriken"}) {
    SCOPED_TRACE(thumb);
    GameObject* bat = first("bat");
    ASSERT_NE(bat, nullptr);
    const Vec3 away = bat->position();
    bat->set_position(under(thumb));
    frames(1);
    EXPECT_NEAR(alpha(thumb), shown * UiPadFade::kDimmed, 1e-4f);
    EXPECT_NEAR(alpha(thumb == std::string_view("btnJump") ? "btnShuriken" : "btnJump"), shown,
                1e-4f)
        << "only the control it is under";
    bat->set_position(away);
    frames(1);
    EXPECT_NEAR(alpha(thumb), shown, 1e-4f);
  }
}

// The dimming is not worked out while the controls are faded out for a pad: the frame a touch
// brings them back, the one under an enemy must come back dimmed.
TEST_F(ThumbsSeeThroughTest, ControlsBackFromThePadsFadeComeBackDimmedOverAnEnemy) {
  start_run();
  frames(2);
  const float shown = alpha("btnJump");
  world.input().queue_pad_key(Key::Up, true);  // a button that does nothing in the run
  frames(1);
  world.input().queue_pad_key(Key::Up, false);
  frames(40);  // faded out
  ASSERT_EQ(alpha("btnJump"), 0);
  GameObject* bat = first("bat");
  ASSERT_NE(bat, nullptr);
  bat->set_position(under("btnJump"));
  frames(2);
  world.input().queue_pointer({1, PointerPhase::Down, {640, 300}});
  frames(1);
  const float level = object("btnJump").get<UiPadFade>()->level();
  ASSERT_GT(level, 0);
  EXPECT_NEAR(alpha("btnJump"), shown * level * UiPadFade::kDimmed, 1e-4f);
  EXPECT_NEAR(alpha("btnShuriken"), shown * level, 1e-4f);
}

}  // namespace
