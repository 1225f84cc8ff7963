#pragma once
// An audio player on a scene object: plays one clip at a time through the AudioSystem.
// Scripts write the fields and call play(); the system reads volume and loop every frame.
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace kilat {

class AudioPlayer : public Component {
 public:
  /// The clip that the next play() starts; a sound already playing keeps its own clip.
  ClipPtr clip;
  /// 0 to 1 (clamped); a change reaches a sound already playing within the frame.
  float volume = 1;
  /// Repeats the clip; switched off while playing, the sound ends after its current pass.
  bool loop = false;

  /// Plays `clip` from its start, cutting off what this player was playing. Nothing plays on an
  /// inactive object or a disabled player; a missing clip is logged.
  void play();
  /// Stops at once; harmless when nothing plays.
  void stop();
  /// True from play() until the clip's length of real time has passed (never while looping),
  /// stop(), or the player's object is destroyed or made inactive.
  [[nodiscard]] bool is_playing() const { return voice_ >= 0; }

 protected:
  void on_detach() override;
  void on_enabled_changed() override;

 private:
  int voice_ = -1;  // the AudioSystem's voice while playing
  friend class AudioSystem;
};

}  // namespace kilat
