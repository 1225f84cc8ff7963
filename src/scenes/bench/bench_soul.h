#pragma once
// A soul of the benchmark workload: every frame it starts a routine that waits just past 0.8 s
// and then flies it 8 units per second toward its anchor, the hero's place plus its own offset
// from the hero, so it hovers near the hero without ever being collected. It makes no sound.
#include "platform/core/kept_find.h"
#include "platform/core/script.h"
#include "state/names.h"

class bench_soul : public kilat::Script {
 public:
  kilat::Vec3 home_offset;  // from the hero to the anchor
  int contacts = 0;         // trigger contacts met, none while the anchors keep it clear

  void frame_step() override { fly(); }
  void trigger_begin(const kilat::Contact& /*contact*/) override { ++contacts; }

 private:
  kilat::Routine fly();

  kilat::KeptFind hero_{objects::kHero};
};
