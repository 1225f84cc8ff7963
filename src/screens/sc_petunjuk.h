#pragma once
// The controls hint on the run's display: until the player's first jump ever, each run starts
// with a short line on how to play, for the device the player last used (keys as they are
// bound now, a game controller, or the on-screen controls). It leaves after the run's first
// seconds, and at the first jump for good.
#include <string>

#include "platform/core/script.h"
#include "platform/input/input.h"

class sc_petunjuk : public kilat::Script {
 public:
  /// Stored 1 once the player has jumped: no hint in later runs.
  static constexpr std::string_view kDoneKey = "kilat_hint_done";
  /// How long a run shows it, in scaled seconds (a pause does not use it up).
  static constexpr float kSeconds = 10;

  void start() override;
  void frame_step() override;

  /// The hint's words for a device, with the keys as `input` binds them now.
  static std::string hint_for(kilat::Device device, kilat::Input& input);

 private:
  bool shown = false;
  float shown_for = 0;
};
