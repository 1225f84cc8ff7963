#pragma once
// A soul pickup: rests 0.8 s, then flies at the hero at 8 units per second and, touching the
// object "hero", adds a soul and vanishes.
#include "platform/audio/audio_clip.h"
#include "platform/core/kept_find.h"
#include "platform/core/script.h"
#include "state/names.h"

namespace kilat {
class AudioPlayer;
}

class sc_particle_item : public kilat::Script {
 public:
  kilat::AudioPlayer* soGetSouls = nullptr;  // on the pickup itself
  kilat::ClipPtr getSoulClip;

  void start() override;
  void frame_step() override;
  void trigger_begin(const kilat::Contact& contact) override { touch(contact); }
  void trigger_continue(const kilat::Contact& contact) override { touch(contact); }
  void trigger_end(const kilat::Contact& contact) override { touch(contact); }

 private:
  /// One follow step, 0.8 s of play after the frame that started it.
  kilat::Routine ikuti_hero();
  void touch(const kilat::Contact& contact);

  bool statJalan = false;
  kilat::KeptFind hero_{objects::kHero};  // every pickup asks for the hero every frame
};
