#pragma once
// The flying boss: glides to the top right of the camera's view and drifts there, fires an
// electric ball every 300 frames, shows its health on the in-run bar and, killed, explodes for
// 5 s into 80 to 139 souls and lets the distance counter bring the next one.
#include "enemies/enemy_stats.h"
#include "hero/kept_hero.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/script.h"
#include "state/names.h"

namespace kilat {
class AudioPlayer;
class SpriteRenderer;
}  // namespace kilat

class sc_boss1 : public kilat::Script {
 public:
  KILAT_FIELDS(KILAT_FIELD(sc_boss1, darah_boss1), KILAT_FIELD(sc_boss1, darahAwalBoss),
               KILAT_FIELD(sc_boss1, statMati), KILAT_FIELD(sc_boss1, statNaik),
               KILAT_FIELD(sc_boss1, hitung), KILAT_FIELD(sc_boss1, delayTembak),
               KILAT_FIELD(sc_boss1, camHalfHeight), KILAT_FIELD(sc_boss1, camHalfWidth),
               KILAT_FIELD(sc_boss1, max_soul), KILAT_FIELD(sc_boss1, hit_plus_sword),
               KILAT_FIELD(sc_boss1, hit_plus_shuriken), KILAT_FIELD(sc_boss1, hit_plus_jumpkick),
               KILAT_FIELD(sc_boss1, hit_plus_jutsu))

  float camHalfHeight = 0;  // set at start from the main camera
  float camHalfWidth = 0;
  bool statNaik = false;                      // drift direction: true drifts down
  int hitung = 0;                             // frames of the present drift, 0 to 99
  int darahAwalBoss = 0;                      // health at appearance: the full bar
  int darah_boss1 = enemy_kit::kBoss.health;  // the distance bonus is added at start
  bool statMati = false;
  int max_soul = enemy_kit::kBoss.max_soul;  // souls released: fewer than this
  kilat::Template preParticle;
  kilat::Obj parSoul;  // the last soul released
  kilat::SpriteRenderer* bodySprite = nullptr;
  kilat::SpriteRenderer* headSprite = nullptr;
  kilat::Template preExplode;
  kilat::Template bolaListrik;
  kilat::Obj preBola;     // the last ball fired
  int delayTembak = 300;  // frames until the next shot
  kilat::ClipPtr sfxTerbang;
  kilat::AudioPlayer* scTerbang = nullptr;
  kilat::AudioPlayer* scLedakkan = nullptr;
  kilat::ClipPtr ledakkanAwal;
  kilat::AudioPlayer* scLedakkanEnd = nullptr;
  kilat::ClipPtr ledakkanAkhir;
  int hit_plus_sword = 0;
  int hit_plus_shuriken = 0;
  int hit_plus_jumpkick = 0;
  int hit_plus_jutsu = 0;
  // The clank of a hit that it survives, on a player of its own.
  kilat::AudioPlayer* scKena = nullptr;
  kilat::ClipPtr sfxKena;

  void start() override;
  void frame_step() override;
  void trigger_begin(const kilat::Contact& contact) override;

  /// Glides, in 2 s, to the anchor by the top right of the camera's present view.
  void update_position();
  /// One run per damaging hit: the hurt flash and the bar, or the explosion and the souls.
  kilat::Routine cek_darah_boss1();

 private:
  enemy_kit::HitBonus bonus() {
    return {hit_plus_sword, hit_plus_shuriken, hit_plus_jumpkick, hit_plus_jutsu};
  }
  void set_colour(kilat::Color colour);
  KeptHero hero_;
  void show_bar(bool shown);
};
