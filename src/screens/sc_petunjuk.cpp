#include "screens/sc_petunjuk.h"

#include "hero/sc_hero.h"
#include "platform/input/key_bindings.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_text.h"
#include "state/names.h"

using namespace kilat;

std::string sc_petunjuk::hint_for(Device device, Input& input) {
  switch (device) {
    case Device::Pad:
      return "A: jump, again in the air to jump twice\nX: air kick";
    case Device::Touch:
      return "Left thumb: jump, again in the air to jump twice\nRight thumb: shuriken and sword";
    case Device::Keyboard:
    case Device::Mouse:  // a desktop's player clicks PLAY and then runs on the keys
      break;
  }
  const KeyBindings& keys = input.bindings();
  auto key = [&](Key k) { return KeyBindings::name_of(keys.scancode_of(k)); };
  return key(Key::Space) + ": jump, again in the air to jump twice\n" + key(Key::LeftControl) +
         ": air kick   " + key(Key::Period) + ": shuriken   " + key(Key::Slash) + ": sword";
}

void sc_petunjuk::start() {
  UiText& text = *object().get<UiText>();
  shown = world().prefs().get_int(kDoneKey) != 1;
  if (shown) text.text = hint_for(input().last_device(), input());
  text.set_enabled(shown);
}

void sc_petunjuk::frame_step() {
  if (!shown) return;
  // A ground jump readies the double jump: the player has found the jump.
  const bool jumped = find(objects::kHero)->get<sc_hero>()->double_jump_ready();
  if (jumped) world().prefs().set_int(kDoneKey, 1);
  // Past the start of the run it would cover the fight, the boss and the sign panel.
  shown_for += time().delta_time;
  if (jumped || shown_for >= kSeconds) {
    shown = false;
    object().get<UiText>()->set_enabled(false);
  }
}
