#pragma once
// A sword slash: it lives exactly as long as its animation plays "slash_sword".
#include "platform/core/script.h"

namespace kilat {
class Animator;
}

class sc_slash_sword : public kilat::Script {
 public:
  void start() override;
  void frame_step() override;

 private:
  kilat::Animator* anim = nullptr;
};
