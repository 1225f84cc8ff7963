#pragma once
// A drifting backdrop piece: drifts left at 1 unit per second while the hero lives and no jutsu
// runs; it is never wrapped or removed.
#include "platform/core/kept_find.h"
#include "platform/core/script.h"
#include "state/names.h"

class sc_bground1 : public kilat::Script {
 public:
  void frame_step() override;

 private:
  kilat::KeptFind hero_{objects::kHero};
};
