/*
 * Draws a crossed-out speaker centred near the bottom of the game area while the sound is muted.
 * The square from place() is split into a grid of cells, and every shape is given in cells, so the
 * badge scales as one piece.
 */
#include "platform/ui/mute_badge.h"

#include "platform/render/graphics.h"

namespace kilat {

Rect MuteBadge::place(const Rect& game_area) {
  // A game area 1080 high gives k = 1.5: a side of 66, with its top 84 above the bottom edge.
  const float k = game_area.h / 720;
  const float side = kSize * k;
  return {game_area.x + (game_area.w - side) / 2, game_area.y + game_area.h - (kSize + kGap) * k,
          side, side};
}

void MuteBadge::draw(Graphics& graphics, bool muted) {
  if (!muted) return;
  const Rect r = place(graphics.game_area());
  const float u = r.w / 11;  // the drawing's grid: 11 by 11 cells
  auto at = [&](float x, float y) { return Vec2{r.x + x * u, r.y + y * u}; };
  graphics.fill(quad_of(r), {0.02f, 0.02f, 0.08f, 0.7f});
  const Color light{1, 0.96f, 0.86f, 1};
  // The speaker: its box and its cone opening to the right.
  graphics.fill(quad_of({r.x + 2 * u, r.y + 4 * u, 2 * u, 3 * u}), light);
  graphics.fill({at(4, 4), at(6.5f, 2), at(6.5f, 9), at(4, 7)}, light);
  // The cross beside it.
  const Color red{1, 0.35f, 0.3f, 1};
  // Each stroke's ends are widened by t cells both ways along the opposite diagonal, which gives
  // the line its thickness.
  const float t = 0.5f;
  graphics.fill({at(7.5f - t, 4 + t), at(7.5f + t, 4 - t), at(10 + t, 7 - t), at(10 - t, 7 + t)},
                red);
  graphics.fill({at(10 - t, 4 - t), at(10 + t, 4 + t), at(7.5f + t, 7 + t), at(7.5f - t, 7 - t)},
                red);
}

}  // namespace kilat
