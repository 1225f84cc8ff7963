#pragma once
// The bear: stands on its chunk, walks at the hero from 7 units, attacks from 3, takes damage by
// the tag of the attack that touches it and, at no health, dies into 1 to 5 souls.
#include "enemies/enemy_stats.h"
#include "hero/kept_hero.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"

namespace kilat {
class Animator;
class AudioPlayer;
class BoxCollider;
}  // namespace kilat

class sc_enemy_bear : public kilat::Script {
 public:
  KILAT_FIELDS(KILAT_FIELD(sc_enemy_bear, darah_beruang), KILAT_FIELD(sc_enemy_bear, lockPos),
               KILAT_FIELD(sc_enemy_bear, max_soul), KILAT_FIELD(sc_enemy_bear, hit_plus_sword),
               KILAT_FIELD(sc_enemy_bear, hit_plus_shuriken),
               KILAT_FIELD(sc_enemy_bear, hit_plus_jumpkick),
               KILAT_FIELD(sc_enemy_bear, hit_plus_jutsu))

  kilat::Animator* anim = nullptr;  // its own, taken at start
  float lockPos = 0;                // degrees, about all three axes, every frame
  int darah_beruang = enemy_kit::kBear.health;
  kilat::BoxCollider* col_trigger = nullptr;
  kilat::BoxCollider* col_sentuh = nullptr;
  kilat::Template preBloodFX;
  kilat::Template preParticle;               // the soul pickup
  kilat::Obj parSoul;                        // the last soul released
  int max_soul = enemy_kit::kBear.max_soul;  // souls released: fewer than this
  int hit_plus_sword = 0;
  int hit_plus_shuriken = 0;
  int hit_plus_jumpkick = 0;
  int hit_plus_jutsu = 0;
  kilat::AudioPlayer* scClipBear = nullptr;
  kilat::ClipPtr clip_attack;
  kilat::ClipPtr clip_death;
  // The smack of a hit that it survives, on a player of its own so that it cuts off neither
  // the growl nor the death.
  kilat::AudioPlayer* soKena = nullptr;
  kilat::ClipPtr sfxKena;

  void start() override;
  void frame_step() override;
  void trigger_begin(const kilat::Contact& contact) override;

  /// One run per damaging hit: the hurt flash, or the death.
  kilat::Routine cek_darah_beruang();

 private:
  enemy_kit::HitBonus bonus() {
    return {hit_plus_sword, hit_plus_shuriken, hit_plus_jumpkick, hit_plus_jutsu};
  }
  KeptHero hero_;
};
