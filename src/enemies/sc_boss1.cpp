/*
 * Runs the boss from its arrival to its explosion. Each frame step drifts it, counts toward the
 * next glide and the next ball, and stands still once statMati is set. Damaging contacts lower
 * darah_boss1 and start cek_darah_boss1, which either flashes and updates the bar or plays the
 * death over several seconds. The bar is found by name in the scene, so start shows it and the end
 * of the death hides it.
 */
#include "enemies/sc_boss1.h"

#include <cstdio>
#include <string>

#include "enemies/enemy_kit.h"
#include "hero/sc_hero.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_player.h"
#include "platform/os/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "state/keys.h"
#include "state/names.h"
#include "world/sc_teks_distance.h"

using namespace kilat;

void sc_boss1::start() {
  enemy_kit::add_upgrade_bonus(world().prefs(), bonus());
  const auto* counter = find(objects::kTxtDistance)->get<sc_teks_distance>();
  // The test keeps a zero interval from being divided by. A distance of 1000 with an interval of
  // 500 adds 100, so 400 health becomes 500.
  if (counter->waktu_muncul_boss != 0)
    darah_boss1 += counter->jarak / counter->waktu_muncul_boss * 50;
  // Taken after the distance bonus, so that the bar starts full.
  darahAwalBoss = darah_boss1;
  show_bar(true);
  find(objects::kFillDarahBoss)
      ->get<UiImage>()
      ->set_fill_amount(static_cast<float>(darah_boss1) / static_cast<float>(darahAwalBoss));

  scTerbang->volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
  scKena->volume = scTerbang->volume;
  scLedakkan->volume = scTerbang->volume;
  scLedakkanEnd->volume = scTerbang->volume;
  scTerbang->clip = sfxTerbang;
  scTerbang->loop = true;
  scTerbang->play();

  const Camera& camera = *world().main_camera()->get<Camera>();
  camHalfHeight = camera.half_height;
  camHalfWidth = camera.aspect * camHalfHeight;
  // Needs the half sizes set just above.
  update_position();
}

// With a half height of 5 and an aspect of 1.6 the goal is 8 right of the camera and 3.75 above
// it. The camera is read once per call, so the goal does not follow it during the glide.
void sc_boss1::update_position() {
  const Vec3 c = world().main_camera()->position();
  tween::move_to(object(), {.x = c.x + camHalfWidth, .y = c.y + 0.75f * camHalfHeight, .z = 0},
                 {.time = 2});
}

// The early return freezes both counters along with the motion. They count frames, not seconds, so
// without the time check they would run on through a pause.
void sc_boss1::frame_step() {
  const sc_hero& h = hero_.get(world());
  if (h.statHeroMati || statMati || h.statLightningJutsu || !time().advancing()) return;
  object().translate({0, (statNaik ? -1.0f : 1.0f) * time().delta_time, 0});
  if (++hitung == 100) {
    hitung = 0;
    statNaik = !statNaik;
    update_position();
  }
  if (--delayTembak == 0) {
    const Vec3 p = object().position();
    preBola = create(bolaListrik, {p.x - 1.6f, p.y - 1.2f, p.z}, object().rotation());
    delayTembak = 300;
  }
}

// A dying boss ignores contacts; otherwise another hit during the explosion would start a second
// death and release the souls twice.
void sc_boss1::trigger_begin(const Contact& contact) {
  if (statMati) return;
  const std::string& tag = contact.other_tag();
  log_line("boss kena : " + tag);
  if (enemy_kit::take_hit(world(), tag, enemy_kit::kBoss.hits, bonus(), darah_boss1))
    cek_darah_boss1();
}

void sc_boss1::set_colour(Color colour) {
  bodySprite->color = colour;
  headSprite->color = colour;
}

void sc_boss1::show_bar(bool shown) {
  find(objects::kTempatBossDarah)->get<UiRawImage>()->set_enabled(shown);
  find(objects::kFillDarahBoss)->get<UiImage>()->set_enabled(shown);
}

// The tint is read from the body alone, so the head takes on the same colour.
Routine sc_boss1::cek_darah_boss1() {
  const Color warna = bodySprite->color;
  if (darah_boss1 > 0) {
    set_colour(enemy_kit::with_alpha(warna, enemy_kit::hurt_alpha(world())));
    scKena->clip = sfxKena;
    scKena->play();
    co_await wait(enemy_kit::kHurtSeconds);
    // Alpha goes to 1 rather than back to the saved value, because a hit during an earlier flash
    // saves an already translucent colour.
    set_colour(enemy_kit::with_alpha(warna, 1));
    // Read after the wait, so hits taken meanwhile are included: 370 left of 400 fills 0.925 of
    // the bar.
    const float sisa = static_cast<float>(darah_boss1) / static_cast<float>(darahAwalBoss);
    char quotient[32];
    // %g drops trailing zeros: 0.925, where std::to_string would give 0.925000.
    std::snprintf(quotient, sizeof quotient, "%g", static_cast<double>(sisa));
    log_line("sisaDarahBoss : " + std::to_string(darah_boss1) + "/" +
             std::to_string(darahAwalBoss) + " = " + quotient);
    find(objects::kFillDarahBoss)->get<UiImage>()->set_fill_amount(sisa);
    co_return;
  }
  set_colour(enemy_kit::with_alpha(warna, enemy_kit::kBoss.death_alpha));
  find(objects::kFillDarahBoss)->get<UiImage>()->set_fill_amount(0);
  for (int i = 0; i < 6; ++i) {
    const float u = random().range_float(-1.5f, 1.5f);
    const float v = random().range_float(-1.5f, 1.5f);
    const Obj blast = create(preExplode, object().position() + Vec3{u, v, 0}, object().rotation());
    blast->set_parent(&object());
  }
  // Must be set before the wait below, since frame_step and trigger_begin rely on it while the
  // explosion runs.
  statMati = true;
  scTerbang->stop();
  scLedakkan->loop = true;
  scLedakkan->clip = ledakkanAwal;
  scLedakkan->play();
  co_await wait(enemy_kit::kBoss.death_wait);
  // The blast sound loops, so it has to be stopped here; the closing sound has its own player.
  scLedakkan->stop();
  scLedakkanEnd->clip = ledakkanAkhir;
  scLedakkanEnd->play();
  // max_soul itself is excluded, hence the minus one: 140 allows 139 at most.
  const int n = random().range_int(enemy_kit::kBoss.min_soul, max_soul - 1);
  for (int i = 0; i < n; ++i)
    parSoul = enemy_kit::release_soul(world(), preParticle, object().position(),
                                      object().rotation(), enemy_kit::kBoss.soul_spread);
  send(find(objects::kTxtDistance), messages::kIzinkanBoss);
  keys::raise_counter(world().prefs(), keys::kBoss1Kill);
  show_bar(false);
  destroy(object());
}
