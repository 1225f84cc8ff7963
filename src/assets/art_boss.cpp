/*
 * Paints the boss's body clip and head sprite and the electric ball's clip. The body is painted
 * without a head, which is a picture of its own and has to be placed at the offset worked out at
 * the end from the body's pivot. Shapes go on from back to front, so the order of the calls
 * decides what hides what. Finished pictures live in function statics, built on first use.
 */
#include "assets/art_boss.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/paint.h"
#include "assets/palette.h"

namespace art {

namespace {

using kilat::Vec2;

// 64 x 56 pixels are 4 x 3.5 units at 16 to the unit; `boss_body_centre()` uses the same scale.
constexpr int kBossW = 64, kBossH = 56;
// Up and to the right of the body: see art_boss.h.
constexpr Vec2 kBodyPivot{1.375f, 1.2143f};
constexpr int kHeadW = 30, kHeadH = 28;

// 'r' and 'R' share their tones, as do 'm' and 'M'. The separate keys let `only_over` pick out one
// armour part and leave its neighbour alone.
const Materials& boss_materials() {
  static const Materials m{
      {'r', {pal::kArmourShade, pal::kArmour, pal::kArmourLight}},
      {'R', {pal::kArmourShade, pal::kArmour, pal::kArmourLight}},
      {'m', {pal::kMetalShade, pal::kMetal, pal::kMetalLight}},
      {'M', {pal::kMetalShade, pal::kMetal, pal::kMetalLight}},
      {'d', {pal::kOutline, pal::kMetalShade, pal::kMetal}},
      {'g', {pal::kGoldShade, pal::kGold, pal::kGoldLight}},
      {'w', {pal::kWingShade, pal::kWing, pal::kWingLight}},
      {'b', {pal::kBoltBlue, pal::kBoltCyan, pal::kBoltPale}},
      {'B', flat(pal::kBoltPale)},
      {'W', flat(pal::kWhite)},
      {'c', {pal::kMuzzleShade, pal::kClaw, pal::kWhite}},
      {'f', {pal::kFireRed, pal::kFireOrange, pal::kFireYellow}},
      {'y', flat(pal::kFireCore)},
      {'k', flat(pal::kOutline)},
  };
  return m;
}

// A bat wing of dark metal bones with a torn membrane between them, spreading to `side`.
void boss_wing(Canvas& c, Vec2 root, float side, float beat) {
  // `side` is -1 or 1 and flips x, so one set of offsets serves both wings. `beat` is in pixels
  // and moves the outer points most: at 3.5 the top tip rises by 3.5 and the knuckle by 1.75,
  // while the points at the root stay still.
  auto at = [&](float x, float y) { return root + Vec2{side * x, y}; };
  const Vec2 knuckle = at(8, 11 + beat * 0.5f);
  const Vec2 tips[3] = {at(14, 22 + beat), at(23, 11 + beat * 0.7f), at(21, -5 + beat * 0.4f)};
  // The points must go round the membrane in order, because the polygon joins them in turn.
  std::vector<Vec2> edge{at(-1, 3), knuckle, tips[0]};
  // Between two tips the membrane sags into a scallop.
  for (int k = 0; k < 2; ++k) {
    const Vec2 a = tips[k], b = tips[k + 1];
    // The middle of the two tips is pulled 40% of the way to the knuckle. With no beat, tips (14,
    // 22) and (23, 11) have their middle at (18.5, 16.5); the knuckle at (8, 11) draws it in to
    // (14.3, 14.3).
    edge.push_back(a + (b - a) * 0.5f + (knuckle - (a + b) * 0.5f) * 0.4f);
    edge.push_back(b);
  }
  edge.push_back(at(8, -9 + beat * 0.2f));
  edge.push_back(at(0, -5));
  c.polygon(edge, 'w');
  c.capsule(root, knuckle, 1.5f, 1.1f, 'd');
  for (const Vec2 tip : tips) c.capsule(knuckle, tip, 0.9f, 0.5f, 'd');
  c.dot(knuckle, 'g');
}

// Seen from the front, hovering, one claw raised high with the ball.
kilat::Image boss_body_frame(int i) {
  Canvas c(kBossW, kBossH);
  // Four quarter turns of a sine make one full hover, so frame 3 leads back into frame 0. The bob
  // goes 0, 1, 0, -1; rounding keeps it to whole pixels, so the parts shift without their edges
  // changing.
  const float phase = static_cast<float>(i) * kilat::kPi / 2;
  const float bob = std::round(std::sin(phase));
  const Vec2 centre{0, 27 + bob};
  const float beat = std::sin(phase) * 3.5f;
  boss_wing(c, centre + Vec2{-7, 8}, -1, beat);
  boss_wing(c, centre + Vec2{7, 8}, 1, beat);
  // The thruster under the body: a cyan flame that flickers.
  const float flame = 6 + static_cast<float>((i * 3) % 4);
  // The flame's length goes 6, 9, 8, 7 over the four frames, out of step with the bob.
  c.polygon({centre + Vec2{-4.5f, -13}, centre + Vec2{4.5f, -13}, centre + Vec2{0, -13 - flame}},
            'b');
  c.polygon({centre + Vec2{-2, -13}, centre + Vec2{2, -13}, centre + Vec2{0, -13 - flame * 0.6f}},
            'B');
  // Painted after the flames to cover their flat tops.
  c.box(centre + Vec2{-4.5f, -14}, centre + Vec2{4.5f, -10}, 'm');
  // Armour skirt plates sway a little.
  for (int k = 0; k < 4; ++k) {
    // Plates start 4.5 apart and are 4.3 wide, which leaves a thin gap between them. Only the
    // lower corners sway, and adding `k` to the phase keeps the plates from moving as one.
    const float x = -9.0f + static_cast<float>(k) * 4.5f;
    const float sway = std::sin(phase + static_cast<float>(k)) * 0.8f;
    c.polygon({centre + Vec2{x, -2}, centre + Vec2{x + 4.3f, -2},
               centre + Vec2{x + 3.9f + sway, -10.5f}, centre + Vec2{x + 0.3f + sway, -11}},
              k % 2 ? 'R' : 'r');
  }
  // The chest narrows from broad shoulders to the waist, lacquered with a gold sash.
  c.polygon({centre + Vec2{-11, 12}, centre + Vec2{11, 12}, centre + Vec2{10, 3},
             centre + Vec2{7, -4}, centre + Vec2{-7, -4}, centre + Vec2{-10, 3}},
            'r');
  c.only_over("r");
  c.box(centre + Vec2{-12, -4}, centre + Vec2{12, -1.8f}, 'g');
  // The sash below has already turned its pixels to 'g', so this seam, though it starts at -2,
  // stops at the sash's top edge at -1.8.
  c.box(centre + Vec2{-0.5f, -2}, centre + Vec2{0.5f, 12}, 'R');
  c.box(centre + Vec2{-12, 3.2f}, centre + Vec2{12, 4}, 'R');
  c.only_over("");
  c.disc(centre + Vec2{0, 7.5f}, 3.2f, 'g');
  c.disc(centre + Vec2{0, 7.5f}, 2.2f, 'b');
  c.dot(centre + Vec2{-0.6f, 8.2f}, 'B');
  // The near arm hangs with its fist clenched.
  const Vec2 ls = centre + Vec2{-11, 8};
  c.capsule(ls, centre + Vec2{-15, -1}, 2.5f, 2.2f, 'm');
  c.capsule(centre + Vec2{-15, -1}, centre + Vec2{-13, -7}, 2.3f, 2.5f, 'R');
  c.disc(centre + Vec2{-13, -8.5f}, 2.6f, 'M');
  c.disc(centre + Vec2{-15, -1}, 1.8f, 'g');
  // The far arm is raised high to the side, its open claw round the electric ball it charges.
  const Vec2 shoulder = centre + Vec2{11, 8};
  // The header tells callers where the open claw lies from the pivot, so moving these points means
  // changing that text and whatever places the ball by it.
  const Vec2 elbow = centre + Vec2{19, 9};
  const Vec2 wrist = centre + Vec2{24, 15};
  const Vec2 palm = centre + Vec2{26, 17};
  c.capsule(shoulder, elbow, 2.6f, 2.3f, 'm');
  c.capsule(elbow, wrist, 2.4f, 2.6f, 'm');
  c.capsule(elbow + (wrist - elbow) * 0.35f, wrist, 2.8f, 3.0f, 'R');
  c.disc(elbow, 2.0f, 'g');
  c.disc(palm, 2.6f, 'M');
  for (int k = 0; k < 3; ++k) {
    const float a = -45.0f + static_cast<float>(k) * 45;
    // The base vector points up and to the right, and the turns of -45, 0 and 45 fan the fingers
    // out from level to upright.
    c.capsule(palm, palm + kilat::rotate({3.0f, 3.0f}, a), 0.9f, 0.4f, 'c');
  }
  // The shoulder pads come last so that they cover the tops of both arms.
  for (const float side : {-1.0f, 1.0f}) {
    c.ellipse(centre + Vec2{side * 11, 10.5f}, 6.0f, 4.4f, 'R', side * -18);
    c.only_over("R");
    c.capsule(centre + Vec2{side * 5, 13}, centre + Vec2{side * 16, 9}, 0.6f, 0.6f, 'g');
    c.only_over("");
  }
  return c.render(boss_materials());
}

kilat::AnimationClip build_boss_body() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(boss_body_frame(i));
  return clip_of(frames, 6, true, kBodyPivot);
}

kilat::Sprite build_boss_head() {
  Canvas c(kHeadW, kHeadH);
  const Vec2 face{0, 12};
  // Gold horns sweep up and out from the helmet.
  for (const float side : {-1.0f, 1.0f}) {
    // The horns go first so that the helmet hides their roots. Their tips reach 12 + 15 + 0.6 =
    // 27.6 of the 28 pixels in height.
    c.capsule(face + Vec2{side * 6, 6}, face + Vec2{side * 10.5f, 10}, 2.2f, 1.6f, 'g');
    c.capsule(face + Vec2{side * 10.5f, 10}, face + Vec2{side * 11.5f, 15}, 1.6f, 0.6f, 'g');
  }
  c.ellipse(face + Vec2{0, 5}, 9.0f, 5.5f, 'm');
  c.ellipse(face, 8.0f, 8.6f, 'r');
  // The face already covers the middle of the helmet, so the gold band shows only at the two
  // sides.
  c.only_over("m");
  c.box(face + Vec2{-10, 5.5f}, face + Vec2{10, 6.5f}, 'g');
  c.only_over("");
  c.polygon({face + Vec2{-1.5f, 9}, face + Vec2{1.5f, 9}, face + Vec2{0, 14}}, 'g');
  // A scowl: the brows slant in over glowing eyes.
  for (const float side : {-1.0f, 1.0f}) {
    c.polygon({face + Vec2{side * 1.0f, 2.6f}, face + Vec2{side * 6.6f, 4.4f},
               face + Vec2{side * 6.2f, 1.4f}, face + Vec2{side * 1.6f, 0.6f}},
              'k');
    c.polygon({face + Vec2{side * 2.0f, 1.2f}, face + Vec2{side * 5.8f, 2.0f},
               face + Vec2{side * 5.2f, -0.2f}, face + Vec2{side * 2.4f, -0.4f}},
              'B');
  }
  // The mouth, open on white fangs.
  c.ellipse(face + Vec2{0, -4.6f}, 5.0f, 2.4f, 'k');
  for (const float x : {-3.6f, 3.6f}) {
    c.polygon({face + Vec2{x - 1.2f, -2.6f}, face + Vec2{x + 1.2f, -2.6f}, face + Vec2{x, -6}},
              'W');
  }
  // The lower fangs point up and stand between the two upper ones.
  for (const float x : {-1.2f, 1.2f})
    c.polygon({face + Vec2{x - 0.8f, -6.8f}, face + Vec2{x + 0.8f, -6.8f}, face + Vec2{x, -4.8f}},
              'W');
  return sprite_of(c.render(boss_materials()), {0.5f, 0.5f});
}

// ---- The electric ball ----------------------------------------------------------------------

kilat::Image ball_frame(int i) {
  constexpr int kSize = 16;
  Canvas c(kSize, kSize);
  const Vec2 centre{0, 8};
  c.disc(centre, 5.4f, 'b');
  c.disc(centre + Vec2{-0.6f, 0.6f}, 3.2f, 'B');
  c.disc(centre + Vec2{-1.0f, 1.0f}, 1.4f, 'W');
  // Crackling arcs jump out in new places every frame.
  for (int k = 0; k < 3; ++k) {
    const float a = noise(static_cast<std::uint32_t>(i * 31 + k * 7)) * 2 * kilat::kPi;
    // Arcs start inside the ball, whose radius is 5.4, so they seem to spring from it. Each step
    // turns away from the arc's own outward angle, not from the step before, so an arc cannot curl
    // back into the ball.
    Vec2 at = centre + Vec2{std::cos(a), std::sin(a)} * 4.5f;
    for (int s = 0; s < 3; ++s) {
      const float wob = (noise(static_cast<std::uint32_t>(i * 97 + k * 13 + s)) - 0.5f) * 1.6f;
      const Vec2 next = at + Vec2{std::cos(a + wob), std::sin(a + wob)} * 1.3f;
      c.capsule(at, next, 0.5f, 0.5f, 'y');
      at = next;
    }
  }
  // The ball needs its own table because 'y' is bolt yellow here but a fire colour in
  // `boss_materials()`.
  kilat::Image img = c.render(Materials{
      {'b', {pal::kBoltBlue, pal::kBoltCyan, pal::kBoltPale}},
      {'B', flat(pal::kBoltPale)},
      {'W', flat(pal::kWhite)},
      {'y', flat(pal::kBoltYellow)},
  });
  return img;
}

kilat::AnimationClip build_electric_ball() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(ball_frame(i));
  return clip_of(frames, 14, true, {0.5f, 0.5f});
}

}  // namespace

const kilat::AnimationClip& boss_body() {
  static const kilat::AnimationClip clip = build_boss_body();
  return clip;
}

kilat::Sprite boss_head() {
  static const kilat::Sprite sprite = build_boss_head();
  return sprite;
}

// The pivot is a fraction of the picture's size, so its distance from the middle (0.5) times the
// size in units gives the offset: (0.5 - 1.375) * 64 / 16 = -3.5 across and about -2.5 up.
kilat::Vec2 boss_body_centre() {
  return {(0.5f - kBodyPivot.x) * kBossW / 16, (0.5f - kBodyPivot.y) * kBossH / 16};
}

// Comes to about (-3.5, -1.05). It follows the pivot by itself, but 1.45 has to be set again if
// the shoulders move within the picture.
kilat::Vec2 boss_head_offset() {
  return boss_body_centre() + Vec2{0, 1.45f};
}

const kilat::AnimationClip& electric_ball() {
  static const kilat::AnimationClip clip = build_electric_ball();
  return clip;
}

}  // namespace art
