// The run's keys on the player's own physical keys: defaults, a move that swaps with the key's
// old owner, reserved keys, what the store gives back after a restart, and bad stored values.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/key_bindings.h"
#include "platform/store/prefs_store.h"
#include "support/temp_folder.h"

namespace kilat {
namespace {

class KeyBindingsTest : public ::testing::Test {
 protected:
  testing::TempFolder folder_{"kilat-keys-"};
  PrefsStore prefs{folder_.path() + "/prefs.dat"};
  KeyBindings keys;
};

TEST_F(KeyBindingsTest, TheGamesKeysByDefault) {
  const std::pair<int, Key> table[] = {
      {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_LCTRL, Key::LeftControl},
      {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash},
      {SDL_SCANCODE_J, Key::J},           {SDL_SCANCODE_K, Key::K},
      {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
      {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_LEFT, Key::Left},
      {SDL_SCANCODE_M, Key::M},           {SDL_SCANCODE_Q, Key::Count}};
  for (const auto& [scancode, key] : table) EXPECT_EQ(keys.key_for(scancode), key) << scancode;
}

TEST_F(KeyBindingsTest, AMovedKeySwapsWithItsOldOwnerAndSurvivesARestart) {
  ASSERT_TRUE(keys.rebind(Key::Space, SDL_SCANCODE_W, prefs));
  EXPECT_EQ(keys.key_for(SDL_SCANCODE_W), Key::Space);
  EXPECT_EQ(keys.key_for(SDL_SCANCODE_SPACE), Key::Count) << "Space no longer jumps";
  // Onto a key another run key holds: that one takes the jump's old key.
  ASSERT_TRUE(keys.rebind(Key::Space, SDL_SCANCODE_K, prefs));
  EXPECT_EQ(keys.key_for(SDL_SCANCODE_K), Key::Space);
  EXPECT_EQ(keys.key_for(SDL_SCANCODE_W), Key::K);

  KeyBindings restarted;
  restarted.load(prefs);
  EXPECT_EQ(restarted.key_for(SDL_SCANCODE_K), Key::Space);
  EXPECT_EQ(restarted.key_for(SDL_SCANCODE_W), Key::K);
  EXPECT_EQ(restarted.scancode_of(Key::LeftControl), SDL_SCANCODE_LCTRL);

  restarted.reset(prefs);
  KeyBindings again;
  again.load(prefs);
  EXPECT_EQ(again.key_for(SDL_SCANCODE_SPACE), Key::Space);
  EXPECT_EQ(again.key_for(SDL_SCANCODE_W), Key::W);
}

TEST_F(KeyBindingsTest, ReservedKeysAndNonRunKeysCannotBeTaken) {
  for (const int reserved :
       std::initializer_list<int>{SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK, SDL_SCANCODE_RETURN,
                                  SDL_SCANCODE_M, SDL_SCANCODE_F3, SDL_SCANCODE_F11, 0, 100000}) {
    EXPECT_FALSE(keys.rebind(Key::Space, reserved, prefs)) << reserved;
    EXPECT_EQ(keys.scancode_of(Key::Space), SDL_SCANCODE_SPACE);
  }
  EXPECT_FALSE(keys.rebind(Key::Escape, SDL_SCANCODE_Q, prefs)) << "the back key stays";
  EXPECT_FALSE(prefs.has_key("kilat_key_jump")) << "a refused move stores nothing";
}

TEST_F(KeyBindingsTest, BadStoredValuesFallBackToTheGamesKeys) {
  struct Case {
    const char* name;
    int jump, kick;
    int jump_after, kick_after;
  };
  const Case cases[] = {
      {"OutOfRange", -5, SDL_NUM_SCANCODES, SDL_SCANCODE_SPACE, SDL_SCANCODE_LCTRL},
      {"Reserved", SDL_SCANCODE_ESCAPE, SDL_SCANCODE_M, SDL_SCANCODE_SPACE, SDL_SCANCODE_LCTRL},
      // Two run keys on one physical key: the first keeps it, as the store's first duplicate
      // wins.
      {"Doubled", SDL_SCANCODE_Q, SDL_SCANCODE_Q, SDL_SCANCODE_Q, SDL_SCANCODE_LCTRL},
      // The kick's choice is fine, but the jump's fallback collides with it: all defaults.
      {"FallbackCollides", SDL_SCANCODE_ESCAPE, SDL_SCANCODE_SPACE, SDL_SCANCODE_SPACE,
       SDL_SCANCODE_LCTRL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.set_int("kilat_key_jump", c.jump);
    prefs.set_int("kilat_key_kick", c.kick);
    KeyBindings loaded;
    loaded.load(prefs);
    EXPECT_EQ(loaded.scancode_of(Key::Space), c.jump_after);
    EXPECT_EQ(loaded.scancode_of(Key::LeftControl), c.kick_after);
    for (const KeyBinding& b : KeyBindings::table())
      EXPECT_EQ(loaded.key_for(loaded.scancode_of(b.key)), b.key) << b.label;
  }
}

TEST_F(KeyBindingsTest, DeviceKeysGoThroughTheBindings) {
  Input input;
  input.bindings().rebind(Key::Space, SDL_SCANCODE_W, prefs);
  input.queue_device_key(SDL_SCANCODE_W, true);
  input.queue_device_key(SDL_SCANCODE_SPACE, true);
  input.begin_frame();
  EXPECT_TRUE(input.key_pressed(Key::Space));
  EXPECT_FALSE(input.key_held(Key::W)) << "W is the jump now, not the test controllers' up";
  EXPECT_EQ(input.physical_presses(), (std::vector<int>{SDL_SCANCODE_W, SDL_SCANCODE_SPACE}));
  input.queue_device_key(SDL_SCANCODE_W, false);
  input.begin_frame();
  EXPECT_TRUE(input.key_released(Key::Space));
  EXPECT_TRUE(input.physical_presses().empty());
}

}  // namespace
}  // namespace kilat
