#pragma once
// Beside the soul counter on "txtSoul": every soul it counts also flies from the hero to the
// counter's icon on the screen, and each arrival gives the icon and the number a little pop.
#include "platform/core/script.h"

namespace kilat {
class GameObject;
}
class SoulFlights;

class sc_soul_terbang : public kilat::Script {
 public:
  KILAT_MESSAGES(kilat::receive<&sc_soul_terbang::tambah_soul>("tambah_soul"))

  static constexpr float kPopTime = 0.15f;
  static constexpr float kPopGrowth = 0.35f;

  SoulFlights* flights = nullptr;     // set by scene setup
  kilat::GameObject* icon = nullptr;  // the counter's icon, popped with the number

  void frame_step() override;
  /// Starts a soul's flight from the hero's place.
  void tambah_soul();

 private:
  float sisaPop = 0;  // seconds left of the pop
  void set_pop_scale(float s);
};
