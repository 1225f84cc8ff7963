#include "enemies/sc_enemy_bat.h"

#include "enemies/enemy_kit.h"
#include "hero/sc_hero.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/reduce_flashing.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/prefs_store.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_enemy_bat::start() {
  enemy_kit::add_upgrade_bonus(
      world().prefs(), {hit_plus_sword, hit_plus_shuriken, hit_plus_jumpkick, hit_plus_jutsu});
  soClipFly->volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
}

void sc_enemy_bat::frame_step() {
  const GameObject& hero = hero_.get(world());
  const sc_hero* h = hero.get<sc_hero>();
  if (darah_bat <= 0 || h->statHeroMati || h->statLightningJutsu) return;
  const Vec3 hero_at = hero.position();
  Vec3 at = object().position();
  const Vec3 to_hero = hero_at - at;
  if (to_hero.length() < 7) {
    if (!soClipFly->is_playing()) {
      soClipFly->clip = clip_fly;
      soClipFly->play();
    }
    at = object().move_toward(hero_at, 2 * time().delta_time);
  }
  // Faces the hero: the art looks left at scale +3.
  if (at.x > hero_at.x) object().local_scale.x = 3;
  if (at.x < hero_at.x) object().local_scale.x = -3;
}

void sc_enemy_bat::trigger_begin(const Contact& contact) {
  const std::string& tag = contact.other_tag();
  if (tag == tags::kMixShuriken) {
    darah_bat -= 10 + hit_plus_shuriken;
  } else if (tag == tags::kMixSword) {
    darah_bat -= 30 + hit_plus_sword;
  } else if (tag == tags::kHeroBody) {
    send(find(objects::kHero), messages::kHeroKena, 0.2f);
    return;
  } else if (tag == tags::kMixJumpkick) {
    darah_bat -= 40 + hit_plus_jumpkick;
  } else if (tag == tags::kJutsuLightning) {
    darah_bat -= 50 + hit_plus_jutsu;
  } else {
    return;
  }
  cek_darah_bat();
}

Routine sc_enemy_bat::cek_darah_bat() {
  SpriteRenderer& sprite = *object().get<SpriteRenderer>();
  const Color warna = sprite.color;
  if (darah_bat > 0) {
    sprite.color =
        enemy_kit::with_alpha(warna, soften_flash(0.6f, 1, reduce_flashing(world().prefs())));
    co_await wait(0.5f);
    sprite.color = enemy_kit::with_alpha(warna, 1);
    co_return;
  }
  sprite.color = enemy_kit::with_alpha(warna, 0.1f);
  world().destroy(*col_trigger);
  const Obj poff = create(prePoff, object().position(), object().rotation());
  poff->set_parent(&object());
  keys::raise_counter(world().prefs(), keys::kKillBat);
  soClipFly->clip = clip_death;
  soClipFly->play();
  co_await wait(0.4f);
  const int n = random().range_int(1, max_soul - 1);
  for (int i = 0; i < n; ++i)
    parSoul = enemy_kit::release_soul(world(), preParticle, object().position(),
                                      object().rotation(), 0.5f);
  destroy(object());
}
