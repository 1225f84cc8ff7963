#pragma once
// A mission box's claim button: pays the box's crystals, marks the mission claimed and hides
// itself, so a reward is paid once.
#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"

namespace kilat {
class AudioPlayer;
}

class sc_btn_claim_reward : public kilat::Script {
 public:
  kilat::AudioPlayer* scSFX = nullptr;
  kilat::ClipPtr clipMusic;

  void start() override;
  void click_claim_reward();
};
