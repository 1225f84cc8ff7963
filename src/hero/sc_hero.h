#pragma once
// The hero on "hero": movement (jump, double jump, air kick, slopes, the fall), the run's shared
// flags, damage, invulnerability, death and the run record.
#include <cstdint>
#include <string>

#include "platform/audio_clip.h"
#include "platform/script.h"

namespace kilat {
class Animator;
class AudioPlayer;
class RigidBody;
}  // namespace kilat

class sc_hero : public kilat::Script {
 public:
  KILAT_MESSAGES(kilat::receive<&sc_hero::hero_kena>("hero_kena"),
                 kilat::receive<&sc_hero::simpan_playerpref>("simpan_playerpref"),
                 kilat::receive<&sc_hero::cancel_jutsu>("cancel_jutsu"))
  KILAT_FIELDS(KILAT_FIELD(sc_hero, darah_hero), KILAT_FIELD(sc_hero, statHeroMati),
               KILAT_FIELD(sc_hero, alasanMati), KILAT_FIELD(sc_hero, stat_stop_level),
               KILAT_FIELD(sc_hero, statLightningJutsu), KILAT_FIELD(sc_hero, delayKebal),
               KILAT_FIELD(sc_hero, layerTanah))

 private:
  kilat::Animator* animSlash = nullptr;

 public:
  kilat::Animator* animHero = nullptr;

 private:
  bool statSlash = false;  // kept from the design; nothing reads it
  float lockPos = 0;

 public:
  kilat::Obj objKaki;            // feet point: centre of the ground test
  std::uint32_t layerTanah = 0;  // the layers that count as ground

 private:
  bool statInjakTanah = false;
  float power_jump = 270;
  bool stat_jurus_udara = false;
  bool statDoubleJump = false;

 public:
  kilat::Template preShuriken;
  kilat::Template preSlashSword;
  kilat::Template effect_jumpkick;

 private:
  bool statEffectJumpkick = false;
  kilat::Obj contEffect_jumpkick;
  float slopeFriction = 0.2f;

 public:
  bool stat_stop_level = false;
  float delayKebal = 0;  // frames since the end of the last hit

 private:
  float lamaKebal = 100;
  kilat::Color newColor{0, 0, 0, 0};

 public:
  float darah_hero = 1;
  bool statHeroMati = false;
  std::string alasanMati;  // "jatuh" or "kena"

 private:
  float tingkat_ketahanan_hero = 1;

 public:
  kilat::ClipPtr sfxPedangSlash, sfxShrikenThrow, sfxKena, sfxJurusTendang, sfxMati, sfxJump,
      sfxLightningKick, sfxChargeSword, sfxBlastSwordRelease, sfxBlastSwordDone, sfxJutsuCharge,
      sfxWordBlastingBlade, sfxMulaiJutsu, sfxJutsuBurn, sfxJutsuPetir;
  kilat::AudioPlayer* soAttack = nullptr;
  kilat::AudioPlayer* soJump = nullptr;
  kilat::AudioPlayer* soHit = nullptr;
  kilat::AudioPlayer* soWord = nullptr;
  kilat::AudioPlayer* scCharge = nullptr;
  kilat::AudioPlayer* scDoneCharge = nullptr;
  kilat::AudioPlayer* scJutsu = nullptr;

 private:
  bool statBlastSword = false;
  int delayBlastSword = 150;
  int defaultDelayBlastSword = 200;
  bool allowLightingJutsu = false;
  int delayLightingJutsu = 150;
  int defaultDelayLightingJutsu = 200;

 public:
  bool statLightningJutsu = false;
  kilat::Template preBlastSword;
  kilat::Template preThunderEffect;

 private:
  kilat::Obj trnsThunder;
  bool statCastJutsu = false;
  int delayCastJutsu = 500;

 public:
  void start() override;
  void frame_step() override;
  void physics_step() override;
  void collision_begin(const kilat::Contact& contact) override;

  /// Ground jump, or the double jump while still rising.
  void hero_jump();
  /// The air kick: the body goes, the hero hangs in the air while the level speeds up.
  void tendangan_udara();
  /// Ends a blasting-sword charge without firing.
  void cancel_lightning_blade();
  /// Ends a jutsu charge.
  void cancel_jutsu();
  /// One hit of the given strength.
  kilat::Routine hero_kena(float hiteffect);
  /// Dying, then the death screen.
  kilat::Routine hero_mati_proses();
  /// Writes the run's record to the store.
  void simpan_playerpref();

  // Read by the tests and the screens.
  [[nodiscard]] bool on_ground() const { return statInjakTanah; }
  [[nodiscard]] bool double_jump_ready() const { return statDoubleJump; }
  [[nodiscard]] bool air_kick_used() const { return stat_jurus_udara; }
  [[nodiscard]] float endurance() const { return tingkat_ketahanan_hero; }
  [[nodiscard]] kilat::Color tint() const { return newColor; }

 private:
  kilat::Routine animasi_tendang_lompat();
  /// The body, also while it is marked for removal at the end of this frame.
  [[nodiscard]] kilat::RigidBody* body() const;
  void write_tint();
  void play(kilat::AudioPlayer* player, const kilat::ClipPtr& clip);
};
