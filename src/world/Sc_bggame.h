#pragma once
// The scrolling backdrop: its texture slides left inside its own surface while the hero lives
// and no jutsu runs.
#include "hero/kept_hero.h"
#include "platform/core/script.h"

class Sc_bggame : public kilat::Script {
 public:
  void frame_step() override;

 private:
  KeptHero hero_;
};
