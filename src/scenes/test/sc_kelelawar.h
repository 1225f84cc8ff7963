#pragma once
// The test bat: logs its distance to "rockman" every frame and flies at it from closer than 7.
#include "platform/core/script.h"

class sc_kelelawar : public kilat::Script {
 public:
  void frame_step() override;
};
