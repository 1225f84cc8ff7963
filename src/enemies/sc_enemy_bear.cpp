/*
 * Drives a ground enemy by its distance to the hero: idle, walking or attacking. Contacts lower
 * darah_beruang and start cek_darah_beruang, which flashes the sprite or runs the death. Once
 * health is gone, frame_step does nothing but hold the rotation, which leaves the sprite and the
 * sound to that routine.
 */
#include "enemies/sc_enemy_bear.h"

#include "enemies/enemy_kit.h"
#include "hero/sc_hero.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/prefs_store.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_enemy_bear::start() {
  enemy_kit::add_upgrade_bonus(world().prefs(), bonus());
  scClipBear->volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
  soKena->volume = scClipBear->volume;
  anim = object().get<Animator>();
}

void sc_enemy_bear::frame_step() {
  // Set before the early return, so the bear is also held upright while dying or while the hero's
  // lightning runs.
  object().local_rotation = {lockPos, lockPos, lockPos};
  const sc_hero& h = hero_.get(world());
  if (darah_beruang <= 0 || h.statHeroMati || h.statLightningJutsu) return;
  // Height counts too: a hero 3 across and 4 up is 5 away, so the bear walks rather than attacks.
  const float d = (h.object().position() - object().position()).length();
  if (d <= 3) {
    anim->set_bool(anim::kSerang, true);
    if (!scClipBear->is_playing()) {
      scClipBear->clip = clip_attack;
      scClipBear->play();
    }
  } else if (d <= 7) {
    object().translate(Vec3{-1, 0, 0} * time().delta_time);
  }
}

void sc_enemy_bear::trigger_begin(const Contact& contact) {
  if (enemy_kit::take_hit(world(), contact.other_tag(), enemy_kit::kBear.hits, bonus(),
                          darah_beruang))
    cek_darah_beruang();
}

// With no bonus, sword hits take 50 health to 30, 10 and -10, so the third one kills. The flash
// ends at alpha 1 rather than at the saved alpha, which an overlapping flash may have lowered.
Routine sc_enemy_bear::cek_darah_beruang() {
  SpriteRenderer& sprite = *object().get<SpriteRenderer>();
  const Color warna = sprite.color;
  if (darah_beruang > 0) {
    sprite.color = enemy_kit::with_alpha(warna, enemy_kit::hurt_alpha(world()));
    soKena->clip = sfxKena;
    soKena->play();
    co_await wait(enemy_kit::kHurtSeconds);
    sprite.color = enemy_kit::with_alpha(warna, 1);
    co_return;
  }
  sprite.color = enemy_kit::with_alpha(warna, enemy_kit::kBear.death_alpha);
  anim->set_bool(anim::kKena, true);
  world().destroy(*col_trigger);
  world().destroy(*col_sentuh);
  // Goes together with the colliders, since a body with nothing to rest on would be free to fall.
  world().destroy(*object().get<RigidBody>());
  const Obj blood = create(preBloodFX, object().position(), object().rotation());
  blood->set_parent(&object());
  // Souls and the kill count come before the wait, so they appear at the killing hit and not when
  // the bear vanishes.
  const int n = random().range_int(enemy_kit::kBear.min_soul, max_soul - 1);
  for (int i = 0; i < n; ++i)
    parSoul = enemy_kit::release_soul(world(), preParticle, object().position(),
                                      object().rotation(), enemy_kit::kBear.soul_spread);
  keys::raise_counter(world().prefs(), keys::kKillBear);
  scClipBear->clip = clip_death;
  scClipBear->play();
  co_await wait(enemy_kit::kBear.death_wait);
  destroy(object());
}
