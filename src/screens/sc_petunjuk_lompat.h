#pragma once
// The jump prompt of a new player's first runs: most first runs end in the first hole, so as the
// first hole of a run comes into view a short "jump" line names the key (or the pad's button, or
// the thumb) for the device last used, until the hero has crossed it. Once a hole has been
// cleared, no run shows it again. While it waits it asks the physics for rays down through the
// ground at the edge of the view or under the hero, but none while that point lies well inside
// the ground piece the last ray met; it changes nothing in the run.
#include <optional>
#include <string>

#include "hero/kept_hero.h"
#include "platform/core/math.h"
#include "platform/core/script.h"
#include "platform/input/input.h"

namespace kilat {
class EdgeCollider;
struct RayHit;
}  // namespace kilat

class sc_petunjuk_lompat : public kilat::Script {
 public:
  /// Stored 1 once the hero has crossed a hole alive.
  static constexpr std::string_view kDoneKey = "kilat_hole_cleared";
  /// Runs from this many on ("play_times") show no prompt: the player knows the game.
  static constexpr int kFirstRuns = 10;

  KILAT_FIELDS(KILAT_FIELD(sc_petunjuk_lompat, tahap))

  void start() override;
  void frame_step() override;

  /// The prompt's words for a device, with the jump key as `input` binds it now.
  static std::string prompt_for(kilat::Device device, kilat::Input& input);

  /// 0 off; 1 looking for a hole at the view's edge; 2 a hole in view, prompt shown; 3 the hero
  /// over it; 4 landed beyond it, alive so far.
  int tahap = 0;

 private:
  [[nodiscard]] bool hole_at(float x);
  [[nodiscard]] std::optional<float> ground_top(float x);
  /// True when a ray down at x surely meets the ground piece that the last ray met.
  [[nodiscard]] bool over_known_ground(float x) const;
  void remember_ground(const kilat::RayHit& hit);
  void stop();
  double selamat_sejak = 0;  // scaled time of the landing beyond the hole
  KeptHero hero_;
  // The ground piece the last ray met, and the box of its chain in the piece's own space.
  kilat::Obj known_piece_;
  const kilat::EdgeCollider* known_edge_ = nullptr;
  kilat::Vec2 known_low_, known_high_;
};
