#pragma once
// On-screen controls that step aside while the player plays with a game controller: the image
// on this object fades out over `fade_seconds` of real time once a pad was last used, and back
// in at the next touch, click or key; dimmed, it lets more of what is under it show. It owns the
// alpha of the object's image; the colour otherwise stays as scene setup gave it.
#include "platform/core/script.h"

namespace kilat {

class UiPadFade : public Script {
 public:
  float fade_seconds = 0.3f;
  /// The share of its alpha that a dimmed control keeps.
  static constexpr float kDimmed = 0.4f;

  void start() override;
  void frame_step() override;
  /// 1 shown, 0 faded out.
  [[nodiscard]] float level() const { return level_; }
  /// Lets more of the run show through while something the player must see is under it.
  void set_dimmed(bool dimmed);

 private:
  float* alpha();
  void apply();
  float base_alpha_ = 1;
  float level_ = 1;
  bool dimmed_ = false;
};

}  // namespace kilat
