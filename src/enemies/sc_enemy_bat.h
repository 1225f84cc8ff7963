#pragma once
// The bat: flies straight at the hero from under 7 units and turns to face it; any hit of the
// hero's kills it, and it vanishes in a puff into 1 to 3 souls.
#include "enemies/enemy_stats.h"
#include "hero/kept_hero.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"

namespace kilat {
class AudioPlayer;
class CircleCollider;
}  // namespace kilat

class sc_enemy_bat : public kilat::Script {
 public:
  KILAT_FIELDS(KILAT_FIELD(sc_enemy_bat, darah_bat), KILAT_FIELD(sc_enemy_bat, max_soul),
               KILAT_FIELD(sc_enemy_bat, hit_plus_sword),
               KILAT_FIELD(sc_enemy_bat, hit_plus_shuriken),
               KILAT_FIELD(sc_enemy_bat, hit_plus_jumpkick),
               KILAT_FIELD(sc_enemy_bat, hit_plus_jutsu))

  int darah_bat = enemy_kit::kBat.health;
  kilat::Template preParticle;  // the soul pickup
  kilat::Obj parSoul;           // the last soul released
  kilat::Template prePoff;
  kilat::CircleCollider* col_trigger = nullptr;
  int max_soul = enemy_kit::kBat.max_soul;  // souls released: fewer than this
  int hit_plus_sword = 0;
  int hit_plus_shuriken = 0;
  int hit_plus_jumpkick = 0;
  int hit_plus_jutsu = 0;
  kilat::AudioPlayer* soClipFly = nullptr;
  kilat::ClipPtr clip_fly;
  kilat::ClipPtr clip_death;

  void start() override;
  void frame_step() override;
  void trigger_begin(const kilat::Contact& contact) override;

  /// One run per damaging hit: the hurt flash, or the death.
  kilat::Routine cek_darah_bat();

 private:
  enemy_kit::HitBonus bonus() {
    return {hit_plus_sword, hit_plus_shuriken, hit_plus_jumpkick, hit_plus_jutsu};
  }
  KeptHero hero_;
};
