/*
 * Judges a press of a sign button against the running count in sc_signs, then ends the jutsu, asks
 * for the next sign or casts the thunder. The two endings are routines that wait a second, so the
 * click itself returns at once.
 */
#include "hero/sc_button_jutsu.h"

#include <charconv>
#include <string>

#include "hero/sc_hero.h"
#include "hero/sc_signs.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_player.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_button_jutsu::start() {
  const float volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
  scJutsuSfx->volume = volume;
  scJutsuWord->volume = volume;
}

void sc_button_jutsu::click_button_jutsu() {
  const std::string& text = object().find_child(objects::kTxtNoJutsu)->get<UiText>()->text;
  int n = 0;
  std::from_chars(text.data(), text.data() + text.size(), n);  // no number reads as 0: wrong
  sc_signs& signs = *find(objects::kImgNoJutsu)->get<sc_signs>();
  if (n != signs.urut_jutsu) {
    log_line("Salah Tekan!!!");
    find(objects::kCanvasJutsu)->get<Canvas>()->set_enabled(false);
    play(scJutsuSfx, sfxJutsuSalah);
    selesai_jutsu();
    return;
  }
  // Moving the count on makes each number good for one press: with urut_jutsu at 3, "3" matches
  // and leaves 4, so a second "3" counts as wrong.
  signs.urut_jutsu = n + 1;
  object().get<UiImage>()->color = {1, 0.92f, 0.016f, 1};  // yellow
  if (n >= 6) {
    Animator& hero = *find(objects::kHero)->get<sc_hero>()->animHero;
    if (!hero.get_bool(anim::kStatJutsu)) hero.set_bool(anim::kStatJutsu, true);
    log_line("Jutsu Berhasil !!!");
    find(objects::kCanvasJutsu)->get<Canvas>()->set_enabled(false);
    panggil_petir();
    play(scJutsuSfx, sfxJutsuBenar);
    play(scJutsuWord, sfxJutsuWord);
  } else {
    send(find(objects::kImgNoJutsu), messages::kGantiGambarJutsu, n);
    play(scJutsuSfx, n == 5 ? sfxJutsuEnd : sfxJutsuMove);
  }
}

Routine sc_button_jutsu::selesai_jutsu() {
  co_await wait(1.0f);
  // Until this clears, the hero's jump, shuriken and slash all return early.
  find(objects::kHero)->get<sc_hero>()->statLightningJutsu = false;
}

Routine sc_button_jutsu::panggil_petir() {
  co_await wait(1.0f);
  // The cast leaves statLightningJutsu set; count_down_cast clears it when the thunder's countdown
  // ends.
  send(find(objects::kHero), messages::kCastJutsuThunder);
}

void sc_button_jutsu::play(AudioPlayer* player, const ClipPtr& clip) {
  player->clip = clip;
  player->play();
}
