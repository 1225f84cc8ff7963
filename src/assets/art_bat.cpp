/*
 * Paints the four flap frames of the bat from simple shapes and joins them into one looping clip,
 * which bat_fly builds on its first call and keeps until the program ends. Each frame starts on a
 * new canvas and paints the wings first, so that the body and head cover their roots. Shapes carry
 * only a letter, and the shared material table gives the letters their colours at the final
 * render.
 */
#include "assets/art_bat.h"

#include <vector>

#include "assets/paint.h"
#include "assets/palette.h"

namespace art {

namespace {

using kilat::Vec2;

constexpr int kBatW = 20, kBatH = 16;
constexpr float kBatPixelsPerUnit = 48;

// The tones of 'x' sit one step below those of 'w': its middle tone is the shade tone of 'w'.
const Materials& bat_materials() {
  static const Materials m{
      {'a', {pal::kBatShade, pal::kBat, pal::kBatLight}},
      {'w', {pal::kWingShade, pal::kWing, pal::kWingLight}},
      {'x', {pal::kBatShade, pal::kWingShade, pal::kWing}},
      {'e', flat(pal::kEyeYellow)},
      {'c', flat(pal::kClaw)},
  };
  return m;
}

// The frame number indexes both four-entry tables, so it must stay within 0 to 3.
kilat::Image bat_frame(int i) {
  // Wing tip heights over a flap: up, level, down, level.
  static constexpr float kTip[4] = {14.5f, 9.5f, 3.0f, 8.5f};
  // The body answers the wings: it is highest, by one pixel, in frame 2, where the tips are
  // lowest.
  static constexpr float kBody[4] = {0, 0.5f, 1, 0.5f};
  Canvas c(kBatW, kBatH);
  c.place({0, 0}, 0, true);
  const float tip = kTip[i], lift = kBody[i];
  const Vec2 body{0, 7 + lift};
  for (const float side : {-1.0f, 1.0f}) {
    // The far wing (behind, darker) is the one on the side the bat looks away from.
    const char key = side < 0 ? 'x' : 'w';
    // Halfway between tip and body, plus one: (14.5 + 7 + 2) / 2 = 11.75 in frame 0 and (3 + 8 +
    // 2) / 2 = 6.5 in frame 2, so the wing folds over a lowered tip.
    const float elbow = (tip + body.y + 2) / 2;
    c.polygon({body + Vec2{side * 0.8f, 2.2f}, Vec2{side * 5.0f, elbow + 1.5f},
               Vec2{side * 9.4f, tip}, Vec2{side * 8.4f, tip - 2.6f},
               Vec2{side * 6.6f, (tip + body.y) / 2 - 1.0f}, Vec2{side * 4.6f, body.y - 0.4f},
               Vec2{side * 2.8f, body.y - 1.2f}, body + Vec2{side * 0.8f, -1.6f}},
              key);
  }
  c.ellipse(body, 2.6f, 3.2f, 'a');
  const Vec2 head = body + Vec2{1.0f, 3.4f};
  // The ears come before the head disc, which hides their bases.
  c.polygon({head + Vec2{-2.0f, 0.5f}, head + Vec2{-1.6f, 4.2f}, head + Vec2{-0.2f, 1.4f}}, 'a');
  c.polygon({head + Vec2{0.4f, 1.2f}, head + Vec2{1.8f, 4.4f}, head + Vec2{2.2f, 0.6f}}, 'a');
  c.disc(head, 2.2f, 'a');
  c.dot(head + Vec2{1.2f, 0.2f}, 'e');
  c.dot(head + Vec2{-0.2f, 0.2f}, 'e');
  c.dot(head + Vec2{0.8f, -1.6f}, 'c');
  // Little feet tucked under.
  c.dot(body + Vec2{-0.8f, -3.4f}, 'c');
  c.dot(body + Vec2{0.8f, -3.4f}, 'c');
  return c.render(bat_materials());
}

kilat::AnimationClip build_bat_fly() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(bat_frame(i));
  return clip_of(frames, 12, true, {0.5f, 0.5f}, kBatPixelsPerUnit);
}

}  // namespace

const kilat::AnimationClip& bat_fly() {
  static const kilat::AnimationClip clip = build_bat_fly();
  return clip;
}

}  // namespace art
