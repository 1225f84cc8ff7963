#pragma once
// The blasting sword: a blade of light that flies right at 10 units a second of scaled time,
// through everything, until it leaves the view.
#include "platform/core/script.h"

class sc_blast_sword : public kilat::Script {
 public:
  void frame_step() override;
  void became_invisible() override;
};
