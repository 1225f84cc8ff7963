/*
 * Compares real time with the last drawn frame, so the paused refresh counts from whichever frame
 * drew last.
 */
#include "platform/render/redraw_gate.h"

namespace kilat {

bool RedrawGate::due(bool hidden, bool paused, bool changed, double now) {
  if (hidden) return false;
  const bool draw = !paused || changed || !drawn_once_ || now - last_drawn_ >= kPausedRefresh;
  if (draw) {
    last_drawn_ = now;
    drawn_once_ = true;
  }
  return draw;
}

}  // namespace kilat
