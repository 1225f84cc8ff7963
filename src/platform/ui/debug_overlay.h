#pragma once
// The F3 overlay: frame time and frames per second over the last second, with the logic and
// drawing times that --stats reports, in a corner over everything. Recording a frame costs a
// few stores into a fixed ring; the text is remade at most four times a second.
#include <array>
#include <string>

#include "platform/render/image.h"

namespace kilat {

class Graphics;

class DebugOverlay {
 public:
  static constexpr std::size_t kWindow = 60;  // frames summed: a second at 60 fps
  static constexpr double kRefresh = 0.25;    // seconds between new texts

  void toggle() { shown_ = !shown_; }
  [[nodiscard]] bool shown() const { return shown_; }

  /// One frame's real length and its logic and drawing times, in milliseconds.
  void record(double frame_ms, double logic_ms, double draw_ms);
  /// "60 fps  16.7 ms (max 17.0)  logic 0.31 ms  draw 4.20 ms", over the last kWindow frames.
  [[nodiscard]] std::string text() const;
  /// Draws the figures at the top left when shown; `now` is real seconds.
  void draw(Graphics& graphics, double now);

 private:
  struct Sample {
    double frame_ms = 0, logic_ms = 0, draw_ms = 0;
  };
  std::array<Sample, kWindow> samples_{};
  std::size_t next_ = 0;
  std::size_t count_ = 0;
  bool shown_ = false;
  ImagePtr picture_;
  double made_at_ = -1;
};

}  // namespace kilat
