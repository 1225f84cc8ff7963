#pragma once
// The game's sounds and music, made in code. Each function renders its clip on first use and
// hands out the same clip afterwards. Effects peak near 0.85 and music near 0.55, so that they
// sit together when everything plays at volume 1. One-shots start and end on silence; the loops
// (named so) join their end to their start without a seam.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/os/joining_thread.h"

namespace sfx {

// ---- the hero

/// A ground jump: a quick rising hop.
[[nodiscard]] kilat::ClipPtr jump();
/// The air kick's move: a whoosh.
[[nodiscard]] kilat::ClipPtr air_kick();
/// The air kick's voice: a short shouted "ha!".
[[nodiscard]] kilat::ClipPtr kick_voice();
/// The hero is hit: a thud and a grunt.
[[nodiscard]] kilat::ClipPtr hero_hit();
/// The hero dies: a falling cry over a low drop.
[[nodiscard]] kilat::ClipPtr hero_death();
/// A soul flying in: a soft sparkle under 0.3 s, restarted every frame while it flies, so its
/// first frames are level and in tune with a 60 Hz restart.
[[nodiscard]] kilat::ClipPtr soul_pickup();
/// A shuriken leaves the hand: a thin, fast swish with a metal glint.
[[nodiscard]] kilat::ClipPtr shuriken_throw();
/// A sword slash: swish and ring.
[[nodiscard]] kilat::ClipPtr sword_slash();
/// The blasting sword charging, looped: a pulsing hum.
[[nodiscard]] kilat::ClipPtr sword_charge_loop();
/// The blasting sword fully charged: a bright chime.
[[nodiscard]] kilat::ClipPtr sword_charged();
/// The blasting sword released: a heavy burst of air and energy.
[[nodiscard]] kilat::ClipPtr blast_release();
/// The voice at the blasting sword's release: a longer "hyaah!".
[[nodiscard]] kilat::ClipPtr blast_voice();

// ---- the lightning jutsu

/// The jutsu starts: a rising surge.
[[nodiscard]] kilat::ClipPtr jutsu_start();
/// The jutsu charging, looped: crackling energy over a hum.
[[nodiscard]] kilat::ClipPtr jutsu_burn_loop();
/// A thunder strike: a crack and a rumble, under 2 s.
[[nodiscard]] kilat::ClipPtr thunder();
/// A correct hand sign, the first to the fourth: a short wooden tick with a note.
[[nodiscard]] kilat::ClipPtr sign_move();
/// The fifth correct hand sign: the tick a step higher, with two notes.
[[nodiscard]] kilat::ClipPtr sign_end();
/// The sixth correct hand sign: a rising chime.
[[nodiscard]] kilat::ClipPtr sign_success();
/// A wrong hand sign: a low, falling buzz.
[[nodiscard]] kilat::ClipPtr sign_wrong();
/// The voice on a successful jutsu: a two-syllable battle cry.
[[nodiscard]] kilat::ClipPtr jutsu_voice();

// ---- enemies

/// A bear attacks: a growl.
[[nodiscard]] kilat::ClipPtr bear_attack();
/// A bear dies: a falling roar and a thud.
[[nodiscard]] kilat::ClipPtr bear_death();
/// A bat flying at the hero: a few wing beats, replayed while it flies.
[[nodiscard]] kilat::ClipPtr bat_fly();
/// A bat dies: a falling squeak and a puff.
[[nodiscard]] kilat::ClipPtr bat_death();
/// An enemy takes a hit: a short smack.
[[nodiscard]] kilat::ClipPtr enemy_hurt();
/// The boss hovering, looped: a low, throbbing drone.
[[nodiscard]] kilat::ClipPtr boss_fly_loop();
/// The boss takes a hit: a metallic clank and a snarl.
[[nodiscard]] kilat::ClipPtr boss_hurt();
/// An electric ball leaves the boss: a zap.
[[nodiscard]] kilat::ClipPtr boss_shot();
/// An electric ball charging by the boss: a rising buzz, replayed while it charges.
[[nodiscard]] kilat::ClipPtr electric_ball();
/// The dying boss, looped: a rattle of small blasts.
[[nodiscard]] kilat::ClipPtr explosion_loop();
/// The boss's last explosion: a big boom.
[[nodiscard]] kilat::ClipPtr explosion();

// ---- run screens and menus

/// A potion drunk: a gulp and a healing shimmer.
[[nodiscard]] kilat::ClipPtr potion();
/// The bubble shield rises: a watery bloop.
[[nodiscard]] kilat::ClipPtr bubble();
/// The hero revives: a rising, bright swell.
[[nodiscard]] kilat::ClipPtr revive();
/// A blood splash pops in on the game-over screen: a wet splat.
[[nodiscard]] kilat::ClipPtr blood_splat();
/// A button press: a soft click.
[[nodiscard]] kilat::ClipPtr button_click();
/// The start button of the main menu: a taiko hit and a swish.
[[nodiscard]] kilat::ClipPtr start_game();
/// A menu screen closes: a short falling swish.
[[nodiscard]] kilat::ClipPtr menu_close();
/// A purchase goes through: a coin chime.
[[nodiscard]] kilat::ClipPtr purchase();
/// A mission reward claimed: a short fanfare.
[[nodiscard]] kilat::ClipPtr claim_reward();
/// A purchase refused: a low double buzz.
[[nodiscard]] kilat::ClipPtr denied();

/// Renders every effect and music loop that is not rendered yet, so that none is made in the
/// middle of play.
void build_all();

/// Renders every effect and music loop on helper threads while the game starts, so that the
/// first frame waits only for the few sounds its scene asks for (a sound that a helper is
/// making is waited for, one that no helper has reached yet is made at once). Helpers stop
/// after the sound in hand when this is destroyed, which waits for them.
class BackgroundRendering {
 public:
  BackgroundRendering() = default;
  BackgroundRendering(BackgroundRendering&&) = default;
  BackgroundRendering& operator=(BackgroundRendering&&) = default;
  ~BackgroundRendering() = default;  // the helpers are asked to stop, then joined

  /// Starts the helpers.
  [[nodiscard]] static BackgroundRendering start();

 private:
  std::vector<kilat::JoiningThread> helpers_;
};

}  // namespace sfx

namespace music {

/// The run's music, looped: driving, on a Japanese pentatonic scale, 128 beats a minute, 30 s.
[[nodiscard]] kilat::ClipPtr run_loop();
/// The menus' music, looped: calmer and inviting.
[[nodiscard]] kilat::ClipPtr menu_loop();
/// The game-over screen's music, looped: a short sad sting that fades into a soft hold.
[[nodiscard]] kilat::ClipPtr game_over();

}  // namespace music
