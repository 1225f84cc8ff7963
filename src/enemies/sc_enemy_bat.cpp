#include "enemies/sc_enemy_bat.h"

#include "enemies/enemy_kit.h"
#include "hero/sc_hero.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/prefs_store.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_enemy_bat::start() {
  enemy_kit::add_upgrade_bonus(world().prefs(), bonus());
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
    object().translate_world(to_hero.normalized() * (2 * time().delta_time));
    at = object().position();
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
  if (darah_bat > 0) {
    sprite.color = enemy_kit::with_alpha(warna, enemy_kit::hurt_alpha(world()));
    co_await wait(enemy_kit::kHurtSeconds);
    sprite.color = enemy_kit::with_alpha(warna, 1);
    co_return;
  }
  sprite.color = enemy_kit::with_alpha(warna, enemy_kit::kBat.death_alpha);
  world().destroy(*col_trigger);
  const Obj poff = create(prePoff, object().position(), object().rotation());
  poff->set_parent(&object());
  keys::raise_counter(world().prefs(), keys::kKillBat);
  soClipFly->clip = clip_death;
  soClipFly->play();
  co_await wait(enemy_kit::kBat.death_wait);
  const int n = random().range_int(enemy_kit::kBat.min_soul, max_soul - 1);
  for (int i = 0; i < n; ++i)
    parSoul = enemy_kit::release_soul(world(), preParticle, object().position(),
                                      object().rotation(), enemy_kit::kBat.soul_spread);
  destroy(object());
}
