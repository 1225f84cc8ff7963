#pragma once
// The keyboard test character: walks on the "Horizontal" axis, jumps on Space with no ground
// test (so it can climb the air), and tells its animation when it stands on the ground.
#include <cstdint>

#include "platform/core/script.h"

namespace kilat {
class Animator;
}

class sc_rockman : public kilat::Script {
 public:
  kilat::Obj objKaki;            // feet point, centre of the ground test
  std::uint32_t layerTanah = 0;  // the layers that count as ground

  void start() override;
  void frame_step() override;

 private:
  bool statInjakTanah = false;
  kilat::Animator* animHero = nullptr;
};
