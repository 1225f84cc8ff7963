#pragma once
// Which frames of a windowed run are drawn. A minimised or hidden window draws nothing. While
// the game is paused (time scale 0) a frame is drawn only when something may have changed what
// is seen (input, a window event, a resize, the window uncovered), and otherwise twice a second
// for what moves on its own; a running game draws every frame.
namespace kilat {

class RedrawGate {
 public:
  static constexpr double kPausedRefresh = 0.5;

  /// Whether to draw the frame at real time `now`, in seconds.
  bool due(bool hidden, bool paused, bool changed, double now);

 private:
  double last_drawn_ = 0;
  bool drawn_once_ = false;
};

}  // namespace kilat
