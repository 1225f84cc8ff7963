// Layout: anchors, pivot, size, the object's transform on widgets, and outputs of any landscape
// aspect. Pure arithmetic, no rendering.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"

namespace kilat {
namespace {

void expect_rect(Rect got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.w, want.w, 1e-3f);
  EXPECT_NEAR(got.h, want.h, 1e-3f);
}

class UiLayoutTest : public ::testing::Test {
 protected:
  UiLayoutTest() : root(world.create_object("Canvas")) { root.add<Canvas>(); }
  UiRect& widget(const char* name, GameObject* parent = nullptr) {
    GameObject& o = world.create_object(name, parent != nullptr ? parent : &root);
    o.add<UiImage>();
    return *o.get<UiRect>();
  }
  World world;
  GameObject& root;
};

// A control anchored to the bottom-right corner stays in that corner, at the same margin, on
// 16:9 and on wider outputs; its size follows the output height.
TEST_F(UiLayoutTest, UiLayoutBottomRightAnchorOnAnyAspect) {
  UiRect& rect = widget("btnShuriken");
  rect.anchor_at({1, 0});
  rect.anchored_position = {-20, 30};
  rect.size = {120, 80};
  struct Case {
    const char* what;
    int w, h;
  };
  const Case cases[] = {{"16:9 720p", 1280, 720},
                        {"16:9 1080p", 1920, 1080},
                        {"21:9", 2520, 1080},
                        {"19.5:9 phone", 2340, 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float k = static_cast<float>(c.h) / 720;
    const Rect r = rect.screen_rect(c.w, c.h);
    expect_rect(r, {static_cast<float>(c.w) - 20 * k - 120 * k,
                    static_cast<float>(c.h) - 30 * k - 80 * k, 120 * k, 80 * k});
  }
}

TEST_F(UiLayoutTest, UiLayoutCentreAnchorStaysCentredAndStretchFillsTheOutput) {
  UiRect& centred = widget("title");
  centred.size = {400, 100};
  expect_rect(centred.screen_rect(2520, 1080),
              {(2520 - 600) / 2.0f, (1080 - 150) / 2.0f, 600, 150});

  UiRect& backdrop = widget("backdrop");
  backdrop.stretch();
  expect_rect(backdrop.screen_rect(2520, 1080), {0, 0, 2520, 1080});

  // Anchors apart: size grows the anchors' box (a bar across the top with 10-pixel margins).
  UiRect& bar = widget("bar");
  bar.anchor_min = {0, 1};
  bar.anchor_max = {1, 1};
  bar.pivot = {0.5f, 1};
  bar.size = {-20, 40};
  bar.anchored_position = {0, -10};
  expect_rect(bar.screen_rect(1280, 720), {10, 10, 1260, 40});
}

TEST_F(UiLayoutTest, UiLayoutChildIsPlacedInItsParentsRect) {
  UiRect& panel = widget("panel");
  panel.anchor_at({0, 0});
  panel.anchored_position = {100, 100};
  panel.size = {400, 200};
  UiRect& inner = widget("inner", &panel.object());
  inner.anchor_at({1, 1});  // top-right corner of the panel
  inner.size = {50, 20};
  expect_rect(inner.screen_rect(1280, 720), {450, 720 - 300, 50, 20});

  // An object without a widget in between counts as filling its parent.
  GameObject& group = world.create_object("group", &panel.object());
  group.local_position = {10, -10, 0};
  UiRect& deep = widget("deep", &group);
  deep.anchor_at({0, 0});
  deep.size = {20, 20};
  expect_rect(deep.screen_rect(1280, 720), {110, 720 - 110, 20, 20});
}

TEST_F(UiLayoutTest, UiLayoutTransformMovesScalesAndTurnsAboutThePivot) {
  UiRect& rect = widget("btnStartGames");
  rect.anchor_min = rect.anchor_max = {0, 0};
  rect.anchored_position = {300, 200};
  rect.size = {100, 60};
  GameObject& o = rect.object();

  o.local_position = {15, -5, 0};  // a shake or a move tween adds to the anchored position
  expect_rect(rect.screen_rect(1280, 720), {265, 720 - 195 - 30, 100, 60});
  o.local_position = {};

  o.local_scale = {0.5f, 2, 1};  // about the centre pivot
  expect_rect(rect.screen_rect(1280, 720), {275, 720 - 200 - 60, 50, 120});

  rect.pivot = {0, 0};  // about the lower-left corner
  rect.anchored_position = {250, 170};
  expect_rect(rect.screen_rect(1280, 720), {250, 720 - 170 - 120, 50, 120});

  o.local_scale = {1, 1, 1};
  rect.pivot = {0.5f, 0.5f};
  rect.anchored_position = {300, 200};
  o.local_rotation = {0, 0, 90};  // a quarter turn swaps the bounds' width and height
  expect_rect(rect.screen_rect(1280, 720), {270, 720 - 250, 60, 100});
  const UiPlacement p = rect.placement(1280, 720);
  EXPECT_TRUE(p.contains({300, 720 - 240}));   // inside the turned widget
  EXPECT_FALSE(p.contains({340, 720 - 200}));  // inside the unturned one only

  // A parent's scale carries over to its children.
  o.local_rotation = {};
  UiRect& label = widget("label", &o);
  label.stretch();
  o.local_scale = {0, 0, 1};
  EXPECT_FALSE(label.placement(1280, 720).contains({300, 720 - 200}));
  EXPECT_EQ(label.screen_rect(1280, 720).w, 0);
}

}  // namespace
}  // namespace kilat
