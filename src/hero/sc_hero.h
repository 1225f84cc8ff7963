#pragma once
// The hero on "hero": movement (jump, double jump, air kick, slopes, the fall), the run's shared
// flags, the attacks (shuriken, slash, the blasting sword's charge), the lightning jutsu (charge,
// release, cast), damage, invulnerability, death and the run record. One class, one file per
// behaviour: sc_hero_movement, _attacks, _jutsu, _damage and _record.
#include <cstdint>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"

namespace kilat {
class Animator;
class AudioPlayer;
class RigidBody;
}  // namespace kilat
class KeptHero;

class sc_hero : public kilat::Script {
 public:
  KILAT_MESSAGES(kilat::receive<&sc_hero::hero_kena>("hero_kena"),
                 kilat::receive<&sc_hero::simpan_playerpref>("simpan_playerpref"),
                 kilat::receive<&sc_hero::cancel_jutsu>("cancel_jutsu"),
                 kilat::receive<&sc_hero::cast_jutsu_thunder>("cast_jutsu_thunder"),
                 kilat::receive<&sc_hero::suara_petir>("suara_petir"))
  KILAT_FIELDS(KILAT_FIELD(sc_hero, darah_hero), KILAT_FIELD(sc_hero, statHeroMati),
               KILAT_FIELD(sc_hero, alasanMati), KILAT_FIELD(sc_hero, stat_stop_level),
               KILAT_FIELD(sc_hero, statLightningJutsu), KILAT_FIELD(sc_hero, delayKebal),
               KILAT_FIELD(sc_hero, layerTanah), KILAT_FIELD(sc_hero, statBlastSword),
               KILAT_FIELD(sc_hero, delayBlastSword), KILAT_FIELD(sc_hero, allowLightingJutsu),
               KILAT_FIELD(sc_hero, delayLightingJutsu), KILAT_FIELD(sc_hero, statCastJutsu),
               KILAT_FIELD(sc_hero, delayCastJutsu))

 private:
  bool reducedFlashing = false;  // the player's "reduce flashing" setting, read at start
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
  ~sc_hero() override;
  void start() override;
  void frame_step() override;
  void physics_step() override;
  void collision_begin(const kilat::Contact& contact) override;

  /// Ground jump, or the double jump while still rising.
  void hero_jump();
  /// The air kick: the body goes, the hero hangs in the air while the level speeds up.
  void tendangan_udara();
  /// Press of the shuriken control: throws one and starts the jutsu charge.
  void throw_shuriken();
  /// Release of the shuriken control: starts the jutsu when charged, and ends the charge.
  void throw_shuriken_angkat();
  /// Press of the sword control: slashes and starts the blasting-sword charge.
  void sword_slash();
  /// Release of the sword control: fires the blasting sword when charged, and ends the charge.
  void sword_slash_angkat();
  /// Ends a blasting-sword charge without firing.
  void cancel_lightning_blade();
  /// Ends a jutsu charge.
  void cancel_jutsu();
  /// Eight thunder strikes, in pairs a second apart, around the hero.
  void cast_jutsu_thunder();
  /// A thunder strike landed.
  void suara_petir();
  /// One hit of the given strength.
  kilat::Routine hero_kena(float hiteffect);
  /// Dying, then the death screen.
  kilat::Routine hero_mati_proses();
  /// Writes the run's record to the store.
  void simpan_playerpref();
  /// The revive: full life, standing again (lifted back to the run's height after a fall), the
  /// level moving and 200 frame steps without hits.
  void hidupkan();
  /// The potion: `amount` more life, at most full.
  void pulihkan(float amount);

  // What the hero reads of the scripts above it, handed over by the run's setup (null where the
  // scene has no such script): the display's bubble flag, the distance and the run's souls.
  const bool* bubbleActive = nullptr;
  const int* jarakRun = nullptr;
  const int* soulRun = nullptr;

  /// The body's settings, for the one the scene gives the hero and each one after an air kick:
  /// held on the hero's vertical line, and lifted out of ground that catches it below a corner
  /// by up to 0.6, more than the 0.55 from the feet up to the chest, which could otherwise rest
  /// on the surface with the feet inside.
  static void set_up_body(kilat::RigidBody& rb);

  // Read by the tests and the screens.
  [[nodiscard]] bool on_ground() const { return statInjakTanah; }
  [[nodiscard]] bool double_jump_ready() const { return statDoubleJump; }
  [[nodiscard]] bool air_kick_used() const { return stat_jurus_udara; }
  [[nodiscard]] float endurance() const { return tingkat_ketahanan_hero; }
  [[nodiscard]] kilat::Color tint() const { return newColor; }
  [[nodiscard]] bool blade_charging() const { return statBlastSword; }
  [[nodiscard]] int blade_counter() const { return delayBlastSword; }
  [[nodiscard]] bool jutsu_charging() const { return allowLightingJutsu; }
  [[nodiscard]] int jutsu_counter() const { return delayLightingJutsu; }
  [[nodiscard]] bool casting() const { return statCastJutsu; }
  [[nodiscard]] int cast_countdown() const { return delayCastJutsu; }

 private:
  kilat::Routine animasi_tendang_lompat();
  /// The keyboard's held controls: J and K down press, up release, the shuriken and sword controls.
  void read_attack_keys();
  /// Whether a physics step takes a tap of `key` now: once per tap, also when the tap's frame
  /// had no physics step (`pending`, set by the frame step) or had two.
  bool take_tap(kilat::Key key, bool& pending);

  long lastStepFrame = -1;                     // the frame of the last physics step
  bool tapShuriken = false, tapSword = false;  // taps that came in frames without a physics step
  void slope_correction();
  /// Each physics step: the blasting sword charges while the sword control is held.
  void charge_blast_sword();
  /// Each frame: the jutsu charges while the shuriken control is held.
  void charge_jutsu();
  /// Each frame of a cast: the thunder's countdown, which ends the jutsu.
  void count_down_cast();
  /// Sets one channel of the tint as the sprite shows it now, keeping the others.
  void set_tint_channel(float kilat::Color::*channel, float value);
  [[nodiscard]] kilat::GameObject& charge_glow() const;
  [[nodiscard]] kilat::GameObject& charge_flame() const;
  /// A new body after an air kick, held on the hero's vertical line like the first one.
  void give_body();
  /// The body, also while it is marked for removal at the end of this frame.
  [[nodiscard]] kilat::RigidBody* body() const;
  void write_tint();
  void play(kilat::AudioPlayer* player, const kilat::ClipPtr& clip);
  /// A play volume that holds only while the sound effects are switched on.
  void set_play_volume(kilat::AudioPlayer* player, float volume);

  KeptHero* keepers_ = nullptr;  // the scripts that keep this one, let go as it goes
  friend class KeptHero;
};
