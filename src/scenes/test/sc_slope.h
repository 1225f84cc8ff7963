#pragma once
// The test slope walker: walks on the "Horizontal" axis and corrects its velocity and height on
// slopes of both directions.
#include <cstdint>

#include "platform/core/script.h"

class sc_slope : public kilat::Script {
 public:
  std::uint32_t whatIsGround = 0;  // the layers that the slope ray hits

  void frame_step() override;

 private:
  float slopeFriction = 0.2f;
};
