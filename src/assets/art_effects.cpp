/*
 * Paints the short-lived effects: blades, arcs of light, lightning, blood, fire, smoke and small
 * particles. Shapes go onto a canvas, whose origin is the bottom centre with y up, and are
 * rendered through a table of materials; soft light is blended straight into an image, whose rows
 * count down from the top left. Several effects do both and lay the rendered canvas over a glow.
 * Noise seeded from frame and part numbers gives the irregular shapes, and the public functions
 * keep each finished picture in a static built on first use.
 */
#include "assets/art_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/paint.h"
#include "assets/palette.h"

namespace art {

namespace {

using kilat::Rgba8;
using kilat::Vec2;

// The pivot for effects that spin or burst about their middle. Those that stand on the ground use
// {0.5, 0} instead.
constexpr Vec2 kCentre{0.5f, 0.5f};

// A blob whose edge wanders around `radius`, for fire, smoke and splashes.
void blob(Canvas& c, Vec2 centre, float radius, float rough, std::uint32_t seed, char key) {
  // Each of the 14 edge points gets its own radius. For noise between 0 and 1, a radius of 12 with
  // roughness 0.55 wanders between 8.7 and 15.3. Multiplying the seed by 131 keeps neighbouring
  // seeds from sharing edge values, so two blobs look alike only if their seeds are equal.
  constexpr int kPoints = 14;
  std::vector<Vec2> edge;
  for (int k = 0; k < kPoints; ++k) {
    const float a = static_cast<float>(k) / kPoints * 2 * kilat::kPi;
    const float r =
        radius * (1 + rough * (noise(seed * 131u + static_cast<std::uint32_t>(k)) - 0.5f));
    edge.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
  }
  c.polygon(edge, key);
}

// 'b' and 'c' have to stay flat: the thunder strike looks for exactly these two colours in its
// rendered picture to make them see-through, and shaded tones would slip past that test.
const Materials& light_materials() {
  static const Materials m{
      {'W', flat(pal::kWhite)},
      {'p', flat(pal::kBoltPale)},
      {'c', flat(pal::kBoltCyan)},
      {'b', flat(pal::kBoltBlue)},
      {'y', flat(pal::kBoltYellow)},
      {'Y', flat(pal::kBoltYellowPale)},
      {'s', {pal::kSteelShade, pal::kSteel, pal::kSteelLight}},
      {'k', flat(pal::kOutline)},
  };
  return m;
}

// ---- Shuriken -------------------------------------------------------------------------------

kilat::Image shuriken_frame(int i) {
  Canvas c(12, 12);
  // Moves the origin to the middle of the canvas, so the star is laid out and turned about (0, 0).
  // Four blades look the same after 90 degrees, and four frames of 22.5 cover just that, so the
  // loop has no jump.
  c.place({0, 6}, 22.5f * static_cast<float>(i));
  std::vector<Vec2> star;
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * kilat::kPi / 4;
    // Eight points alternate between a far and a near radius, which makes four blades.
    const float r = k % 2 ? 1.9f : 5.4f;
    star.push_back(Vec2{std::cos(a), std::sin(a)} * r);
  }
  c.polygon(star, 's');
  c.disc({0, 0}, 1.0f, 'k');
  return c.render(light_materials());
}

kilat::AnimationClip build_shuriken() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(shuriken_frame(i));
  return clip_of(frames, 20, true, kCentre);
}

// ---- Arcs of light --------------------------------------------------------------------------

// The tones of an arc from its outer rim inward.
struct ArcTones {
  Rgba8 rim, inner, body, deep;
};
constexpr ArcTones kSteelArc{pal::kWhite, pal::kBoltPale, pal::kBoltCyan, pal::kBoltBlue};
constexpr ArcTones kWindArc{pal::kWhite, pal::kBoltYellowPale, pal::kBoltYellow, pal::kFireOrange};

// Paints a crescent of light turning clockwise from `from` down to `to` (degrees, 0 to the
// right, 90 up): brightest at its outer rim, thinning toward its ends.
void crescent(kilat::Image& img, Vec2 centre, float radius, float thickness, float from, float to,
              float alpha, const ArcTones& tones = kSteelArc) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      // Measures from the middle of the pixel and flips y, since image rows go down while the
      // angles count upward.
      const Vec2 d{static_cast<float>(x) + 0.5f - centre.x,
                   centre.y - static_cast<float>(y) - 0.5f};
      const float r = d.length();
      const float a = std::atan2(d.y, d.x) * 180 / kilat::kPi;
      // `from` must be the larger angle, and both must lie within -180 to 180, the range `atan2`
      // gives. An arc that crosses straight left can't be asked for in one call.
      if (a > from || a < to) continue;
      // The blade is thickest in the middle of its sweep.
      const float t = (from - a) / std::max(from - to, 1.0f);
      // The sine is 0 at both ends, where 0.6 of a pixel remains, and 1 in the middle: a thickness
      // of 6.5 swells to 7.1 there.
      const float thick = thickness * std::sin(t * kilat::kPi) + 0.6f;
      const float depth = radius - r;
      if (depth < 0 || depth > thick) continue;
      // The tones go by depth below the rim. In the middle of the sword slash, 7.1 thick, the body
      // tone runs from 2.2 to about 5.3 and the deep tone fills the rest; near the thin ends only
      // the rim is left.
      const Rgba8 c = depth < 1.0f            ? tones.rim
                      : depth < 2.2f          ? tones.inner
                      : depth < thick * 0.75f ? tones.body
                                              : tones.deep;
      blend(img, x, y, with_alpha(c, static_cast<std::uint8_t>(255 * alpha)));
    }
}

// Both ends of the arc move down from frame to frame, so the light travels with the throw while it
// fades to half strength.
kilat::AnimationClip build_throw_swish() {
  static constexpr float kTo[3] = {40, -10, -40};
  static constexpr float kFrom[3] = {80, 70, 20};
  static constexpr float kAlpha[3] = {1, 0.9f, 0.5f};
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 3; ++i) {
    kilat::Image img(16, 16);
    crescent(img, {5, 8}, 9, 3.0f, kFrom[i], kTo[i], kAlpha[i]);
    frames.push_back(img);
  }
  return clip_of(frames, 20, false, kCentre, 16, false);
}

// The leading end runs ahead of the trailing one and then slows: the arc spans 50, 120, 160, 125
// and 80 degrees in turn. It is at its widest in the middle frame, then closes up and fades.
kilat::AnimationClip build_sword_slash() {
  static constexpr float kFrom[5] = {100, 100, 80, 30, -20};
  static constexpr float kTo[5] = {50, -20, -80, -95, -100};
  static constexpr float kAlpha[5] = {1, 1, 0.9f, 0.65f, 0.35f};
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 5; ++i) {
    kilat::Image img(32, 32);
    crescent(img, {13, 16}, 15, 6.5f, kFrom[i], kTo[i], kAlpha[i]);
    frames.push_back(img);
  }
  return clip_of(frames, 24, false, kCentre, 16, false);
}

// Works on a copy of the clip and gives every frame a newly made image, so the pictures of the
// clip passed in are never written to. Everything else in the clip, such as its timing, is carried
// over.
kilat::AnimationClip mirrored(const kilat::AnimationClip& clip) {
  kilat::AnimationClip out = clip;
  for (kilat::Sprite& frame : out.frames) {
    // Read before the source is cleared below, as it tells which part of the old image belongs to
    // this frame.
    const kilat::Rect r = frame.source_rect();
    const int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
    auto image = std::make_shared<kilat::Image>(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        image->set(w - 1 - x, y,
                   frame.image->at(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y));
    frame.image = image;
    // The new image holds this frame's pixels alone, starting at (0, 0), so the old rectangle no
    // longer applies.
    frame.source = {};
    // The pivot has to flip with the picture: 0.25 from the left becomes 0.75, while a centred
    // pivot stays put.
    frame.pivot.x = 1 - frame.pivot.x;
  }
  return out;
}

kilat::AnimationClip build_blasting_sword() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 3; ++i) {
    kilat::Image img(32, 24);
    // Streaks trail behind the blade, shifting every frame.
    for (int k = 0; k < 5; ++k) {
      // The last term moves a streak down one row on every other frame: rows 5, 9, 11, 15, 17 in
      // frame 0 become 6, 8, 12, 14, 18 in frame 1.
      const int y = 5 + k * 3 + (k + i) % 2;
      // At most 16 for noise up to 1, so a streak never starts left of column 0. Its opacity
      // climbs from 60 at the tail to 200 at column 16, next to the blade.
      const int len = 6 + static_cast<int>(noise(static_cast<std::uint32_t>(i * 7 + k)) * 10);
      for (int x = 16 - len; x < 17; ++x)
        blend(img, x, y,
              with_alpha(k % 2 ? pal::kBoltCyan : pal::kBoltPale,
                         static_cast<std::uint8_t>(60 + 140 * (x - 16 + len) / len)));
    }
    // The glow and then the blade go on after the streaks, so the blade stays the brightest.
    glow(img, {22, 12}, 11, pal::kBoltCyan, 70, 3);
    crescent(img, {12, 12}, 14, 5.5f, 75, -75, 1);
    frames.push_back(img);
  }
  return clip_of(frames, 14, true, kCentre, 16, false);
}

kilat::AnimationClip build_air_kick_burst() {
  std::vector<kilat::Image> frames;
  const Vec2 foot{18, 20};  // pixels from the top-left: where the kicking foot lands
  for (int i = 0; i < 3; ++i) {
    kilat::Image img(32, 32);
    // Golden rings of wind open ahead of the foot, one further out every frame.
    for (int k = 0; k < 2; ++k) {
      // The two rings take turns through the radii 5, 8.5 and 12. The first goes 5, 8.5, 12 and
      // the second 12, 5, 8.5, so as one reaches its full size the other is still opening.
      const float r = 5.0f + static_cast<float>((i + k * 2) % 3) * 3.5f;
      // The ring's centre sits half a radius behind the foot, which puts its front edge half a
      // radius ahead: 6 pixels for the largest ring.
      crescent(img, foot + Vec2{-r * 0.5f, 0}, r, 3.2f, 70, -70,
               1.0f - 0.3f * static_cast<float>(k), kWindArc);
    }
    // A star of impact on the sole.
    for (int k = 0; k < 4; ++k) {
      // The four rays turn by 0.4 radians a frame, so the star flickers. Two of them are 4 pixels
      // long and two are 3.
      const float a = static_cast<float>(k) * kilat::kPi / 2 + static_cast<float>(i) * 0.4f;
      for (int s = 1; s <= 4 - (k % 2); ++s)
        blend(img, static_cast<int>(foot.x + std::cos(a) * static_cast<float>(s)),
              static_cast<int>(foot.y + std::sin(a) * static_cast<float>(s)), pal::kWhite);
    }
    blend(img, static_cast<int>(foot.x), static_cast<int>(foot.y), pal::kWhite);
    // Speed lines stream back from it.
    for (int k = 0; k < 4; ++k) {
      const int y = 14 + k * 4 - (k > 1 ? 1 : 0);
      // Starts at 1 to 7 for noise up to 1, so `13 - start` below is at least 6 and can't divide
      // by zero. The lines brighten toward the foot.
      const int start = 1 + static_cast<int>(noise(static_cast<std::uint32_t>(i * 11 + k)) * 6);
      for (int x = start; x < 13; ++x)
        blend(img, x, y,
              with_alpha(pal::kBoltYellowPale,
                         static_cast<std::uint8_t>(40 + 150 * (x - start) / (13 - start))));
    }
    frames.push_back(img);
  }
  return clip_of(frames, 16, true, {0.5f, 0}, 16, false);
}

// ---- Thunder --------------------------------------------------------------------------------

kilat::AnimationClip build_thunder_strike() {
  constexpr int kW = 24, kH = 96;
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 4; ++i) {
    kilat::Image img(kW, kH);
    // The zigzag from the top down to the landing point, with two side branches.
    std::vector<Vec2> path;
    // The path is kept in image pixels, y down from the top; `pix` turns it into canvas
    // coordinates below.
    Vec2 at{12, 0};
    for (int s = 0; at.y < kH - 6; ++s) {
      path.push_back(at);
      // The jog is taken from the middle column, not from the last point, so the bolt zigzags
      // without drifting away: x stays between 7 and 17 for noise from 0 to 1.
      const float jog = (noise(static_cast<std::uint32_t>(i * 53 + s)) - 0.5f) * 10;
      at = {std::clamp(12 + jog, 5.0f, 19.0f),
            at.y + 7 + noise(static_cast<std::uint32_t>(i * 29 + s)) * 5};
    }
    // A fixed last point makes every frame strike the same spot, inside the flash painted below,
    // however the zigzag ran.
    path.push_back({12, static_cast<float>(kH - 5)});
    // The halo and the white core are painted apart and joined later. On one canvas, the halo of a
    // later segment or branch would cover the core already there.
    Canvas glow_c(kW, kH), core(kW, kH);
    // From top-left pixels to bottom-centre canvas units: the bolt's start (12, 0) becomes (0,
    // 96).
    auto pix = [&](Vec2 p) { return Vec2{p.x - kW / 2.0f, kH - p.y}; };
    for (std::size_t s = 1; s < path.size(); ++s) {
      glow_c.capsule(pix(path[s - 1]), pix(path[s]), 3.2f, 3.2f, 'b');
      glow_c.capsule(pix(path[s - 1]), pix(path[s]), 2.0f, 2.0f, 'c');
      core.capsule(pix(path[s - 1]), pix(path[s]), 0.8f, 0.8f, 'W');
    }
    for (int b = 0; b < 2; ++b) {
      // Branches leave from point 2 or later, clear of the top. Steps of at most 12 pixels give
      // the path at least nine points, so the check below only comes into play if the steps grow
      // or the picture gets shorter.
      const std::size_t from =
          2 + static_cast<std::size_t>(noise(static_cast<std::uint32_t>(i * 17 + b)) * 6);
      if (from >= path.size()) continue;
      const float dir = b ? 1.0f : -1.0f;
      const Vec2 end = path[from] + Vec2{dir * 7, 9};
      const Vec2 end2 = end + Vec2{dir * 2, 6};
      glow_c.capsule(pix(path[from]), pix(end), 1.2f, 0.8f, 'c');
      glow_c.capsule(pix(end), pix(end2), 0.8f, 0.5f, 'c');
      core.capsule(pix(path[from]), pix(end), 0.5f, 0.5f, 'p');
    }
    // The flash where it lands.
    glow_c.ellipse({0, 4}, 9, 4, 'c');
    glow_c.ellipse({0, 3.5f}, 6, 2.6f, 'p');
    core.ellipse({0, 3.5f}, 3.5f, 1.6f, 'W');
    for (int k = 0; k < 4; ++k) {
      // Only half a turn, so the sine is not negative and the sparks fly up from the ground, never
      // below it.
      const float a = noise(static_cast<std::uint32_t>(i * 71 + k)) * kilat::kPi;
      core.dot(Vec2{std::cos(a) * 9, 4 + std::sin(a) * 6}, 'y');
    }
    // The core goes on top of the halo here, before rendering, so that both become one picture.
    glow_c.overlay(core);
    kilat::Image bolt = glow_c.render(light_materials());
    // The glow around the bolt is see-through: light, not matter.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        // Finds the halo by its exact colours, which works because these materials are flat. The
        // pale and white core stays opaque.
        const Rgba8 p = bolt.at(x, y);
        if (p == pal::kBoltBlue) bolt.set(x, y, with_alpha(p, 150));
        if (p == pal::kBoltCyan) bolt.set(x, y, with_alpha(p, 220));
      }
    // Painted before the bolt is laid over it, so the glow stays behind.
    glow(img, {12, static_cast<float>(kH - 4)}, 12, pal::kBoltCyan, 70, 3);
    blit(img, bolt, 0, 0);
    frames.push_back(img);
  }
  return clip_of(frames, 20, true, {0.5f, 0}, 16, false);
}

// ---- Souls ----------------------------------------------------------------------------------

kilat::AnimationClip build_soul_wisp() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 4; ++i) {
    kilat::Image img(12, 12);
    glow(img, {6, 7}, 6, pal::kSoul, 90, 3);
    Canvas c(12, 12);
    // The sway goes 0, 1.4, 0, -1.4, so the loop swings to both sides and closes smoothly. The
    // inner flame's tip takes 0.6 of it and stays within the outer one.
    const float sway = std::sin(static_cast<float>(i) * kilat::kPi / 2) * 1.4f;
    // A teardrop: round below, a tip that sways above.
    c.disc({0, 4.2f}, 2.9f, 'b');
    c.polygon({{-2.7f, 5.2f}, {2.7f, 5.2f}, {sway, 10.5f}}, 'b');
    c.disc({-0.3f, 4.0f}, 1.8f, 'c');
    c.polygon({{-1.6f, 4.6f}, {1.4f, 4.6f}, {sway * 0.6f, 8.2f}}, 'c');
    c.dot({-0.6f, 3.6f}, 'W');
    c.dot({0.4f, 3.6f}, 'W');
    blit(img,
         c.render(Materials{
             {'b', flat(pal::kSoul)}, {'c', flat(pal::kSoulLight)}, {'W', flat(pal::kWhite)}}),
         0, 0);
    frames.push_back(img);
  }
  return clip_of(frames, 10, true, kCentre, 16, false);
}

// ---- Blood ----------------------------------------------------------------------------------

const Materials& blood_materials() {
  static const Materials m{
      {'r', {pal::kBloodDeep, pal::kBlood, pal::kBloodLight}},
      {'d', {pal::kBloodDeep, pal::kBloodDeep, pal::kBlood}},
  };
  return m;
}

kilat::AnimationClip build_blood_splash() {
  static constexpr float kSpread[5] = {3, 6, 8, 9.5f, 10.5f};
  static constexpr float kCore[5] = {3.5f, 4.5f, 3.5f, 2.0f, 0};
  static constexpr float kDrop[5] = {1.4f, 1.3f, 1.1f, 0.9f, 0.7f};
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 5; ++i) {
    Canvas c(24, 24);
    const Vec2 centre{0, 12};
    // The seed is the same in every frame, so the core keeps its outline while it swells and
    // shrinks. The last frame has no core left.
    if (kCore[i] > 0) blob(c, centre, kCore[i], 0.5f, 3, 'r');
    for (int k = 0; k < 9; ++k) {
      // The seeds here and for the distance leave out the frame number. Each drop therefore keeps
      // its direction and its share of the spread, and is seen to fly outward instead of jumping
      // about.
      const float a = noise(static_cast<std::uint32_t>(k * 5 + 1)) * 2 * kilat::kPi;
      const float r = kSpread[i] * (0.6f + 0.4f * noise(static_cast<std::uint32_t>(k * 7 + 2)));
      // Drops fall a little more every frame.
      const Vec2 p =
          centre + Vec2{std::cos(a) * r, std::sin(a) * r - 0.35f * static_cast<float>(i * i)};
      // By now the drops have fallen 0.35 times the frame number squared: 0, 0.35, 1.4, 3.15 and
      // 5.6 pixels, speeding up as under gravity. Every third drop is larger, to break up the
      // pattern.
      c.disc(p, kDrop[i] * (k % 3 == 0 ? 1.4f : 1.0f), k % 2 ? 'r' : 'd');
    }
    kilat::Image img = c.render(blood_materials());
    if (i == 4) fade(img, 0.6f);
    frames.push_back(img);
  }
  return clip_of(frames, 14, false, kCentre);
}

kilat::Sprite build_blood_splat() {
  Canvas c(48, 48);
  const Vec2 centre{0, 24};
  // The blob's radius stays above 8.7, and the spurts below start 8 from the centre, so they grow
  // out of it with no gap.
  blob(c, centre, 12, 0.55f, 11, 'r');
  for (int k = 0; k < 10; ++k) {
    // Spurts are 36 degrees apart, and the noise adds at most 0.5 radians, about 29 degrees, so
    // they are uneven but keep their order round the blob.
    const float a =
        static_cast<float>(k) / 10 * 2 * kilat::kPi + noise(static_cast<std::uint32_t>(k)) * 0.5f;
    const float len = 14 + noise(static_cast<std::uint32_t>(k + 40)) * 8;
    const Vec2 dir{std::cos(a), std::sin(a)};
    c.capsule(centre + dir * 8, centre + dir * len, 2.2f, 0.9f, 'r');
    c.disc(centre + dir * (len + 2.5f), 1.2f + noise(static_cast<std::uint32_t>(k + 80)) * 1.0f,
           'r');
  }
  // Keeps the dark pool inside the red already painted.
  c.only_over("r");
  blob(c, centre + Vec2{-2, 2}, 6, 0.4f, 12, 'd');
  c.only_over("");
  return sprite_of(c.render(blood_materials()), kCentre);
}

// ---- Sparks, fire and smoke -----------------------------------------------------------------

kilat::AnimationClip build_hit_spark() {
  static constexpr float kLen[4] = {4, 7, 6.5f, 4};
  static constexpr float kWidth[4] = {1.4f, 1.3f, 0.9f, 0.6f};
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 4; ++i) {
    kilat::Image img(16, 16);
    // The light reaches 3 pixels past the longest rays, and its strength falls by 25 a frame: 110,
    // 85, 60, 35.
    glow(img, {8, 8}, 3.0f + kLen[i], pal::kBoltYellow, static_cast<std::uint8_t>(110 - 25 * i), 3);
    Canvas c(16, 16);
    for (int k = 0; k < 8; ++k) {
      // The extra 0.2 radians tilts the star off the pixel rows and columns. Every other ray is
      // shorter and deeper in colour.
      const float a = static_cast<float>(k) * kilat::kPi / 4 + 0.2f;
      const float len = k % 2 ? kLen[i] * 0.6f : kLen[i];
      c.capsule({0, 8}, Vec2{0, 8} + Vec2{std::cos(a), std::sin(a)} * len, kWidth[i], 0.3f,
                k % 2 ? 'y' : 'Y');
    }
    if (i < 2) c.disc({0, 8}, 2.2f - static_cast<float>(i) * 0.6f, 'W');
    blit(img, c.render(light_materials()), 0, 0);
    frames.push_back(img);
  }
  return clip_of(frames, 20, false, kCentre, 16, false);
}

const Materials& fire_materials() {
  static const Materials m{
      {'W', flat(pal::kFireCore)},
      {'y', flat(pal::kFireYellow)},
      {'o', flat(pal::kFireOrange)},
      {'r', flat(pal::kFireRed)},
      {'d', flat(pal::kFireDeep)},
      {'s', {pal::kSmokeDark, pal::kSmoke, pal::kSmokeLight}},
      {'S', {pal::kSmokeDark, pal::kSmokeDark, pal::kSmoke}},
  };
  return m;
}

kilat::AnimationClip build_explosion() {
  // The radius of each layer in pixels; 0 leaves the layer out of that frame.
  struct Stage {
    float smoke, red, orange, yellow, core;
  };
  // The fire dies from the inside out: the core is gone by the fourth frame, yellow by the sixth
  // and red by the last, where only smoke remains.
  static constexpr Stage kStages[7] = {
      {0, 0, 4, 3, 2.5f},   {0, 9, 8, 6, 4},  {11, 12, 10, 7, 3}, {13, 12.5f, 10, 5, 0},
      {14.5f, 11, 6, 2, 0}, {15, 6, 2, 0, 0}, {13, 0, 0, 0, 0},
  };
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 7; ++i) {
    const Stage& s = kStages[i];
    Canvas c(32, 32);
    // The ball rises half a pixel a frame, 3 pixels over the whole clip.
    const Vec2 centre{0, 16 + static_cast<float>(i) * 0.5f};
    const auto seed = static_cast<std::uint32_t>(i);
    if (s.smoke > 0) {
      // Smoke billows in puffs around the ball of fire.
      for (int k = 0; k < 6; ++k) {
        const float a = static_cast<float>(k) / 6 * 2 * kilat::kPi + 0.4f;
        // Puffs sit 0.55 of the smoke's radius out and are about half of it in size, so they
        // overlap into one cloud; the 0.3 lifts the cloud above the fire. Ten seeds a frame for
        // six puffs give every puff its own outline.
        blob(c, centre + Vec2{std::cos(a), std::sin(a) + 0.3f} * (s.smoke * 0.55f), s.smoke * 0.5f,
             0.4f, seed * 10 + static_cast<std::uint32_t>(k), k % 2 ? 's' : 'S');
      }
    }
    // Layers go from the coolest to the hottest, each covering the middle of the one before. In
    // the other order, the red would hide the rest.
    if (s.red > 0) blob(c, centre, s.red, 0.45f, seed + 20, 'r');
    if (s.orange > 0) blob(c, centre + Vec2{0, 0.5f}, s.orange, 0.4f, seed + 30, 'o');
    if (s.yellow > 0) blob(c, centre + Vec2{-0.5f, 1}, s.yellow, 0.35f, seed + 40, 'y');
    if (s.core > 0) blob(c, centre + Vec2{-0.5f, 1.2f}, s.core, 0.3f, seed + 50, 'W');
    kilat::Image img = c.render(fire_materials());
    if (i == 6) fade(img, 0.55f);
    frames.push_back(img);
  }
  return clip_of(frames, 14, false, kCentre, 16, false);
}

kilat::AnimationClip build_poof() {
  static constexpr float kSize[5] = {3, 5.5f, 7, 8, 8.5f};
  static constexpr float kAlpha[5] = {1, 1, 0.85f, 0.6f, 0.3f};
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 5; ++i) {
    Canvas c(24, 24);
    const Vec2 centre{0, 12};
    for (int k = 0; k < 5; ++k) {
      const float a = static_cast<float>(k) / 5 * 2 * kilat::kPi;
      // Puffs as wide as their distance from the centre meet in the middle. In the last frame they
      // reach about 10 pixels out, which still fits the 12 on each side of the centre.
      blob(c, centre + Vec2{std::cos(a), std::sin(a)} * kSize[i] * 0.55f, kSize[i] * 0.55f, 0.3f,
           static_cast<std::uint32_t>(i * 9 + k), 'p');
    }
    // The white heart is dropped for the last two frames, while the cloud thins out.
    if (i < 3) blob(c, centre, kSize[i] * 0.5f, 0.3f, 99, 'P');
    kilat::Image img = c.render(Materials{
        {'p', {pal::kCloudLight, pal::kCloudRim, pal::kParchment}}, {'P', flat(pal::kWhite)}});
    fade(img, kAlpha[i]);
    frames.push_back(img);
  }
  return clip_of(frames, 14, false, kCentre, 16, false);
}

// ---- Jutsu flame, particles, bubble ---------------------------------------------------------

kilat::Image flame_frame(int i) {
  kilat::Image img(16, 16);
  glow(img, {8, 10}, 7, pal::kFireYellow, 60, 3);
  Canvas c(16, 16);
  // The tip swings 0, 1.5, 0, -1.5 and the height goes 13, 14, 13, 14, so the flame jumps as it
  // sways and the loop closes.
  const float sway = std::sin(static_cast<float>(i) * kilat::kPi / 2) * 1.5f;
  const float tall = 13.0f + static_cast<float>(i % 2);
  // Tongues of flame above a round foot, the hottest at the heart.
  c.disc({0, 4.5f}, 4.2f, 'r');
  c.polygon({{-4.2f, 5}, {4.2f, 5}, {sway, tall}}, 'r');
  c.polygon({{-4.0f, 4}, {-1.0f, 6}, {-4.5f + sway * 0.5f, 10}}, 'r');
  c.polygon({{1.0f, 6}, {4.0f, 4}, {4.2f + sway * 0.5f, 9.5f}}, 'r');
  c.disc({0, 4.2f}, 3.0f, 'o');
  // Each hotter layer is 3 pixels shorter than the one around it and takes a smaller share of the
  // sway, 0.8 and then 0.6, which keeps it nested inside.
  c.polygon({{-3.0f, 4.5f}, {3.0f, 4.5f}, {sway * 0.8f, tall - 3}}, 'o');
  c.disc({0, 3.8f}, 1.8f, 'y');
  c.polygon({{-1.8f, 4}, {1.8f, 4}, {sway * 0.6f, tall - 6}}, 'y');
  c.dot({0, 3.5f}, 'W');
  blit(img, c.render(fire_materials()), 0, 0);
  return img;
}

kilat::AnimationClip build_flame_flicker() {
  std::vector<kilat::Image> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(flame_frame(i));
  // The pivot lies 4 pixels above the bottom edge, in the flame's round foot, so the flame sits on
  // its point and the tongues rise above it.
  return clip_of(frames, 12, true, {0.5f, 0.25f}, 16, false);
}

kilat::Sprite build_particle_dot() {
  kilat::Image img(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      // The four middle pixels are solid, the eight along the sides are at 120, and the corners
      // are left unset, which makes so small a dot look round.
      const bool inner = (x == 1 || x == 2) && (y == 1 || y == 2);
      const bool corner = (x == 0 || x == 3) && (y == 0 || y == 3);
      if (!corner) img.set(x, y, with_alpha(pal::kWhite, inner ? 255 : 120));
    }
  return sprite_of(img, kCentre, 16, false);
}

kilat::Sprite build_bubble() {
  constexpr int kSize = 40;
  kilat::Image img(kSize, kSize);
  const Vec2 centre{20, 20};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Unlike in `crescent`, y is not flipped here, so negative angles point up: the gleam
      // between -150 and -110 lies at the upper left.
      const Vec2 d{static_cast<float>(x) + 0.5f - centre.x,
                   static_cast<float>(y) + 0.5f - centre.y};
      const float r = d.length();
      if (r > 19) continue;
      // A thin bright skin, a faint fill, and the moon caught on its upper left.
      Rgba8 c = with_alpha(pal::kSoul, 40);
      // From the edge inward: a bright skin down to 17.8, a softer ring down to 16.4, then the
      // faint fill.
      if (r > 17.8f)
        c = with_alpha(pal::kSoulLight, 210);
      else if (r > 16.4f)
        c = with_alpha(pal::kSoul, 120);
      const float a = std::atan2(d.y, d.x) * 180 / kilat::kPi;
      // Tested last so that the gleam replaces the fill. Its band ends at 16, short of the softer
      // ring.
      if (r > 13.5f && r < 16.0f && a > -150 && a < -110) c = with_alpha(pal::kWhite, 200);
      img.set(x, y, c);
    }
  // Two more bright pixels, about 12 from the centre, just inside the gleam.
  blend(img, 10, 12, pal::kWhite);
  blend(img, 11, 11, pal::kWhite);
  return sprite_of(img, kCentre, 16, false);
}

}  // namespace

const kilat::AnimationClip& shuriken_spin() {
  static const kilat::AnimationClip clip = build_shuriken();
  return clip;
}

const kilat::AnimationClip& throw_swish() {
  static const kilat::AnimationClip clip = build_throw_swish();
  return clip;
}

const kilat::AnimationClip& sword_slash() {
  static const kilat::AnimationClip clip = build_sword_slash();
  return clip;
}

const kilat::AnimationClip& sword_slash_mirrored() {
  // Calling the function, not reading a variable, makes sure that the plain slash has been built
  // before it is mirrored.
  static const kilat::AnimationClip clip = mirrored(sword_slash());
  return clip;
}

const kilat::AnimationClip& blasting_sword() {
  static const kilat::AnimationClip clip = build_blasting_sword();
  return clip;
}

const kilat::AnimationClip& air_kick_burst() {
  static const kilat::AnimationClip clip = build_air_kick_burst();
  return clip;
}

const kilat::AnimationClip& thunder_strike() {
  static const kilat::AnimationClip clip = build_thunder_strike();
  return clip;
}

const kilat::AnimationClip& soul_wisp() {
  static const kilat::AnimationClip clip = build_soul_wisp();
  return clip;
}

const kilat::AnimationClip& blood_splash() {
  static const kilat::AnimationClip clip = build_blood_splash();
  return clip;
}

kilat::Sprite blood_splat() {
  static const kilat::Sprite sprite = build_blood_splat();
  return sprite;
}

const kilat::AnimationClip& hit_spark() {
  static const kilat::AnimationClip clip = build_hit_spark();
  return clip;
}

const kilat::AnimationClip& explosion() {
  static const kilat::AnimationClip clip = build_explosion();
  return clip;
}

const kilat::AnimationClip& poof() {
  static const kilat::AnimationClip clip = build_poof();
  return clip;
}

kilat::Sprite jutsu_flame() {
  // The still flame is the flicker's first frame, so the two match. It relies on that clip having
  // at least one frame.
  static const kilat::Sprite sprite = jutsu_flame_flicker().frames.front();
  return sprite;
}

const kilat::AnimationClip& jutsu_flame_flicker() {
  static const kilat::AnimationClip clip = build_flame_flicker();
  return clip;
}

kilat::Sprite particle_dot() {
  static const kilat::Sprite sprite = build_particle_dot();
  return sprite;
}

kilat::Sprite bubble_shield() {
  static const kilat::Sprite sprite = build_bubble();
  return sprite;
}

}  // namespace art
