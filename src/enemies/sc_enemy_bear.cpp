#include "enemies/sc_enemy_bear.h"

#include "enemies/enemy_kit.h"
#include "hero/sc_hero.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/box_collider.h"
#include "platform/store/prefs_store.h"
#include "platform/render/reduce_flashing.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_enemy_bear::start() {
  enemy_kit::add_upgrade_bonus(
      world().prefs(), {hit_plus_sword, hit_plus_shuriken, hit_plus_jumpkick, hit_plus_jutsu});
  scClipBear->volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
  soKena->volume = scClipBear->volume;
  anim = object().get<Animator>();
}

void sc_enemy_bear::frame_step() {
  object().local_rotation = {lockPos, lockPos, lockPos};
  const GameObject& hero = hero_.get(world());
  const sc_hero* h = hero.get<sc_hero>();
  if (darah_beruang <= 0 || h->statHeroMati || h->statLightningJutsu) return;
  const float d = (hero.position() - object().position()).length();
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
  const std::string& tag = contact.other_tag();
  if (tag == tags::kMixShuriken) {
    darah_beruang -= 5 + hit_plus_shuriken;
  } else if (tag == tags::kMixSword) {
    darah_beruang -= 20 + hit_plus_sword;
  } else if (tag == tags::kHeroBody) {
    send(find(objects::kHero), messages::kHeroKena, 0.3f);
    return;
  } else if (tag == tags::kMixJumpkick) {
    darah_beruang -= 40 + hit_plus_jumpkick;
  } else if (tag == tags::kJutsuLightning) {
    darah_beruang -= 60 + hit_plus_jutsu;
  } else {
    return;
  }
  cek_darah_beruang();
}

Routine sc_enemy_bear::cek_darah_beruang() {
  SpriteRenderer& sprite = *object().get<SpriteRenderer>();
  const Color warna = sprite.color;
  if (darah_beruang > 0) {
    sprite.color =
        enemy_kit::with_alpha(warna, soften_flash(0.6f, 1, reduce_flashing(world().prefs())));
    soKena->clip = sfxKena;
    soKena->play();
    co_await wait(0.5f);
    sprite.color = enemy_kit::with_alpha(warna, 1);
    co_return;
  }
  sprite.color = enemy_kit::with_alpha(warna, 0.5f);
  anim->set_bool(anim::kKena, true);
  world().destroy(*col_trigger);
  world().destroy(*col_sentuh);
  world().destroy(*object().get<RigidBody>());
  const Obj blood = create(preBloodFX, object().position(), object().rotation());
  blood->set_parent(&object());
  const int n = random().range_int(1, max_soul - 1);
  for (int i = 0; i < n; ++i)
    parSoul = enemy_kit::release_soul(world(), preParticle, object().position(),
                                      object().rotation(), 0.5f);
  keys::raise_counter(world().prefs(), keys::kKillBear);
  scClipBear->clip = clip_death;
  scClipBear->play();
  co_await wait(1);
  destroy(object());
}
