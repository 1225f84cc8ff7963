#pragma once
// Turns its object the way the main camera faces.
#include "platform/core/script.h"

class BillBoard : public kilat::Script {
 public:
  void frame_step() override;
};
