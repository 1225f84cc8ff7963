#pragma once
// While the player's mute key holds the sound off, a small crossed-out speaker at the bottom of
// the game area, over everything, so that a silent game is not taken for a broken one. Drawing it
// costs a few filled quads, and nothing while the sound is on.
namespace kilat {

class Graphics;
struct Rect;

class MuteBadge {
 public:
  /// Reference pixels (of the 720-high layout): its square's side and its gap to the bottom.
  static constexpr float kSize = 44;
  static constexpr float kGap = 12;

  /// Where it shows on an output of this game area, in output pixels.
  [[nodiscard]] static Rect place(const Rect& game_area);
  /// Draws it when `muted`.
  static void draw(Graphics& graphics, bool muted);
};

}  // namespace kilat
