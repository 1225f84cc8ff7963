#pragma once
// The game-over screen's account of the run just ended, from the record that the run has just
// stored: its distance, the farthest distance, the souls owned with those the run collected, and a
// mark for a new record.
#include "platform/core/script.h"

namespace kilat {
class UiImage;
class UiText;
}  // namespace kilat

class sc_hasil_gameover : public kilat::Script {
 public:
  kilat::UiText* txtJarak = nullptr;
  kilat::UiText* txtJarakTerjauh = nullptr;
  kilat::UiText* txtSoul = nullptr;
  /// The new-record mark: shown only when the run set a new farthest distance.
  kilat::UiText* txtRekorBaru = nullptr;
  kilat::UiImage* imgRekorBaru = nullptr;

  void loaded() override;
};
