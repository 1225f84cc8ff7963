#pragma once
// The boss's electric ball: charges for 100 frames at the boss's claw, then flies at 8 units a
// second toward where the hero was at launch, until it leaves the view.
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/script.h"

namespace kilat {
class AudioPlayer;
}

class sc_bola_listrik : public kilat::Script {
 public:
  KILAT_FIELDS(KILAT_FIELD(sc_bola_listrik, statTembak), KILAT_FIELD(sc_bola_listrik, delayTembak))

  bool statTembak = false;  // launched
  kilat::Vec3 dir;          // unit flight direction, fixed at launch
  int delayTembak = 100;    // frames of charging left
  kilat::ClipPtr sfxStartAttack;
  kilat::AudioPlayer* scAttack = nullptr;
  kilat::ClipPtr sfxChargeAttack;

  void start() override;
  void frame_step() override;
  void trigger_begin(const kilat::Contact& contact) override;
  void became_invisible() override;
};
