#pragma once
// The game camera: follows the hero 3 units to its right, follows its height only inside the
// band 0.5 to 2 and never below 0, keeps the moon in its place on the screen, and plays the
// run's music.
#include "platform/audio/audio_clip.h"
#include "platform/core/kept_find.h"
#include "platform/core/script.h"
#include "state/names.h"

namespace kilat {
class AudioPlayer;
}

class sc_camera : public kilat::Script {
 public:
  kilat::Obj target;       // the hero
  kilat::ClipPtr musicbg;  // the run's music

  void start() override;
  void frame_step() override;

 private:
  kilat::AudioPlayer* source = nullptr;
  kilat::KeptFind moon_{objects::kMoon};  // placed every frame
};
