/*
 * Flies the bat at the hero, turns it, and handles its hits and death. Its state is darah_bat:
 * contacts lower it through take_hit, frame_step stops at zero or less, and cek_darah_bat picks
 * the flash or the death by it. One audio player serves both the wings and the death.
 */
#include "enemies/sc_enemy_bat.h"

#include "enemies/enemy_kit.h"
#include "hero/sc_hero.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/prefs_store.h"
#include "state/keys.h"

using namespace kilat;

void sc_enemy_bat::start() {
  enemy_kit::add_upgrade_bonus(world().prefs(), bonus());
  soClipFly->volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
}

// Facing is updated at any distance, flight only within 7 units. With equal x the bat keeps the
// way it last faced, so it does not flicker when straight above the hero.
void sc_enemy_bat::frame_step() {
  const sc_hero& h = hero_.get(world());
  if (darah_bat <= 0 || h.statHeroMati || h.statLightningJutsu) return;
  const Vec3 hero_at = h.object().position();
  Vec3 at = object().position();
  const Vec3 d = hero_at - at;
  // The square against 49 says what the root against 7 says: the root is correctly rounded, and
  // the float just below 49 has its root below 7.
  if (d.x * d.x + d.y * d.y + d.z * d.z < 7 * 7) {
    if (!soClipFly->is_playing()) {
      soClipFly->clip = clip_fly;
      soClipFly->play();
    }
    // The returned position replaces the old one, so facing is judged after the move.
    at = object().move_toward(hero_at, 2 * time().delta_time);
  }
  // Faces the hero: the art looks left at scale +3.
  if (at.x > hero_at.x) object().local_scale.x = 3;
  if (at.x < hero_at.x) object().local_scale.x = -3;
}

void sc_enemy_bat::trigger_begin(const Contact& contact) {
  if (enemy_kit::take_hit(world(), contact.other_tag(), enemy_kit::kBat.hits, bonus(), darah_bat))
    cek_darah_bat();
}

Routine sc_enemy_bat::cek_darah_bat() {
  SpriteRenderer& sprite = *object().get<SpriteRenderer>();
  const Color warna = sprite.color;
  // The weakest attack, the shuriken's 10, already empties the standard 10 health, so the flash
  // needs a bat that started with more.
  if (darah_bat > 0) {
    sprite.color = enemy_kit::with_alpha(warna, enemy_kit::hurt_alpha(world()));
    co_await wait(enemy_kit::kHurtSeconds);
    sprite.color = enemy_kit::with_alpha(warna, 1);
    co_return;
  }
  sprite.color = enemy_kit::with_alpha(warna, enemy_kit::kBat.death_alpha);
  // Goes before the wait, so that it brings no further hits that could start a second death.
  world().destroy(*col_trigger);
  const Obj poff = create(prePoff, object().position(), object().rotation());
  poff->set_parent(&object());
  keys::raise_counter(world().prefs(), keys::kKillBat);
  // Takes over the wing player; frame_step no longer runs its flight part at this health, so the
  // wing clip cannot replace this one.
  soClipFly->clip = clip_death;
  soClipFly->play();
  co_await wait(enemy_kit::kBat.death_wait);
  const int n = random().range_int(enemy_kit::kBat.min_soul, max_soul - 1);
  for (int i = 0; i < n; ++i)
    parSoul = enemy_kit::release_soul(world(), preParticle, object().position(),
                                      object().rotation(), enemy_kit::kBat.soul_spread);
  destroy(object());
}
