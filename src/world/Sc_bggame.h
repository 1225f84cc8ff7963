#pragma once
// The scrolling backdrop: its texture slides left inside its own surface while the hero lives
// and no jutsu runs.
#include "platform/core/kept_find.h"
#include "platform/core/script.h"
#include "state/names.h"

class Sc_bggame : public kilat::Script {
 public:
  void frame_step() override;

 private:
  kilat::KeptFind hero_{objects::kHero};
};
