/*
 * Draws the test scene's cast frame by frame and packs the frames into animation clips. The
 * robot's four clips share one painter, `robot_frame`, which takes a pose of limb angles; the bat
 * and the blob have painters that pick their shape from a frame index. Shapes are keyed on a
 * Canvas with y up and coloured at the render. The public functions build their clip on the first
 * call and return a reference to that same static from then on.
 */
#include "assets/art_test.h"

#include <cmath>
#include <vector>

#include "assets/paint.h"
#include "assets/palette.h"

namespace art {

namespace {

using kilat::Vec2;

// A limb's direction from straight down, swinging forward by `deg`.
Vec2 hang(float deg) {
  // 0 gives {0, -1}, straight down; 90 gives {1, 0}, straight ahead for a figure facing right; 150
  // gives about {0.5, 0.87}, well above the shoulder.
  const float r = kilat::deg_to_rad(deg);
  return {std::sin(r), -std::cos(r)};
}

const Materials& robot_materials() {
  // 'h' and 'H' have the same colours but must stay apart: the visor is limited to 'h', the
  // helmet, while the chest plate uses 'H'. The limbs on the far side take the darker 'f'.
  static const Materials m{
      {'h', {pal::kSoulDeep, pal::kSoul, pal::kSoulLight}},
      {'H', {pal::kSoulDeep, pal::kSoul, pal::kSoulLight}},
      {'m', {pal::kMetalShade, pal::kMetal, pal::kMetalLight}},
      {'f', {pal::kMetalShade, pal::kMetalShade, pal::kMetal}},
      {'b', {pal::kBoltBlue, pal::kSoulDeep, pal::kSoul}},
      {'c', flat(pal::kBoltPale)},
      {'k', flat(pal::kOutline)},
      {'y', flat(pal::kBoltYellow)},
      {'w', {pal::kSteelShade, pal::kSteel, pal::kWhite}},
  };
  return m;
}

// Angles are in degrees as `hang` takes them, positive being forward. The defaults are a stand
// with the arms slightly parted.
struct RobotPose {
  float near_leg = 0, far_leg = 0;
  float near_arm = 10, far_arm = -10;
  float lift = 0;  // the whole body raised, for the bob of the run
  bool visor_dim = false;
};

kilat::Image robot_frame(const RobotPose& p, bool grounded) {
  Canvas c(24, 24);
  // All parts are placed from the hip, so `lift` moves the whole body without bending it.
  const Vec2 hip{0, 6 + p.lift};
  // The boot box reaches 3 px ahead of the ankle and 2 behind, so the feet point the way the robot
  // looks. It stays level whatever the swing.
  auto leg = [&](float swing, float x, char key) {
    const Vec2 top = hip + Vec2{x, 0};
    const Vec2 foot = top + hang(swing) * 4.5f;
    c.capsule(top, foot, 1.5f, 1.4f, key);
    c.box(foot + Vec2{-2.0f, -1.8f}, foot + Vec2{3.0f, 0.8f}, 'b');
  };
  auto arm = [&](float swing, float x, char key) {
    const Vec2 shoulder = hip + Vec2{x, 5.0f};
    const Vec2 hand = shoulder + hang(swing) * 4.0f;
    c.capsule(shoulder, hand, 1.3f, 1.2f, key);
    c.disc(hand, 1.6f, 'w');
  };
  // The order of painting gives the depth: far arm and leg, body, near leg, head, and the near arm
  // over everything.
  arm(p.far_arm, -0.5f, 'f');
  leg(p.far_leg, -1.0f, 'f');
  c.box(hip + Vec2{-3.5f, -0.5f}, hip + Vec2{3.5f, 6.5f}, 'm');
  c.box(hip + Vec2{-2.5f, 1.5f}, hip + Vec2{2.5f, 4.5f}, 'H');
  c.dot(hip + Vec2{1.0f, 3.0f}, 'y');
  leg(p.near_leg, 1.0f, 'm');
  // A round helmet with a visor looking ahead and a stubby antenna.
  const Vec2 head = hip + Vec2{0.5f, 11.0f};
  c.capsule(head + Vec2{-1.5f, 3.5f}, head + Vec2{-2.5f, 5.5f}, 0.5f, 0.5f, 'm');
  c.dot(head + Vec2{-2.6f, 5.8f}, 'y');
  c.disc(head, 4.3f, 'h');
  c.only_over("h");
  // The box runs to 5 px ahead of the head's centre, past the helmet's radius of 4.3. The limit to
  // 'h' trims it to the round edge.
  c.box(head + Vec2{0.2f, -1.2f}, head + Vec2{5, 1.4f}, p.visor_dim ? 'm' : 'c');
  c.only_over("");
  if (!p.visor_dim) c.dot(head + Vec2{3.0f, 0.4f}, 'k');
  arm(p.near_arm, 1.0f, 'm');
  kilat::Image img = c.render(robot_materials());
  // Only the standing and running frames are settled. The jump and fall pass false and keep the
  // height that their lift gives them.
  if (grounded) settle(img);
  return img;
}

kilat::AnimationClip build_rockman_idle() {
  // The two frames differ only in the visor, so the body keeps still during the blink.
  RobotPose open, blink;
  blink.visor_dim = true;
  return clip_of({robot_frame(open, true), robot_frame(blink, true)}, 1.5f, true, {0.5f, 0});
}

kilat::AnimationClip build_rockman_run() {
  // Frames 0 and 2 are the long strides, 1 and 3 the moments when the legs pass.
  static constexpr float kSwing[4] = {35, 0, -35, 0};
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 4; ++i) {
    RobotPose p;
    p.near_leg = kSwing[i];
    p.far_leg = -kSwing[i];
    // Each arm swings against the leg of its own side: in frame 0 the near leg is at 35 and the
    // near arm at -35. The body is lifted on the odd frames, as the legs pass.
    p.near_arm = -kSwing[i];
    p.far_arm = kSwing[i];
    p.lift = i % 2 ? 1.0f : 0.0f;
    frames.push_back(robot_frame(p, true));
  }
  return clip_of(frames, 10, true, {0.5f, 0});
}

kilat::AnimationClip build_rockman_jump() {
  RobotPose p;
  p.near_leg = 40;
  p.far_leg = -15;
  // 150 degrees throws the near arm up past the head, while the legs split fore and aft.
  p.near_arm = 150;
  p.far_arm = -40;
  p.lift = 2;
  return clip_of({robot_frame(p, false)}, 1, false, {0.5f, 0});
}

kilat::AnimationClip build_rockman_fall() {
  RobotPose p;
  p.near_leg = 15;
  p.far_leg = -10;
  // At 110 degrees either way both hands are spread wide and a little above the shoulders.
  p.near_arm = 110;
  p.far_arm = -110;
  p.lift = 2;
  return clip_of({robot_frame(p, false)}, 1, false, {0.5f, 0});
}

kilat::Image test_bat_frame(int i) {
  Canvas c(16, 12);
  c.place({0, 0}, 0, true);  // drawn facing right, shown facing left
  // The wing tip is high in frame 0 and low in frame 1. The trailing corner follows it at (tip +
  // 5) / 2 - 1: 7 for the raised wing, 2.75 for the lowered one.
  const float tip = i == 0 ? 11.0f : 2.5f;
  for (const float side : {-1.0f, 1.0f})
    c.polygon({{side * 0.8f, 7.5f},
               {side * 7.5f, tip},
               {side * 5.5f, (tip + 5) / 2 - 1},
               {side * 3.5f, 4.0f},
               {side * 0.8f, 4.5f}},
              'w');
  // The body comes after the wings and covers their roots.
  c.ellipse({0, 6}, 2.4f, 2.8f, 'a');
  c.polygon({{-1.6f, 7.5f}, {-1.2f, 10.5f}, {0, 8.2f}}, 'a');
  c.polygon({{0.4f, 8.2f}, {1.6f, 10.5f}, {1.8f, 7.5f}}, 'a');
  c.dot({1.0f, 6.5f}, 'e');
  return c.render(Materials{{'a', {pal::kGrassShade, pal::kGrass, pal::kGrassLight}},
                            {'w', {pal::kGrassShade, pal::kGrassShade, pal::kGrass}},
                            {'e', flat(pal::kEyeYellow)}});
}

kilat::AnimationClip build_test_bat() {
  return clip_of({test_bat_frame(0), test_bat_frame(1)}, 8, true, {0.5f, 0.5f});
}

kilat::Image blob_frame(int i) {
  // A wider frame is also a flatter one, so the blob seems to keep its bulk: 6.5 x 4.8, 7.2 x 4.0,
  // 6.0 x 5.4. Both tables are indexed by the frame, so they must stay the same length.
  static constexpr float kRx[3] = {6.5f, 7.2f, 6.0f};
  static constexpr float kRy[3] = {4.8f, 4.0f, 5.4f};
  Canvas c(16, 12);
  // The centre lies one vertical radius up, so the underside rests at y = 0 in all three frames.
  c.ellipse({0, kRy[i]}, kRx[i], kRy[i], 'g');
  c.only_over("g");
  c.ellipse({-2.5f, kRy[i] * 1.45f}, 1.6f, 0.9f, 'l');
  c.only_over("");
  for (const float x : {0.8f, 3.6f}) {
    // The eyes hang at 0.9 of the vertical radius and ride the squash: their lower edge is at 4.3,
    // 3.6 and 4.9 px in turn.
    c.box({x - 0.5f, kRy[i] * 0.9f}, {x + 0.6f, kRy[i] * 0.9f + 1.8f}, 'e');
    c.dot({x + 0.4f, kRy[i] * 0.9f + 0.4f}, 'k');
  }
  kilat::Image img = c.render(Materials{{'g', {pal::kGrassShade, pal::kGrassLight, pal::kGrassTip}},
                                        {'l', flat(pal::kWhite)},
                                        {'e', flat(pal::kWhite)},
                                        {'k', flat(pal::kOutline)}});
  settle(img);
  return img;
}

kilat::AnimationClip build_slope_blob() {
  return clip_of({blob_frame(0), blob_frame(1), blob_frame(2)}, 6, true, {0.5f, 0});
}

}  // namespace

const kilat::AnimationClip& rockman_idle() {
  static const kilat::AnimationClip clip = build_rockman_idle();
  return clip;
}

const kilat::AnimationClip& rockman_run() {
  static const kilat::AnimationClip clip = build_rockman_run();
  return clip;
}

const kilat::AnimationClip& rockman_jump() {
  static const kilat::AnimationClip clip = build_rockman_jump();
  return clip;
}

const kilat::AnimationClip& rockman_fall() {
  static const kilat::AnimationClip clip = build_rockman_fall();
  return clip;
}

const kilat::AnimationClip& test_bat_fly() {
  static const kilat::AnimationClip clip = build_test_bat();
  return clip;
}

const kilat::AnimationClip& slope_blob() {
  static const kilat::AnimationClip clip = build_slope_blob();
  return clip;
}

}  // namespace art
