#pragma once
// The thumb controls grow see-through while a bear, a bat, the boss or its ball is under one, so
// nothing the player must dodge hides behind them. Each frame gathers the enemies in the box that
// holds the controls once, then tests one small circle per control: what lies under its face;
// nothing while they are faded out for a game controller.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/script.h"
#include "platform/physics/ray_area.h"

namespace kilat {
class UiPadFade;
}

class sc_tombol_tembus : public kilat::Script {
 public:
  /// The thumb controls, each with its fade (set in scene setup).
  std::vector<kilat::UiPadFade*> jempol;

  void frame_step() override;

 private:
  struct Circle {
    kilat::Vec2 centre;
    float radius;
  };
  std::vector<Circle> lingkaran;  // each control's face in the world, kept between frames
  kilat::RayArea di_bawah;        // the enemies gathered under the controls this frame
};
