#pragma once
// The whole game's sound switched off and on again: while the window is away, and by the
// player's mute key. Either reason silences everything; the gain heard before comes back when
// neither holds. The game's own sound settings are untouched.
namespace kilat {

class AudioSystem;

class SoundMute {
 public:
  explicit SoundMute(AudioSystem& audio);

  void set_away(bool away);
  /// The player's mute key: off if on, on if off.
  void toggle_player_mute();
  [[nodiscard]] bool player_muted() const { return player_muted_; }
  [[nodiscard]] bool silent() const { return away_ || player_muted_; }

 private:
  void apply();
  AudioSystem& audio_;
  float gain_;  // what is heard when not silent
  bool away_ = false;
  bool player_muted_ = false;
};

}  // namespace kilat
