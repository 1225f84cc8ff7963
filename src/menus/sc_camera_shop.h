#pragma once
// The shop's camera: its view fits a centred 16:9 area of the screen, with equal bars above and
// below on a narrower screen and left and right on a wider one.
#include "platform/core/math.h"
#include "platform/core/script.h"

class sc_camera_shop : public kilat::Script {
 public:
  void start() override;

  /// The 16:9 area in fractions of a screen of that size: x, y from the lower left, width, height.
  static kilat::Rect fitted_viewport(int screen_width, int screen_height);
};
