#pragma once
// A drifting backdrop piece: drifts left at 1 unit per second while the hero lives and no jutsu
// runs; it is never wrapped or removed.
#include "hero/kept_hero.h"
#include "platform/core/script.h"

class sc_bground1 : public kilat::Script {
 public:
  void frame_step() override;

 private:
  KeptHero hero_;
};
