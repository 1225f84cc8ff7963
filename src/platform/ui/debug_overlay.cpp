/*
 * Averages the timings of recent frames and shows them as a line of text on a dark panel. Each
 * recorded frame goes into a ring, which text() sums afresh on every call. Drawing keeps the
 * rendered picture between frames and rebuilds it from text() only when it is missing or out of
 * date.
 */
#include "platform/ui/debug_overlay.h"

#include <algorithm>
#include <cstdio>

#include "platform/backend/font.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"

namespace kilat {

void DebugOverlay::record(double frame_ms, double logic_ms, double draw_ms) {
  samples_[next_] = {frame_ms, logic_ms, draw_ms};
  next_ = (next_ + 1) % kWindow;
  // Until the ring is full, the samples fill slots 0 to count_ - 1; after that every slot is
  // valid, so text() can sum from 0 without regard to age.
  count_ = std::min(count_ + 1, kWindow);
}

std::string DebugOverlay::text() const {
  if (count_ == 0) return "no frames yet";
  Sample sum, most;
  for (std::size_t i = 0; i < count_; ++i) {
    const Sample& s = samples_[i];
    sum.frame_ms += s.frame_ms;
    sum.logic_ms += s.logic_ms;
    sum.draw_ms += s.draw_ms;
    most.frame_ms = std::max(most.frame_ms, s.frame_ms);
  }
  const double n = static_cast<double>(count_);
  const double frame = sum.frame_ms / n;
  char line[160];
  // The rate comes from the mean frame time, so 16.7 ms reads as 59.9 fps; a zero mean prints 0
  // instead of dividing.
  std::snprintf(line, sizeof line, "%.1f fps  %.1f ms (max %.1f)  logic %.2f ms  draw %.2f ms",
                frame > 0 ? 1000.0 / frame : 0.0, frame, most.frame_ms, sum.logic_ms / n,
                sum.draw_ms / n);
  return line;
}

void DebugOverlay::draw(Graphics& graphics, double now) {
  if (!shown_) return;
  const float k = Canvas::scale_for(graphics.width(), graphics.height());
  // A clock that has gone backwards also forces a new text, which would otherwise stay stale until
  // the old time was reached again.
  if (!picture_ || now - made_at_ >= kRefresh || now < made_at_) {
    picture_ = render_text(text(), std::max(10, static_cast<int>(18 * k)), FontStyle::Regular,
                           TextAlign::Left);
    made_at_ = now;
  }
  if (!picture_) return;
  const float w = static_cast<float>(picture_->width()), h = static_cast<float>(picture_->height());
  const float pad = 6 * k;
  graphics.fill(quad_of({0, 0, w + 2 * pad, h + 2 * pad}), {0, 0, 0, 0.6f});
  graphics.draw_image(*picture_, {0, 0, w, h}, quad_of({pad, pad, w, h}), {1, 1, 0.6f, 1});
}

}  // namespace kilat
