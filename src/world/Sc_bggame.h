#pragma once
// The scrolling backdrop: its texture slides left inside its own surface while the hero lives
// and no jutsu runs.
#include "platform/script.h"

class Sc_bggame : public kilat::Script {
 public:
  void frame_step() override;
};
