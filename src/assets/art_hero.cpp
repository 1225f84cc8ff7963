#include "assets/art_hero.h"

#include <cmath>
#include <vector>

#include "assets/paint.h"
#include "assets/palette.h"

namespace art {

namespace {

using kilat::Vec2;

constexpr int kFrame = 32;
constexpr Vec2 kPivot{0.5f, 0.0f};

// Up the body, leaning forward by `deg`.
Vec2 rise(float deg) {
  const float r = kilat::deg_to_rad(deg);
  return {std::sin(r), std::cos(r)};
}

Vec2 unit(Vec2 v) {
  const float l = v.length();
  return l > 0 ? v * (1 / l) : Vec2{};
}

struct Limb {
  float swing = 0;  // the upper part, degrees forward from straight down
  float bend = 0;   // the knee folds the shin back, the elbow folds the forearm forward
};

struct Pose {
  Vec2 hip{0, 10};
  float lean = 4;  // torso forward of upright, degrees
  float nod = 0;   // the head's own tilt on top of the lean
  Limb near_leg{6, 4}, far_leg{-6, 4};
  Limb near_arm{12, 20}, far_arm{-8, 20};
  float scarf_lift = 10;  // degrees above straight back
  float scarf_phase = 0;  // where along its wave the scarf is
  float scarf_wave = 22;  // degrees of the flutter
  float scarf_droop = 0;  // degrees the scarf bends down along its length
  float toes = 0;         // feet pointed down by this much (in the air)
  bool eyes_closed = false;
  bool dead_eye = false;
  bool palms_joined = false;  // the hands meet in front of the chest
  float reach = 1;            // arm length, for the poses that stretch
};

const Materials& materials() {
  static const Materials m{
      {'o', {pal::kOutfitShade, pal::kOutfit, pal::kOutfitLight}},
      {'O', {pal::kOutfitShade, pal::kOutfit, pal::kOutfitLight}},
      {'f', {pal::kOutfitShade, pal::kOutfitFar, pal::kOutfit}},
      {'r', {pal::kScarfShade, pal::kScarf, pal::kScarfLight}},
      {'q', {pal::kScarfShade, pal::kScarfShade, pal::kScarf}},
      {'s', {pal::kSkinShade, pal::kSkin, pal::kSkinLight}},
      {'w', {pal::kWrapShade, pal::kWrap, pal::kWrapLight}},
      {'v', {pal::kOutfitShade, pal::kWrapShade, pal::kWrap}},
      {'b', {pal::kScarfShade, pal::kScarfShade, pal::kScarf}},
      {'p', {pal::kSteelShade, pal::kSteel, pal::kSteelLight}},
      {'d', {pal::kOutfitShade, pal::kOutfitShade, pal::kOutfitFar}},
      {'h', {pal::kOutfitShade, pal::kWrapShade, pal::kWrap}},
      {'g', {pal::kGoldShade, pal::kGold, pal::kGoldLight}},
      {'e', flat(pal::kWhite)},
      {'k', flat(pal::kOutline)},
  };
  return m;
}

// A rectangle given in a turned frame (origin, right and up axes) painted as a polygon.
void quad(Canvas& c, Vec2 origin, Vec2 right, Vec2 up, Vec2 lo, Vec2 hi, char key) {
  auto at = [&](float x, float y) { return origin + right * x + up * y; };
  c.polygon({at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)}, key);
}

void draw_leg(Canvas& c, Vec2 hip, Limb l, float toes, char cloth, char wrap, char foot) {
  const Vec2 knee = hip + hang(l.swing) * 5.0f;
  const Vec2 ankle = knee + hang(l.swing - l.bend) * 4.6f;
  const Vec2 shin = unit(ankle - knee);
  c.capsule(hip, knee, 1.9f, 1.6f, cloth);
  c.capsule(knee, ankle, 1.6f, 1.25f, cloth);
  c.capsule(knee + (ankle - knee) * 0.45f, ankle, 1.45f, 1.25f, wrap);
  // The foot points forward, square to the shin, dropping its toes when asked.
  const Vec2 forward = unit(Vec2{-shin.y, shin.x} + shin * (toes / 60.0f));
  c.capsule(ankle + shin * 0.4f, ankle + shin * 0.4f + forward * 2.4f, 1.2f, 0.9f, foot);
}

void draw_arm(Canvas& c, Vec2 shoulder, Limb l, float reach, char cloth, char wrap) {
  const Vec2 elbow = shoulder + hang(l.swing) * (3.8f * reach);
  const Vec2 hand = elbow + hang(l.swing + l.bend) * (3.4f * reach);
  c.capsule(shoulder, elbow, 1.45f, 1.25f, cloth);
  c.capsule(elbow, hand, 1.25f, 1.15f, cloth);
  c.capsule(elbow + (hand - elbow) * 0.4f, hand, 1.2f, 1.1f, wrap);
  c.disc(hand, 1.15f, 's');
}

void draw_scarf(Canvas& c, Vec2 start, const Pose& p) {
  Vec2 at = start;
  constexpr int kLinks = 6;
  for (int i = 1; i <= kLinks; ++i) {
    const float t = static_cast<float>(i) / kLinks;
    const float deg = -p.scarf_lift + p.scarf_droop * t +
                      std::sin(p.scarf_phase + static_cast<float>(i) * 1.15f) * p.scarf_wave * t;
    const Vec2 next = at + kilat::rotate({-1, 0}, deg) * 2.1f;
    c.capsule(at, next, 1.8f - 0.7f * t, 1.75f - 0.75f * t, 'r');
    at = next;
  }
  // A forked end: the second tail hangs a little lower and darker.
  const Vec2 tail = at + kilat::rotate({-1, 0}, -p.scarf_lift + p.scarf_droop + 35) * 2.2f;
  c.capsule(at, tail, 1.0f, 0.6f, 'q');
}

void draw_head(Canvas& c, Vec2 centre, float tilt, const Pose& p) {
  const Vec2 up = rise(tilt), right{up.y, -up.x};
  c.disc(centre, 4.4f, 'o');
  // Headband tails flutter behind the head with the scarf.
  const Vec2 knot = centre + right * -3.6f + up * 2.0f;
  c.capsule(knot,
            knot + kilat::rotate({-1, 0}, -p.scarf_lift + 20 + std::sin(p.scarf_phase) * 15) * 3.2f,
            0.8f, 0.55f, 'b');
  c.capsule(
      knot,
      knot +
          kilat::rotate({-1, 0}, -p.scarf_lift - 10 + std::sin(p.scarf_phase + 1.7f) * 15) * 2.6f,
      0.7f, 0.5f, 'b');
  c.only_over("o");
  quad(c, centre, right, up, {0.2f, -1.3f}, {5.0f, 1.0f}, 's');
  quad(c, centre, right, up, {-5.0f, 1.3f}, {5.0f, 3.0f}, 'b');
  c.only_over("b");
  quad(c, centre, right, up, {1.2f, 1.2f}, {4.6f, 3.1f}, 'p');
  c.only_over("");
  const Vec2 eye = centre + right * 2.6f + up * -0.1f;
  if (p.dead_eye) {
    c.dot(eye, 'k');
    c.dot(eye + right, 'k');
  } else if (p.eyes_closed) {
    c.dot(eye, 'k');
    c.dot(eye + right, 'k');
  } else {
    c.dot(eye, 'e');
    c.dot(eye + right, 'k');
  }
}

// Where the scarf leaves the neck, in the figure's own coordinates.
Vec2 scarf_root(const Pose& p) {
  const Vec2 up = rise(p.lean), right{up.y, -up.x};
  return p.hip + up * 7.6f + right * -1.4f;
}

// Paints the whole figure but its scarf; the canvas's placement turns it as one piece.
void draw_figure(Canvas& c, const Pose& p) {
  const Vec2 up = rise(p.lean), right{up.y, -up.x};
  const Vec2 hip = p.hip;
  const Vec2 waist = hip + up * 1.5f;
  const Vec2 shoulder = hip + up * 6.2f;
  const Vec2 neck = hip + up * 7.4f;
  const Vec2 head = neck + rise(p.lean + p.nod) * 3.6f;

  draw_arm(c, shoulder + right * -0.6f, p.far_arm, p.reach, 'f', 'v');
  draw_leg(c, hip + right * -0.6f, p.far_leg, p.toes, 'f', 'v', 'v');
  // The sword's hilt peeks over the back shoulder.
  const Vec2 hilt = shoulder + right * -2.2f + up * 0.6f;
  c.capsule(hilt, hilt + unit(up * 0.8f + right * -0.6f) * 4.5f, 0.75f, 0.7f, 'h');
  c.dot(hilt + unit(up * 0.8f + right * -0.6f) * 1.2f, 'g');
  c.capsule(waist, shoulder, 2.5f, 2.9f, 'o');
  draw_leg(c, hip + right * 0.4f, p.near_leg, p.toes, 'O', 'w', 'w');
  c.only_over("oO");
  quad(c, hip, right, up, {-3.5f, 2.0f}, {3.5f, 3.0f}, 'r');
  c.only_over("");
  draw_head(c, head, p.lean + p.nod, p);
  c.capsule(neck + right * -1.8f, neck + right * 1.6f, 1.5f, 1.4f, 'r');
  if (p.palms_joined) {
    // The elbow drops and the forearm rises to hands pressed together, fingers up.
    const Vec2 elbow = shoulder + right * 1.4f + up * -3.6f;
    const Vec2 hands = shoulder + right * 3.4f + up * -1.4f;
    c.capsule(shoulder + right * 0.4f, elbow, 1.45f, 1.3f, 'O');
    c.capsule(elbow, hands, 1.3f, 1.2f, 'O');
    c.capsule(elbow + (hands - elbow) * 0.45f, hands, 1.25f, 1.15f, 'w');
    c.ellipse(hands + up * 1.0f, 1.2f, 2.0f, 's', -(p.lean));
  } else {
    draw_arm(c, shoulder + right * 0.4f, p.near_arm, p.reach, 'O', 'w');
  }
}

kilat::Image render(const Pose& p, bool grounded, float turn = 0, Vec2 turn_about = {0, 13}) {
  Canvas c(kFrame, kFrame);
  // The scarf trails in the air as it is, whichever way the body turns.
  draw_scarf(c, turn_about + kilat::rotate(scarf_root(p) - turn_about, turn), p);
  // Turning about a point keeps that point where it was: origin = about - R * about.
  c.place(turn_about - kilat::rotate(turn_about, turn), turn);
  draw_figure(c, p);
  kilat::Image img = c.render(materials());
  if (grounded) settle(img);
  return img;
}

// The run: knees high, body forward, both arms swept back the ninja way.
Pose run_pose(int i) {
  static constexpr Limb kLeg[8] = {{38, 12},  {22, 18},   {2, 30},  {-22, 44},
                                   {-38, 74}, {-16, 104}, {20, 96}, {42, 56}};
  Pose p;
  p.lean = 22;
  p.nod = -12;
  p.near_leg = kLeg[i % 8];
  p.far_leg = kLeg[(i + 4) % 8];
  const float s = std::sin(static_cast<float>(i) * kilat::kPi / 4);
  p.near_arm = {-118 + 6 * s, 14};
  p.far_arm = {-104 - 6 * s, 18};
  p.hip = {-1, 10};
  p.scarf_lift = 12;
  p.scarf_wave = 26;
  p.scarf_phase = static_cast<float>(i) * kilat::kPi / 4;
  return p;
}

kilat::AnimationClip build_idle() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 4; ++i) {
    Pose p;
    const float breath = std::sin(static_cast<float>(i) * kilat::kPi / 2);
    p.hip = {0, 10};
    p.near_leg = {10, 6};
    p.far_leg = {-9, 4};
    p.near_arm = {18 + 3 * breath, 30};
    p.far_arm = {-12, 26};
    p.lean = 4 + breath;
    p.scarf_lift = 10;
    p.scarf_droop = 75;
    p.scarf_wave = 10;
    p.scarf_phase = static_cast<float>(i) * kilat::kPi / 2;
    frames.push_back(render(p, true));
  }
  return clip_of(frames, 5, true, kPivot);
}

kilat::AnimationClip build_run() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 8; ++i) frames.push_back(render(run_pose(i), true));
  return clip_of(frames, 14, true, kPivot);
}

kilat::AnimationClip build_rise() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 2; ++i) {
    Pose p;
    p.hip = {0, 11};
    p.lean = 10;
    p.near_leg = {70, 100};
    p.far_leg = {-14, 24};
    p.near_arm = {-38, 30};
    p.far_arm = {-60, 20};
    p.toes = 30;
    p.scarf_lift = -40;
    p.scarf_droop = 25;
    p.scarf_phase = static_cast<float>(i) * kilat::kPi;
    frames.push_back(render(p, false));
  }
  return clip_of(frames, 8, true, kPivot);
}

kilat::AnimationClip build_fall() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 2; ++i) {
    Pose p;
    p.hip = {0, 11};
    p.lean = 2;
    p.near_leg = {28, 46};
    p.far_leg = {-12, 12};
    p.near_arm = {62, 80};
    p.far_arm = {-120, 30};
    p.toes = 20;
    p.scarf_lift = 40;
    p.scarf_droop = -15;
    p.scarf_phase = static_cast<float>(i) * kilat::kPi;
    frames.push_back(render(p, false));
  }
  return clip_of(frames, 8, true, kPivot);
}

kilat::AnimationClip build_double_jump() {
  Pose p;
  p.hip = {-1, 13};
  p.lean = 30;
  p.nod = 25;
  p.near_leg = {100, 150};
  p.far_leg = {90, 145};
  p.near_arm = {55, 45};
  p.far_arm = {45, 45};
  p.scarf_lift = -10;
  p.scarf_droop = 15;
  p.scarf_wave = 30;
  // One tucked body turned by whole quarters keeps its pixels exact from frame to frame.
  Canvas tuck(kFrame, kFrame);
  draw_figure(tuck, p);
  // Centred first, so that the turns spin the ball in place.
  const kilat::Rect box = tuck.bounds();
  const Vec2 shift{std::round((kFrame - box.w) / 2 - box.x),
                   std::round(box.y - (kFrame - box.h) / 2)};
  tuck = Canvas(kFrame, kFrame);
  tuck.place(shift);
  draw_figure(tuck, p);
  const Vec2 neck = scarf_root(p) + shift;
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 4; ++i) {
    Canvas c(kFrame, kFrame);
    p.scarf_phase = static_cast<float>(i) * kilat::kPi / 2;
    // A forward flip turns clockwise as the hero faces right.
    const Vec2 centre{0, kFrame / 2.0f};
    draw_scarf(c, centre + kilat::rotate(neck - centre, -90.0f * static_cast<float>(i)), p);
    Canvas body = tuck;
    body.turn_quarters(i);
    c.overlay(body);
    frames.push_back(c.render(materials()));
  }
  return clip_of(frames, 16, true, kPivot);
}

kilat::AnimationClip build_air_kick() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 3; ++i) {
    Pose p;
    p.hip = {-2, 12};
    p.scarf_phase = static_cast<float>(i) * 1.3f;
    p.toes = 0;
    if (i == 0) {
      p.lean = -5;
      p.near_leg = {80, 120};
      p.far_leg = {-10, 60};
      p.near_arm = {-40, 40};
      p.far_arm = {-120, 20};
      p.scarf_lift = 0;
    } else {
      p.lean = -18;
      p.nod = 18;
      p.near_leg = {88, 0};
      p.far_leg = {-5, 90};
      p.near_arm = {-70, 30};
      p.far_arm = {-140, 10};
      p.scarf_lift = 5;
      p.hip = {-4, 12};
    }
    frames.push_back(render(p, false));
  }
  return clip_of(frames, 12, false, kPivot);
}

kilat::AnimationClip build_hit() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 2; ++i) {
    Pose p;
    p.hip = {-1, 10};
    p.lean = i == 0 ? -16 : -24;
    p.nod = -14;
    p.near_leg = {18, 20};
    p.far_leg = {-14, 10};
    p.near_arm = {i == 0 ? 30.0f : 45.0f, 70};
    p.far_arm = {-60, 30};
    p.eyes_closed = true;
    p.scarf_lift = 30;
    p.scarf_phase = static_cast<float>(i) * 2;
    frames.push_back(render(p, true));
  }
  return clip_of(frames, 10, false, kPivot);
}

// Falling backwards: the body turns about the heels while the knees give way.
Pose dying_pose(int i) {
  Pose p;
  p.hip = {1, 10};
  p.nod = -10 - 6.0f * static_cast<float>(i);
  p.lean = -10.0f - 4.0f * static_cast<float>(i);
  p.near_leg = {10.0f + 12.0f * static_cast<float>(i), 10.0f + 10.0f * static_cast<float>(i)};
  p.far_leg = {-6, 8};
  p.near_arm = {50.0f - 25.0f * static_cast<float>(i), 40};
  p.far_arm = {-40.0f - 10.0f * static_cast<float>(i), 20};
  p.eyes_closed = true;
  p.scarf_lift = 25.0f - 12.0f * static_cast<float>(i);
  p.scarf_droop = 15.0f * static_cast<float>(i);
  p.scarf_phase = static_cast<float>(i) * 1.4f;
  p.scarf_wave = 12;
  return p;
}

Pose dead_pose() {
  Pose p;
  p.hip = {1, 10};
  p.lean = -6;
  p.nod = -8;
  p.near_leg = {62, 100};
  p.far_leg = {34, 60};
  p.near_arm = {25, 30};
  p.far_arm = {-20, 10};
  p.dead_eye = true;
  p.scarf_lift = 0;
  p.scarf_droop = 30;
  p.scarf_wave = 5;
  return p;
}

// Turned about the hips, raised so that nothing leaves the frame before it settles on the floor.
kilat::Image fallen(const Pose& p, float turn) {
  Pose raised = p;
  raised.hip.y += 6;
  return render(raised, true, turn, raised.hip + Vec2{3, 0});
}

kilat::AnimationClip build_dying() {
  static constexpr float kTurn[4] = {0, 20, 45, 70};
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(fallen(dying_pose(i), kTurn[i]));
  frames.push_back(fallen(dead_pose(), 90));
  return clip_of(frames, 10, false, kPivot);
}

kilat::AnimationClip build_dead() {
  return clip_of({fallen(dead_pose(), 90)}, 1, false, kPivot);
}

kilat::AnimationClip build_jutsu_pose() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 2; ++i) {
    Pose p;
    p.hip = {0, 9};
    p.lean = 6;
    p.near_leg = {26, 30};
    p.far_leg = {-24, 22};
    p.palms_joined = true;
    p.far_arm = {40, 60};
    p.eyes_closed = true;
    p.scarf_lift = 20;
    p.scarf_wave = 28;
    p.scarf_phase = static_cast<float>(i) * kilat::kPi;
    frames.push_back(render(p, true));
  }
  return clip_of(frames, 6, true, kPivot);
}

kilat::AnimationClip build_thunder_cast() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 2; ++i) {
    Pose p;
    p.hip = {0, 9};
    p.lean = -8;
    p.nod = -16;
    p.near_leg = {24, 26};
    p.far_leg = {-26, 20};
    p.near_arm = {140, -6};
    p.far_arm = {-50, 40};
    p.reach = 1.25f;
    p.scarf_lift = 40;
    p.scarf_wave = 30;
    p.scarf_phase = static_cast<float>(i) * kilat::kPi;
    frames.push_back(render(p, true));
  }
  return clip_of(frames, 8, true, kPivot);
}

}  // namespace

const kilat::AnimationClip& hero_idle() {
  static const kilat::AnimationClip clip = build_idle();
  return clip;
}

const kilat::AnimationClip& hero_run() {
  static const kilat::AnimationClip clip = build_run();
  return clip;
}

const kilat::AnimationClip& hero_rise() {
  static const kilat::AnimationClip clip = build_rise();
  return clip;
}

const kilat::AnimationClip& hero_fall() {
  static const kilat::AnimationClip clip = build_fall();
  return clip;
}

const kilat::AnimationClip& hero_double_jump() {
  static const kilat::AnimationClip clip = build_double_jump();
  return clip;
}

const kilat::AnimationClip& hero_air_kick() {
  static const kilat::AnimationClip clip = build_air_kick();
  return clip;
}

const kilat::AnimationClip& hero_hit() {
  static const kilat::AnimationClip clip = build_hit();
  return clip;
}

const kilat::AnimationClip& hero_dying() {
  static const kilat::AnimationClip clip = build_dying();
  return clip;
}

const kilat::AnimationClip& hero_dead() {
  static const kilat::AnimationClip clip = build_dead();
  return clip;
}

const kilat::AnimationClip& hero_jutsu_pose() {
  static const kilat::AnimationClip clip = build_jutsu_pose();
  return clip;
}

const kilat::AnimationClip& hero_thunder_cast() {
  static const kilat::AnimationClip clip = build_thunder_cast();
  return clip;
}

}  // namespace art
