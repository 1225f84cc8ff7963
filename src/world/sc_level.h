#pragma once
// A ground chunk: scrolls by its speed while the level runs, and swaps itself for a new chunk
// once its end has left the view.
#include "hero/kept_hero.h"
#include "platform/core/script.h"

class sc_level : public kilat::Script {
 public:
  KILAT_MESSAGES(kilat::receive<&sc_level::hilangkan_level>("hilangkan_level"))
  KILAT_FIELDS(KILAT_FIELD(sc_level, speed_bg))

  float speed_bg = -3;  // units per second along x; negative moves left

  void frame_step() override;
  /// Has a new chunk appended, then removes this one with everything on it but the souls in
  /// flight, which the next chunk carries on.
  void hilangkan_level();

 private:
  void hand_on_souls();
  KeptHero scriptHero;
};
