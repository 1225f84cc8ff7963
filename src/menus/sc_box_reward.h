#pragma once
// A mission box: when the mission screen starts, it shows the progress of its statistic against
// its target, and either the claim button (target reached, not paid yet) or the completed mark.
#include <string>

#include "platform/core/script.h"

namespace kilat {
class PrefsStore;
}

class sc_box_reward : public kilat::Script {
 public:
  int nomorBox = 0;
  float box_target = 0;
  std::string jenis_item;

  KILAT_FIELDS(KILAT_FIELD(sc_box_reward, nomorBox), KILAT_FIELD(sc_box_reward, box_target),
               KILAT_FIELD(sc_box_reward, jenis_item))

  void start() override;

  /// The statistic that a mission kind measures, from the store; 0 for an unknown kind.
  static int progress_of(kilat::PrefsStore& store, const std::string& kind);
  /// A target as the progress text shows it: a whole number without a decimal point.
  static std::string format_target(float target);
};
