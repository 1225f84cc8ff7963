/*
 * Handles the choice after a death: pay stored hearts to put the hero back into the run, or record
 * the run and leave. The heart count lives in the preferences store, while the price is held by
 * this script, and the labels are rewritten when either changes. Opening the screen decides
 * whether the revive button can be pressed, and the revive itself repeats that check before it
 * pays. start has to come first, because it fetches the animator that a revive uses.
 */
#include "screens/sc_canvas_death.h"

#include <cstdint>
#include <limits>
#include <string>

#include "hero/sc_hero.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_player.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/keys.h"
#include "state/names.h"
#include "world/sc_teks_soul.h"

using namespace kilat;

namespace {

// Prices and stocks compared in 64 bits, so that no value of the store can wrap the difference.
bool affordable(std::int32_t hearts, std::int32_t price) {
  // For example, -2 hearts against a price of 2147483647 give -2147483649, which 32 bits cannot
  // hold; here the result stays negative and the revive is refused.
  return static_cast<std::int64_t>(hearts) - price >= 0;
}

}  // namespace

void sc_canvas_death::start() {
  // Only a stored 1 turns the sound on; any other value mutes it.
  if (scSFX != nullptr) scSFX->volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
  tampilkan_stock(world().prefs().get_int(keys::kItemHeart));
  animHero = find(objects::kHero)->get<Animator>();
  tampilkan_harga();
}

void sc_canvas_death::tampilkan_harga() {
  find(objects::kLblInfoRevive)->get<UiText>()->text =
      "Will consume " + std::to_string(hargaRevive) + " Resurrection Heart" +
      (hargaRevive == 1 ? "" : "s");
}

void sc_canvas_death::tampilkan_stock(std::int32_t hearts) {
  find(objects::kTxtStockRevive)->get<UiText>()->text = std::to_string(hearts);
}

void sc_canvas_death::load_info_canvas_death() {
  log_line("load awal canvas death");
  tampilkan_harga();
  // Read once, so that the label, the button and the notice all judge the same number. With a
  // price of 4, 4 hearts enable the button, while 3 grey it and show the notice.
  const std::int32_t hearts = world().prefs().get_int(keys::kItemHeart);
  tampilkan_stock(hearts);
  const bool offered = affordable(hearts, hargaRevive);
  find(objects::kBtnReviveYes)->get<UiButton>()->interactable = offered;
  if (txtKurangHati != nullptr) txtKurangHati->set_enabled(!offered);
}

void sc_canvas_death::revive_hero() {
  PrefsStore& store = world().prefs();
  const std::int32_t hearts = store.get_int(keys::kItemHeart);
  // Nothing has changed yet at this point, so a refused revive leaves the stock, the hero and the
  // screens as they were.
  if (!affordable(hearts, hargaRevive)) return;
  store.set_int(keys::kItemHeart, hearts - hargaRevive);
  tampilkan_stock(store.get_int(keys::kItemHeart));
  find(objects::kCanvasDeath)->get<Canvas>()->set_enabled(false);
  find(objects::kCanvas)->get<Canvas>()->set_enabled(true);

  find(objects::kHero)->get<sc_hero>()->hidupkan();
  find(objects::kBarLife)->get<UiImage>()->set_fill_amount(1);
  animHero->set_bool(anim::kStatMati, false);
  animHero->set_bool(anim::kStatDead, false);
  animHero->set_bool(anim::kStatLari, true);
  send(find(objects::kObjLevel), messages::kTambahKecepatanBg, MsgArg{-3.0f});
  // Comes after the payment, so this revive costs the old price: four revives in one run cost 1,
  // 2, 4 and 8 hearts.
  naikkan_harga_revive();
  if (scSFX != nullptr && clipRevive) {
    scSFX->clip = clipRevive;
    scSFX->play();
  }
}

void sc_canvas_death::naikkan_harga_revive() {
  // A doubled price that wrapped negative would pay the player hearts for a revive.
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
  // Tested before doubling, since signed overflow is undefined. From 1 the price climbs to
  // 1073741824, which is above kTop / 2, so the next step gives 2147483647 and it stays there.
  hargaRevive = hargaRevive > kTop / 2 ? kTop : hargaRevive * 2;
  tampilkan_harga();
}

void sc_canvas_death::gotoGameOverScene() {
  // The record is saved once: a second press before the scene goes would count the death and
  // add the run's souls again.
  if (menyerah) return;
  menyerah = true;
  if (scSFX != nullptr && clipKlikbutton) {
    scSFX->clip = clipKlikbutton;
    scSFX->play();
  }
  // The soul count and the save message both need objects of this scene, so they come before the
  // load; the game-over screen then reads the stored figures as it loads.
  world().prefs().set_int(keys::kRunSouls, find(objects::kTxtSoul)->get<sc_teks_soul>()->jml_soul);
  send(find(objects::kHero), messages::kSimpanPlayerpref);
  world().load_scene(scenes::kGameOver);
}
