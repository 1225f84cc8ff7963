/*
 * Pays out a mission box from the text it shows. The click reads the reward from the parent box,
 * adds it to the stored crystals, messages the crystal display and sets the box's flag, which
 * sc_box_reward reads at its next start to show the completed mark instead of this button.
 */
#include "menus/sc_btn_claim_reward.h"

#include <charconv>

#include "menus/sc_box_reward.h"
#include "platform/audio/audio_player.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_btn_claim_reward::start() {
  scSFX = object().get<AudioPlayer>();
}

void sc_btn_claim_reward::click_claim_reward() {
  GameObject& box = *object().parent();
  PrefsStore& store = world().prefs();
  const std::string& reward_text = box.find_child(objects::kTxtCrystalReward)->get<UiText>()->text;
  int reward = 0;
  const char* end = reward_text.data() + reward_text.size();
  // The number must reach to the end of the text: "50" pays 50, while "50x" stops at the x and
  // returns with the store untouched.
  if (std::from_chars(reward_text.data(), end, reward).ptr != end || reward < 0) {
    log_line("reward is not a number: \"" + reward_text + "\"");
    return;
  }
  store.set_int(keys::kTotalCrystal, saturating_add(store.get_int(keys::kTotalCrystal), reward));
  send(find(objects::kTxtCrystal), messages::kUpdateInfoCrystal);
  store.set_int(keys::mission_box(box.get<sc_box_reward>()->nomorBox), 1);
  box.find_child(objects::kTxtComplete)->get<UiText>()->set_enabled(true);
  object().get<UiImage>()->set_enabled(false);
  object().child(0).get<UiText>()->set_enabled(false);
  scSFX->clip = clipMusic;
  scSFX->volume = store.get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
  scSFX->play();
}
