// The run's keys on the player's own physical keys: defaults, a move that swaps with the key's
// old owner, reserved keys, what the store gives back after a restart, and bad stored values.
#include <gtest/gtest.h>

#include "platform/input/device_key.h"
#include "platform/input/key_bindings.h"
#include "platform/store/prefs_store.h"
#include "support/temp_folder.h"

namespace kilat {
namespace {

class KeyBindingsTest : public ::testing::Test {
 protected:
  // Declared before the store, whose path is built from it. Members are destroyed in reverse, so
  // the store goes before its folder.
  testing::TempFolder folder_{"kilat-keys-"};
  PrefsStore prefs{folder_.path() + "/prefs.dat"};
  KeyBindings keys;
};

TEST_F(KeyBindingsTest, TheGamesKeysByDefault) {
  // Two physical keys may give the same run key, as Escape and the phone's back key do. Key::Count
  // is the answer for a physical key bound to nothing.
  const std::pair<int, Key> table[] = {
      {device_key::kSpace, Key::Space},   {device_key::kLeftCtrl, Key::LeftControl},
      {device_key::kPeriod, Key::Period}, {device_key::kSlash, Key::Slash},
      {device_key::kJ, Key::J},           {device_key::kK, Key::K},
      {device_key::kEscape, Key::Escape}, {device_key::kPhoneBack, Key::Escape},
      {device_key::kReturn, Key::Return}, {device_key::kLeft, Key::Left},
      {device_key::kM, Key::M},           {device_key::kQ, Key::Count}};
  for (const auto& [scancode, key] : table) EXPECT_EQ(keys.key_for(scancode), key) << scancode;
}

TEST_F(KeyBindingsTest, AMovedKeySwapsWithItsOldOwnerAndSurvivesARestart) {
  // By default the W key gives Key::W. That one is not swapped onto the space bar, which is left
  // with no key at all.
  ASSERT_TRUE(keys.rebind(Key::Space, device_key::kW, prefs));
  EXPECT_EQ(keys.key_for(device_key::kW), Key::Space);
  EXPECT_EQ(keys.key_for(device_key::kSpace), Key::Count) << "Space no longer jumps";
  // Onto a key another run key holds: that one takes the jump's old key.
  ASSERT_TRUE(keys.rebind(Key::Space, device_key::kK, prefs));
  EXPECT_EQ(keys.key_for(device_key::kK), Key::Space);
  // The jump sat on W and the K key held Key::K, so the two trade places.
  EXPECT_EQ(keys.key_for(device_key::kW), Key::K);

  // Nothing was saved explicitly: rebind has already written the moves to the store, and a fresh
  // object picks them up from there.
  KeyBindings restarted;
  restarted.load(prefs);
  EXPECT_EQ(restarted.key_for(device_key::kK), Key::Space);
  EXPECT_EQ(restarted.key_for(device_key::kW), Key::K);
  EXPECT_EQ(restarted.scancode_of(Key::LeftControl), device_key::kLeftCtrl);

  restarted.reset(prefs);
  // A further object shows that the reset reached the store as well as the bindings in memory.
  KeyBindings again;
  again.load(prefs);
  EXPECT_EQ(again.key_for(device_key::kSpace), Key::Space);
  EXPECT_EQ(again.key_for(device_key::kW), Key::W);
}

TEST_F(KeyBindingsTest, ReservedKeysAndNonRunKeysCannotBeTaken) {
  for (const int reserved :
       std::initializer_list<int>{device_key::kEscape, device_key::kPhoneBack, device_key::kReturn,
                                  device_key::kM, device_key::kF3, device_key::kF11, 0, 100000}) {
    EXPECT_FALSE(keys.rebind(Key::Space, reserved, prefs)) << reserved;
    // Checked after each refusal, so a refused move cannot have changed the binding on its way
    // out.
    EXPECT_EQ(keys.scancode_of(Key::Space), device_key::kSpace);
  }
  // The other direction: here the target key is free, and it is the run key that may not move.
  EXPECT_FALSE(keys.rebind(Key::Escape, device_key::kQ, prefs)) << "the back key stays";
  EXPECT_FALSE(prefs.has_key("kilat_key_jump")) << "a refused move stores nothing";
}

TEST_F(KeyBindingsTest, BadStoredValuesFallBackToTheGamesKeys) {
  struct Case {
    const char* name;
    int jump, kick;
    int jump_after, kick_after;
  };
  // Columns are the stored scancodes for jump and kick, then those expected after loading.
  // OutOfRange tries a negative number and the count itself, one past the last valid scancode.
  const Case cases[] = {
      {"OutOfRange", -5, device_key::kCount, device_key::kSpace, device_key::kLeftCtrl},
      {"Reserved", device_key::kEscape, device_key::kM, device_key::kSpace, device_key::kLeftCtrl},
      // Two run keys on one physical key: the first keeps it, as the store's first duplicate
      // wins.
      {"Doubled", device_key::kQ, device_key::kQ, device_key::kQ, device_key::kLeftCtrl},
      // The kick's choice is fine, but the jump's fallback collides with it: all defaults.
      {"FallbackCollides", device_key::kEscape, device_key::kSpace, device_key::kSpace,
       device_key::kLeftCtrl},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both values are written for each case, so nothing carries over from the case before.
    prefs.set_int("kilat_key_jump", c.jump);
    prefs.set_int("kilat_key_kick", c.kick);
    KeyBindings loaded;
    loaded.load(prefs);
    EXPECT_EQ(loaded.scancode_of(Key::Space), c.jump_after);
    EXPECT_EQ(loaded.scancode_of(Key::LeftControl), c.kick_after);
    // Going from key to scancode and back finds doubled keys: if two shared a scancode, key_for
    // could name only one of them.
    for (const KeyBinding& b : KeyBindings::table())
      EXPECT_EQ(loaded.key_for(loaded.scancode_of(b.key)), b.key) << b.label;
  }
}

TEST_F(KeyBindingsTest, DeviceKeysGoThroughTheBindings) {
  Input input;
  // These are the input's own bindings, separate from the fixture's.
  input.bindings().rebind(Key::Space, device_key::kW, prefs);
  input.queue_device_key(device_key::kW, true);
  input.queue_device_key(device_key::kSpace, true);
  // Queued events are taken up here, so the questions about keys must come after it.
  input.begin_frame();
  EXPECT_TRUE(input.key_pressed(Key::Space));
  EXPECT_FALSE(input.key_held(Key::W)) << "W is the jump now, not the test controllers' up";
  // Raw scancodes in the order they came, including the space bar, which no longer gives any run
  // key.
  EXPECT_EQ(input.physical_presses(), (std::vector<int>{device_key::kW, device_key::kSpace}));
  input.queue_device_key(device_key::kW, false);
  input.begin_frame();
  EXPECT_TRUE(input.key_released(Key::Space));
  // The list holds only presses new in this frame: the space bar was never let go, yet it is not
  // listed again.
  EXPECT_TRUE(input.physical_presses().empty());
}

}  // namespace
}  // namespace kilat
