// The controls screen: a key row takes the next key pressed (and swaps with its old owner),
// Escape gives the wait up, reserved keys are passed over, the flashing switch and the defaults
// are stored, and the back key leaves for the equipment screen.
#include <gtest/gtest.h>

#include "menus/sc_atur_kontrol.h"
#include "platform/input/device_key.h"
#include "platform/input/key_bindings.h"
#include "platform/render/reduce_flashing.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"
#include "scenes/menus/controls_menu.h"
#include "support/run_fixture.h"

namespace kilat {
namespace {

class ControlsScreenTest : public testing::RunFixture {
 protected:
  ControlsScreenTest() {
    world.load_scene_now(kit::kControlsMenu);
    frames(1);
  }
  sc_atur_kontrol& screen() { return script<sc_atur_kontrol>("Canvas_kontrol"); }
  std::string label(const std::string& button) {
    return object(button).find_child("label")->get<UiText>()->text;
  }
  void key(int scancode) {
    world.input().queue_device_key(scancode, true);
    frames(1);
    world.input().queue_device_key(scancode, false);
    frames(1);
  }
  KeyBindings& keys() { return world.input().bindings(); }
};

TEST_F(ControlsScreenTest, ARowTakesTheNextKeyAndKeepsIt) {
  EXPECT_EQ(label("btnKey0"), "Space");
  EXPECT_EQ(label("btnKey1"), "Left Ctrl");
  screen().pilih_tombol(0);
  frames(1);
  EXPECT_EQ(label("btnKey0"), "press a key");
  key(device_key::kM);  // reserved: the wait goes on
  EXPECT_EQ(screen().menunggu, 0);
  key(device_key::kLeftCtrl);  // the kick's key: the kick takes Space
  EXPECT_EQ(screen().menunggu, -1);
  EXPECT_EQ(label("btnKey0"), "Left Ctrl");
  EXPECT_EQ(label("btnKey1"), "Space");
  EXPECT_EQ(keys().key_for(device_key::kLeftCtrl), Key::Space);
  EXPECT_EQ(prefs->get_int("kilat_key_jump"), device_key::kLeftCtrl);
  EXPECT_EQ(world.scene_name(), kit::kControlsMenu);

  object("btnDefault").get<UiButton>()->on_click();
  EXPECT_EQ(label("btnKey0"), "Space");
  EXPECT_EQ(prefs->get_int("kilat_key_jump"), device_key::kSpace);
}

TEST_F(ControlsScreenTest, EscapeGivesUpTheWaitThenLeaves) {
  screen().pilih_tombol(3);
  frames(1);
  key(device_key::kEscape);
  EXPECT_EQ(screen().menunggu, -1);
  EXPECT_EQ(label("btnKey3"), "Slash") << "unchanged";
  EXPECT_EQ(world.scene_name(), kit::kControlsMenu) << "the wait took the Escape";
  key(device_key::kEscape);
  frames(40);  // the close sound, then the screen it was opened from
  EXPECT_EQ(world.scene_name(), scenes::kEquipmentMenu);
}

TEST_F(ControlsScreenTest, FlashingSwitchIsStored) {
  EXPECT_EQ(label("btnKedip"), "Off");
  object("btnKedip").get<UiButton>()->on_click();
  EXPECT_EQ(label("btnKedip"), "On");
  EXPECT_TRUE(reduce_flashing(*prefs));
  object("btnKedip").get<UiButton>()->on_click();
  EXPECT_FALSE(reduce_flashing(*prefs));
}

TEST(ReduceFlashing, SoftensAFlashToAThirdOfItsDistance) {
  EXPECT_EQ(soften_flash(0.2f, 1.0f, false), 0.2f);
  EXPECT_NEAR(soften_flash(0.2f, 1.0f, true), 1.0f - 0.8f / 3, 1e-6f);
  EXPECT_NEAR(soften_flash(0.9f, 0.0f, true), 0.3f, 1e-6f);
  const Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
  const Color soft = soften_flash(red, white, true);
  EXPECT_EQ(soft.r, 1);
  EXPECT_NEAR(soft.g, 2.0f / 3, 1e-6f);
  EXPECT_EQ(soften_flash(red, white, false), red);
}

}  // namespace
}  // namespace kilat
