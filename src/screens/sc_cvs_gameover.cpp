/*
 * Plays the game-over screen as a chain of tweens in which completion messages start the next
 * step. Texts and images are shrunk away at load, start queues the blood splashes, and the message
 * from the last splash lets the texts and images grow in. The player can leave without waiting for
 * any of this. Once a new run is chosen, sedang_pergi blocks the buttons and the back key until
 * the delayed load.
 */
#include "screens/sc_cvs_gameover.h"

#include "platform/animation/tween.h"
#include "platform/audio/audio_player.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_text.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

namespace {

// Scales to nothing instead of disabling, so the later tween to scale 1 is enough to bring the
// object back.
void hide(GameObject& object) {
  tween::scale_to(object, {.x = 0, .y = 0}, {.time = 0});
}

}  // namespace

void sc_cvs_gameover::loaded() {
  for (UiText* text : arText) hide(text->object());
  for (UiImage* image : arImage) hide(image->object());
}

void sc_cvs_gameover::start() {
  PrefsStore& store = world().prefs();
  scMusicBg->volume = store.get_int(keys::kStatMusic) == 1 ? 1.0f : 0.0f;
  scSFX->volume = store.get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
  scMusicBg->loop = true;
  scMusicBg->clip = clipMusic;
  scMusicBg->play();
  // Each pop lasts 0.1 s and they start 0.2 s apart, so they never overlap: 0 to 0.1, 0.2 to 0.3,
  // 0.4 to 0.5. The index travels with the completion message to tell munculkan_button which
  // splash has finished.
  for (std::size_t i = 0; i < arBlood.size(); ++i) {
    const auto index = static_cast<float>(i);
    tween::scale_from(arBlood[i]->object(), {.x = 0, .y = 0},
                      {.time = 0.1f,
                       .delay = 0.2f * index,
                       .complete_target = object(),
                       .complete_message = std::string(messages::kMunculkanButton),
                       .complete_arg = index});
  }
}

void sc_cvs_gameover::frame_step() {
  if (input().back_pressed() && !sedang_pergi) world().load_scene(scenes::kMainMenu);
}

void sc_cvs_gameover::munculkan_button(float nomor) {
  play_sfx(clipSFX);
  // With three splashes only index 2 gets past this. The exact comparison works because floats
  // hold small whole numbers exactly, and the size is converted before the subtraction, so it
  // cannot wrap below zero.
  if (nomor != static_cast<float>(arBlood.size()) - 1) return;
  const TweenOptions grow{.time = 0.2f,
                          .ease = Ease::OutCubic,
                          .complete_target = object(),
                          .complete_message = std::string(messages::kSelesaiMunculkanButton)};
  for (std::size_t j = 0; j < arText.size(); ++j) {
    TweenOptions o = grow;
    // Texts and images use the same delays, so equal indices start together: index 0 at once,
    // index 1 after 0.3 s, index 2 after 0.6 s.
    o.delay = 0.3f * static_cast<float>(j);
    tween::scale_to(arText[j]->object(), {.x = 1, .y = 1}, o);
  }
  for (std::size_t k = 0; k < arImage.size(); ++k) {
    TweenOptions o = grow;
    o.delay = 0.3f * static_cast<float>(k);
    tween::scale_to(arImage[k]->object(), {.x = 1, .y = 1}, o);
  }
}

void sc_cvs_gameover::selesai_munculkan_button() {
  play_sfx(clipSword);
}

void sc_cvs_gameover::btnStartClick() {
  // A second press during the wait would count a run that is never played.
  if (sedang_pergi) return;
  sedang_pergi = true;
  play_sfx(clipKlikbutton);
  PrefsStore& store = world().prefs();
  // Counted at the press, before the wait, and only after the flag above has ruled out a second
  // press.
  store.set_int(keys::kPlayTimes, saturating_add(store.get_int(keys::kPlayTimes), 1));
  muat_game_level();
}

Routine sc_cvs_gameover::muat_game_level() {
  send(find(objects::kMainCamera), messages::kDestroyInterstitial);
  // The screen keeps running during this wait, which is why the caller sets sedang_pergi before it
  // starts this routine.
  co_await wait(0.7f);
  world().load_scene(scenes::kGameLevel);
}

void sc_cvs_gameover::btnStartMenu() {
  if (sedang_pergi) return;  // the run already counted is on its way
  send(find(objects::kMainCamera), messages::kDestroyInterstitial);
  play_sfx(clipKlikbutton);
  world().load_scene(scenes::kMainMenu);
}

// All effects share one player, so each call replaces the clip set before it; the music has a
// player of its own.
void sc_cvs_gameover::play_sfx(const ClipPtr& clip) {
  scSFX->clip = clip;
  scSFX->play();
}
