/*
 * Paints the bear's walk, attack and hurt clips from code. A builder fills in one pose per frame,
 * the frame painter turns that pose into an image by laying shapes from back to front under
 * one-letter material keys, and the images are then joined into a clip whose pivot is the bottom
 * centre. The public functions build their clip on the first call and keep it in a static, so
 * later calls return the same object.
 */
#include "assets/art_bear.h"

#include <cmath>
#include <vector>

#include "assets/paint.h"
#include "assets/palette.h"

namespace art {

namespace {

using kilat::Vec2;

// In pixels: at 16 to the unit, 36 x 34 gives the 2.25 x 2.125 units that the header states.
constexpr int kBearW = 36, kBearH = 34;

// The near limbs' key 'U' runs one tone lighter than the body's 'u', and the far limbs have their
// own 'F', so limbs of the same fur still read apart where they cross the body.
const Materials& bear_materials() {
  static const Materials m{
      {'u', {pal::kFurShade, pal::kFur, pal::kFurLight}},
      {'U', {pal::kFur, pal::kFurLight, pal::kMuzzleShade}},
      {'F', {pal::kFurShade, pal::kFurFar, pal::kFur}},
      {'m', {pal::kMuzzleShade, pal::kMuzzle, pal::kMuzzleLight}},
      {'i', flat(pal::kMuzzleShade)},
      {'c', flat(pal::kClaw)},
      {'n', flat(pal::kOutline)},
      {'e', flat(pal::kEyeRed)},
      {'s', {pal::kClaw, pal::kWhite, pal::kWhite}},
  };
  return m;
}

// A builder sets only what differs from these defaults. The strike pose, for one, never sets
// `far_elbow` and so keeps 30; a changed default reaches such poses too.
struct BearPose {
  float bob = 0;
  float lean = 6;
  float near_leg = 0, far_leg = 0;     // swing of each leg
  float near_arm = 20, far_arm = -10;  // swing of each arm
  float near_elbow = 30, far_elbow = 30;
  bool eye_shut = false;
  bool claw_streaks = false;
};

void bear_leg(Canvas& c, Vec2 hip, float swing, char key) {
  const Vec2 foot = hip + hang(swing) * 7.5f;
  c.capsule(hip, foot, 3.2f, 2.7f, key);
  c.ellipse(foot + Vec2{1.2f, -0.6f}, 3.2f, 1.9f, key);
}

void bear_arm(Canvas& c, Vec2 shoulder, float swing, float elbow_bend, char key, bool claws) {
  // The elbow's bend adds to the shoulder's swing, so the forearm follows when the upper arm
  // turns: the raised near arm, 125 with a bend of 25, points its forearm at 150.
  const Vec2 elbow = shoulder + hang(swing) * 4.5f;
  const Vec2 paw = elbow + hang(swing + elbow_bend) * 4.0f;
  c.capsule(shoulder, elbow, 2.8f, 2.5f, key);
  c.capsule(elbow, paw, 2.5f, 2.3f, key);
  c.disc(paw, 2.6f, key);
  if (claws) {
    const Vec2 d = hang(swing + elbow_bend);
    const Vec2 side{-d.y, d.x};
    // `side` is square to the forearm, so the three claws sit in a row across the end of the paw,
    // 1.3 apart.
    for (int k = -1; k <= 1; ++k)
      c.dot(paw + d * 2.6f + side * (1.3f * static_cast<float>(k)), 'c');
  }
}

kilat::Image bear_frame(const BearPose& p) {
  Canvas c(kBearW, kBearH);
  // Drawn facing right, then mirrored: the bear faces the hero on its left.
  c.place({0, 0}, 0, true);
  // The other parts hang off `body`, so `bob` lifts the whole bear. At a bob of 1 the higher ear
  // reaches 17 + 9 + 5.6 + 2.4 = 34, the full canvas height, which leaves no room for more.
  const Vec2 body{-1, 16 + p.bob};
  const Vec2 head = body + Vec2{5.5f, 9.0f};
  const Vec2 shoulder = body + Vec2{3.5f, 6};
  bear_arm(c, shoulder + Vec2{-2, 0}, p.far_arm, p.far_elbow, 'F', true);
  bear_leg(c, body + Vec2{-3, -6}, p.far_leg, 'F');
  // `lean` tilts just this ellipse and the belly's. The head, arms and legs keep their places, so
  // a pose has to show a strong lean through its arm and leg swings as well.
  c.ellipse(body, 8.2f, 9.2f, 'u', -p.lean);
  // Keeps the belly and chest patches from spilling past the body's edge.
  c.only_over("u");
  c.ellipse(body + Vec2{4.5f, -2.0f}, 3.4f, 5.2f, 'm', -p.lean);
  c.disc(body + Vec2{4.0f, 5.0f}, 3.4f, 'm');
  c.only_over("m");
  c.disc(body + Vec2{4.6f, 6.8f}, 3.2f, 'u');
  c.only_over("");
  bear_leg(c, body + Vec2{1.5f, -6.5f}, p.near_leg, 'U');
  // Ears behind the head, then the head, the muzzle and the face.
  for (const Vec2 ear : {Vec2{-3.8f, 4.4f}, Vec2{1.6f, 5.6f}}) {
    c.disc(head + ear, 2.4f, 'u');
    c.disc(head + ear + Vec2{0.3f, -0.2f}, 1.1f, 'i');
  }
  c.disc(head, 6.0f, 'u');
  c.ellipse(head + Vec2{5.0f, -2.0f}, 3.6f, 2.6f, 'm');
  c.disc(head + Vec2{8.0f, -1.2f}, 1.3f, 'n');
  c.box(head + Vec2{4.5f, -4.2f}, head + Vec2{7.5f, -3.6f}, 'n');
  if (p.eye_shut) {
    c.box(head + Vec2{1.6f, 0.8f}, head + Vec2{4.0f, 1.4f}, 'n');
  } else {
    c.dot(head + Vec2{2.6f, 1.0f}, 'e');
    c.dot(head + Vec2{3.6f, 1.0f}, 'e');
    // A heavy brow makes it angry.
    c.dot(head + Vec2{1.6f, 2.6f}, 'n');
    c.dot(head + Vec2{2.6f, 2.2f}, 'n');
    c.dot(head + Vec2{3.6f, 1.9f}, 'n');
  }
  // The fang shows under the muzzle.
  c.dot(head + Vec2{6.0f, -4.4f}, 's');
  bear_arm(c, shoulder + Vec2{1, 0}, p.near_arm, p.near_elbow, 'U', true);
  if (p.claw_streaks) {
    for (int k = 0; k < 3; ++k) {
      const float o = static_cast<float>(k) * 2.2f;
      c.capsule(body + Vec2{10.0f + o * 0.2f, 13.0f - o}, body + Vec2{16.5f, 3.0f - o}, 0.55f,
                0.45f, 's');
    }
  }
  kilat::Image img = c.render(bear_materials());
  settle(img);
  return img;
}

// The far leg mirrors the near one, and each arm swings against the leg on its side: in frame 0
// the near leg is at 30, the near arm at 55 - 18 = 37 and the far arm at 65 + 18 = 83. Frames 1
// and 3 are the same passing pose, one pixel higher.
kilat::AnimationClip build_bear_walk() {
  static constexpr float kLeg[4] = {30, 6, -30, 6};
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 4; ++i) {
    BearPose p;
    p.near_leg = kLeg[i];
    p.far_leg = -kLeg[i];
    p.near_arm = 55 - kLeg[i] * 0.6f;
    p.far_arm = 65 + kLeg[i] * 0.6f;
    p.near_elbow = 20;
    p.far_elbow = 20;
    p.bob = i % 2 ? 1.0f : 0.0f;
    frames.push_back(bear_frame(p));
  }
  return clip_of(frames, 6, true, {0.5f, 0});
}

kilat::AnimationClip build_bear_attack() {
  std::vector<kilat::Image> frames;
  BearPose raise;
  raise.lean = -10;
  raise.near_arm = 125;
  raise.near_elbow = 25;
  raise.far_arm = 100;
  raise.far_elbow = 30;
  raise.near_leg = 14;
  raise.far_leg = -14;
  raise.bob = 1;
  frames.push_back(bear_frame(raise));
  BearPose strike;
  strike.lean = 16;
  strike.near_arm = 70;
  strike.near_elbow = 10;
  strike.far_arm = 40;
  strike.near_leg = 22;
  strike.far_leg = -18;
  strike.claw_streaks = true;
  frames.push_back(bear_frame(strike));
  BearPose follow;
  follow.lean = 12;
  follow.near_arm = 20;
  follow.near_elbow = 20;
  follow.far_arm = 60;
  follow.near_leg = 18;
  follow.far_leg = -16;
  frames.push_back(bear_frame(follow));
  return clip_of(frames, 8, true, {0.5f, 0});
}

kilat::AnimationClip build_bear_hurt() {
  BearPose p;
  p.lean = -16;
  p.near_arm = 70;
  p.near_elbow = 60;
  p.far_arm = 100;
  p.near_leg = 10;
  p.far_leg = -10;
  p.eye_shut = true;
  return clip_of({bear_frame(p)}, 1, false, {0.5f, 0});
}

}  // namespace

const kilat::AnimationClip& bear_walk() {
  static const kilat::AnimationClip clip = build_bear_walk();
  return clip;
}

const kilat::AnimationClip& bear_attack() {
  static const kilat::AnimationClip clip = build_bear_attack();
  return clip;
}

const kilat::AnimationClip& bear_hurt() {
  static const kilat::AnimationClip clip = build_bear_hurt();
  return clip;
}

}  // namespace art
