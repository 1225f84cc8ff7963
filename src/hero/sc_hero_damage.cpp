// The hero's damage: hits with their stagger and invulnerability, the death routine, and the
// revive and the potion that the run's screens ask for.
#include "hero/sc_hero.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/render/reduce_flashing.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "state/names.h"

using namespace kilat;

namespace {

void set_life_bar(World& world, float amount) {
  world.find(objects::kBarLife)->get<UiImage>()->set_fill_amount(amount);
}

}  // namespace

Routine sc_hero::hero_kena(float hiteffect) {
  if (statHeroMati || delayKebal < lamaKebal || (bubbleActive != nullptr && *bubbleActive))
    co_return;
  play(soHit, sfxKena);
  darah_hero -= hiteffect / tingkat_ketahanan_hero;
  set_life_bar(world(), darah_hero);
  cancel_lightning_blade();
  cancel_jutsu();
  if (darah_hero <= 0) {
    hero_mati_proses();
    alasanMati = "kena";
    co_return;
  }
  newColor.a = soften_flash(0.3f, 1, reducedFlashing);
  write_tint();
  animHero->set_bool(anim::kStatKena, true);
  stat_stop_level = true;

  co_await wait(0.1f);

  animHero->set_bool(anim::kStatKena, false);
  stat_stop_level = false;
  delayKebal = 0;
}

Routine sc_hero::hero_mati_proses() {
  play(soHit, sfxMati);
  darah_hero = 0;
  set_life_bar(world(), 0);
  animHero->set_bool(anim::kStatMati, true);
  animHero->set_bool(anim::kStatLari, false);
  animSlash->set_bool(anim::kStatTembak, false);
  stat_stop_level = true;
  statHeroMati = true;
  cancel_jutsu();
  Canvas& jutsu = *find(objects::kCanvasJutsu)->get<Canvas>();
  // A death in the middle of the signs ends the jutsu as the panel's other exits do, a second
  // later; otherwise a revive would find the level and the enemies still held.
  const bool signs_cut_short = jutsu.enabled();
  if (signs_cut_short) jutsu.set_enabled(false);

  co_await wait(1.0f);

  if (signs_cut_short) statLightningJutsu = false;
  log_line("panggil mati proses");
  Obj death = find(objects::kCanvasDeath);
  death->get<Canvas>()->set_enabled(true);
  send(death, messages::kLoadInfoCanvasDeath);
  find(objects::kCanvas)->get<Canvas>()->set_enabled(false);
}

void sc_hero::hidupkan() {
  if (alasanMati == "jatuh") {
    Vec3 p = object().position();
    p.y = 1.8f;
    object().set_position(p);
  }
  darah_hero = 1;
  stat_stop_level = false;
  statHeroMati = false;
  delayKebal = -100;  // 200 frame steps without hits
}

void sc_hero::pulihkan(float amount) {
  darah_hero = std::min(darah_hero + amount, 1.0f);
}
