#pragma once
// The thumb controls grow see-through while a bear, a bat, the boss or its ball is under one, so
// nothing the player must dodge hides behind them. Each frame asks the physics one small circle
// per control: what lies in the world under its face.
#include <vector>

#include "platform/script.h"

namespace kilat {
class UiPadFade;
}

class sc_tombol_tembus : public kilat::Script {
 public:
  /// The thumb controls, each with its fade (set in scene setup).
  std::vector<kilat::UiPadFade*> jempol;

  void frame_step() override;
};
