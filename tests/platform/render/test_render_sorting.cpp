// Drawing order: sorting layer first, then the order within the layer, then creation.
#include <gtest/gtest.h>

#include "platform/render/sorting_layers.h"
#include "platform/render/test_render_scene.h"

namespace kilat {
namespace {

using testing::kBlue;
using testing::kRed;
using testing::near_color;
using testing::RenderScene;
using testing::solid_image;

TEST(RenderSorting, LayerThenOrderThenCreation) {
  struct Case {
    const char* what;
    const char* first_layer;  // the red sprite, made first
    int first_order;
    const char* second_layer;  // the blue sprite, made second
    int second_order;
    bool red_on_top;
  };
  // The layer is compared before the order, so in the second row red loses with order 50 against
  // -5. In the last row the unknown layer counts as Default, which leaves orders 1 and 0 to decide
  // for red.
  const Case cases[] = {
      {"level over Default", "level", 0, "Default", 0, true},
      {"a higher order does not lift a sprite out of its layer", "Default", 50, "level", -5, false},
      {"higher order within a layer", "Default", 1, "Default", 0, true},
      {"lower order within a layer", "level", -1, "level", 0, false},
      {"equal: the later one on top", "Hero", 3, "Hero", 3, false},
      {"Foreground over Background", "Foreground", 0, "Background", 9, true},
      {"an unknown layer draws as Default", "no such layer", 1, "Default", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each row keeps earlier sprites out of the picture and makes red the older
    // sprite every time.
    RenderScene scene;
    // Sprites are 2 units across by default, so red spans x from -1 to 1 and blue, centred at 1,
    // spans 0 to 2. They share 0 to 1.
    auto& red = scene.add_sprite("red", {0, 0}, solid_image(8, 8, kRed));
    red.sorting_layer = c.first_layer;
    red.sorting_order = c.first_order;
    auto& blue = scene.add_sprite("blue", {1, 0}, solid_image(8, 8, kBlue));
    blue.sorting_layer = c.second_layer;
    blue.sorting_order = c.second_order;
    const Image picture = scene.render();
    // Only the red one covers x = -0.5, only the blue one x = 1.5; both cover x = 0.5.
    EXPECT_TRUE(near_color(scene.at(picture, {-0.5f, 0}), kRed));
    EXPECT_TRUE(near_color(scene.at(picture, {1.5f, 0}), kBlue));
    // The two checks above show that both sprites were drawn, so a failure here points to the
    // order alone.
    EXPECT_TRUE(near_color(scene.at(picture, {0.5f, 0}), c.red_on_top ? kRed : kBlue));
  }
}

TEST(RenderSorting, UnknownLayerIsLoggedOnce) {
  RenderScene scene;
  scene.add_sprite("a", {0, 0}, solid_image(4, 4, kRed)).sorting_layer = "Hreo";
  scene.render();
  // The second frame meets the same unknown name again and must add no further line.
  scene.render();
  EXPECT_EQ(scene.log.count("\"Hreo\""), 1u);
  EXPECT_TRUE(SortingLayers::exists("level"));
}

// Red lies exactly over blue and was made later, so it hides blue whenever it is drawn. Reading
// blue therefore means that red was skipped.
TEST(RenderSorting, HiddenOrInactiveSpritesAreNotDrawn) {
  RenderScene scene;
  auto& blue = scene.add_sprite("under", {0, 0}, solid_image(8, 8, kBlue));
  auto& red = scene.add_sprite("over", {0, 0}, solid_image(8, 8, kRed));
  red.set_enabled(false);
  EXPECT_TRUE(near_color(scene.at(scene.render(), {0, 0}), kBlue));
  // The renderer is switched on again first, so that the inactive object is the only reason left
  // for red to be missing.
  red.set_enabled(true);
  red.object().set_active(false);
  EXPECT_TRUE(near_color(scene.at(scene.render(), {0, 0}), kBlue));
  GameObject& parent = scene.world.create_object("parent");
  red.object().set_active(true);
  red.object().set_parent(&parent);
  // Red's own object is active again by now; only its parent can hide it.
  parent.set_active(false);
  EXPECT_TRUE(near_color(scene.at(scene.render(), {0, 0}), kBlue));
  parent.set_active(true);
  // With every switch back on red must return, which shows that the blue readings came from the
  // switches and not from a red sprite that never draws.
  EXPECT_TRUE(near_color(scene.at(scene.render(), {0, 0}), kRed));
  (void)blue;
}

}  // namespace
}  // namespace kilat
