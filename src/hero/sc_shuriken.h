#pragma once
// A thrown shuriken, on the child of its root: it moves the root right by a tenth of a unit every
// frame, grows and trails by the shuriken's level, and goes, root and all, when it hits ground, a
// level piece or an enemy, or leaves the view.
#include "platform/core/script.h"

namespace kilat {
class TrailRenderer;
}

class sc_shuriken : public kilat::Script {
 public:
  kilat::TrailRenderer* trail = nullptr;  // on this object

  void start() override;
  void frame_step() override;
  void trigger_begin(const kilat::Contact& contact) override;
  void became_invisible() override;

 private:
  /// The root with everything on it; the child alone would leave an empty root behind for good.
  void remove_whole();
};
