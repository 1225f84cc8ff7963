#include "assets/art_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/paint.h"
#include "assets/palette.h"
#include "platform/render/pixel_art.h"

namespace art {

namespace {

using kilat::Image;
using kilat::Rgba8;
using kilat::Vec2;

constexpr int kTile = 16;
constexpr Vec2 kCorner{0, 0};

kilat::Sprite tile_sprite(Image image) {
  return sprite_of(std::move(image), kCorner, 16, false);
}

// ---- Earth and grass ------------------------------------------------------------------------

// The earth's texture repeats every tile both ways, so every earth tile joins every other; the
// variants differ only in their pebbles and specks, none of which touches an edge.
Image earth(Rgba8 base, Rgba8 speck, Rgba8 pebble, Rgba8 pebble_light, Rgba8 dark, int variant) {
  Image img = kilat::dithered_noise(kTile, kTile, base, speck, 0.3f, 7, 4);
  static constexpr int kPebbles[kGroundVariants][3][2] = {
      {{3, 9}, {11, 4}, {8, 13}}, {{5, 5}, {12, 11}, {2, 12}}, {{9, 7}, {3, 3}, {12, 13}}};
  static constexpr int kSpecks[kGroundVariants][4][2] = {{{6, 2}, {13, 10}, {1, 14}, {10, 8}},
                                                         {{9, 2}, {2, 8}, {7, 11}, {13, 6}},
                                                         {{6, 12}, {13, 3}, {1, 7}, {9, 14}}};
  const int v = ((variant % kGroundVariants) + kGroundVariants) % kGroundVariants;
  for (const auto& p : kPebbles[v]) {
    img.set(p[0], p[1], pebble_light);
    img.set(p[0] + 1, p[1], pebble);
    img.set(p[0], p[1] + 1, pebble);
    img.set(p[0] + 1, p[1] + 1, dark);
  }
  for (const auto& sp : kSpecks[v]) img.set(sp[0], sp[1], dark);
  return img;
}

Image fill_earth(int variant = 0) {
  return earth(pal::kEarth, pal::kEarthLight, pal::kPebble, pal::kPebbleLight, pal::kEarthShade,
               variant);
}

Image deep_earth(int variant) {
  return earth(pal::kEarthShade, pal::kEarth, pal::kEarthLight, pal::kPebble, pal::kEarthDeep,
               variant);
}

// How deep the grass reaches in each column; every variant starts and ends at 4 so the tops
// join in any order.
int grass_depth(int x, int variant = 0) {
  static constexpr int kDepth[kGroundVariants][kTile] = {
      {4, 4, 5, 5, 4, 3, 3, 4, 5, 4, 4, 3, 4, 5, 5, 4},
      {4, 3, 3, 4, 5, 5, 6, 5, 4, 4, 5, 4, 3, 3, 4, 4},
      {4, 5, 4, 4, 3, 4, 5, 5, 5, 4, 3, 3, 4, 5, 4, 4}};
  const int v = ((variant % kGroundVariants) + kGroundVariants) % kGroundVariants;
  return kDepth[v][((x % kTile) + kTile) % kTile];
}

// How tall the blades of grass rise above the surface in each column, 0 to 2 px.
int blade_height(int x, int variant) {
  static constexpr int kBlades[kGroundVariants][kTile] = {
      {1, 0, 2, 1, 0, 0, 1, 2, 0, 1, 0, 0, 2, 1, 0, 1},
      {0, 1, 2, 0, 0, 1, 0, 0, 2, 1, 0, 1, 0, 2, 1, 0},
      {1, 2, 0, 0, 1, 0, 2, 1, 0, 0, 1, 2, 0, 0, 1, 0}};
  const int v = ((variant % kGroundVariants) + kGroundVariants) % kGroundVariants;
  return kBlades[v][((x % kTile) + kTile) % kTile];
}

// The grass surface lies this many rows below a flat top tile's top edge: blades rise above it.
constexpr int kSurfaceRow = 2;

// Paints column x of a ground tile whose surface lies `surface` rows below the tile's top edge
// (it may lie outside the tile; the rows that fall inside are painted): air above, blades, the
// grass with a lit top and a shaded underside, the shadow it casts, and the earth left as it is.
void ground_column(Image& img, int x, int surface, int variant) {
  const int depth = grass_depth(x, variant);
  const int blades = blade_height(x, variant);
  for (int y = 0; y < kTile; ++y) {
    const int k = y - surface;  // rows below the surface; negative above it
    if (k < -blades)
      img.set(x, y, {});
    else if (k < 0)
      img.set(x, y, k == -blades ? pal::kGrassTip : pal::kGrassLight);
    else if (k == 0)
      img.set(x, y, (x + variant) % 3 == 0 ? pal::kGrassTip : pal::kGrassLight);
    else if (k < depth)
      img.set(x, y,
              k == depth - 1                     ? pal::kGrassShade
              : k == 1 && (x + variant) % 4 == 1 ? pal::kGrassLight
                                                 : pal::kGrass);
    else if (k == depth)
      img.set(x, y, pal::kEarthShade);
  }
}

Image top_tile(int variant = 0) {
  Image img = fill_earth(variant);
  for (int x = 0; x < kTile; ++x) ground_column(img, x, kSurfaceRow, variant);
  return img;
}

// The end of a stretch of ground: a dark side face and grass that curls over the edge.
// `side` is 0 for the left end, kTile - 1 for the right end.
void edge(Image& img, int side, bool with_grass) {
  const int inward = side == 0 ? 1 : -1;
  for (int y = 0; y < kTile; ++y) {
    img.set(side, y, pal::kOutline);
    img.set(side + inward, y, pal::kEarthShade);
  }
  if (!with_grass) return;
  const int s = kSurfaceRow;
  for (int y = 0; y < s; ++y) img.set(side, y, {});
  for (int y = s; y < s + 8; ++y) {
    img.set(side, y, y == s ? pal::kGrassLight : y < s + 6 ? pal::kGrassShade : pal::kOutline);
    if (y < s + 6)
      img.set(side + inward, y,
              y == s      ? pal::kGrassTip
              : y < s + 4 ? pal::kGrass
                          : pal::kGrassShade);
  }
}

// A 45-degree slope: in column x the surface lies `surface(x)` rows below the top edge.
template <class Surface>
Image slope(Surface surface) {
  Image img = fill_earth();
  for (int x = 0; x < kTile; ++x) ground_column(img, x, surface(x), 0);
  return img;
}

Image stone_tile() {
  Image img = kilat::dithered_noise(kTile, kTile, pal::kStone, pal::kStoneLight, 0.18f, 21, 4);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      // A bevelled block: lit top and left, shaded bottom and right, dark joints.
      if (x == 15 || y == 15)
        img.set(x, y, pal::kOutline);
      else if (y == 14 || x == 14)
        img.set(x, y, pal::kStoneShade);
      else if (y == 2 || x == 0)
        img.set(x, y, pal::kStoneEdge);
    }
  // Moss on the top, hanging a little over the front.
  for (int x = 0; x < kTile; ++x) {
    const int hang = 2 + (x * 7 % 5 == 0 ? 2 : x % 3 == 0 ? 1 : 0);
    for (int y = 0; y < hang; ++y)
      img.set(x, y, y == 0 ? pal::kGrassLight : y == hang - 1 ? pal::kGrassShade : pal::kGrass);
  }
  // A crack.
  for (const auto& p : {std::pair{5, 6}, {6, 7}, {6, 8}, {7, 9}, {8, 9}, {9, 10}})
    img.set(p.first, p.second, pal::kStoneShade);
  return img;
}

// ---- Backdrop -------------------------------------------------------------------------------

// A ridge line that repeats every `width` pixels: whole waves only, so the ends meet.
float ridge(int x, int width, std::initializer_list<std::pair<int, float>> waves, float phase) {
  float h = 0;
  int k = 0;
  for (const auto& [cycles, amplitude] : waves) {
    const float t = static_cast<float>(x) / static_cast<float>(width) * 2 * kilat::kPi;
    h +=
        amplitude * std::sin(t * static_cast<float>(cycles) + phase + static_cast<float>(k) * 1.7f);
    ++k;
  }
  return h;
}

Image sky() {
  constexpr int kW = 256, kH = 224;
  // Dithered bands from the deep top to the purple glow at the horizon.
  Image img = kilat::vertical_gradient(kW, kH / 2, pal::kSkyTop, pal::kSkyMid, 6);
  const Image low = kilat::vertical_gradient(kW, kH - kH / 2, pal::kSkyMid, pal::kSkyHorizon, 5);
  Image full(kW, kH);
  kilat::blit(full, img, 0, 0);
  kilat::blit(full, low, 0, kH / 2);
  // Stars, more of them high up; a few bright ones with a cross of light.
  for (int k = 0; k < 200; ++k) {
    const int x = static_cast<int>(noise(static_cast<std::uint32_t>(k * 3 + 1)) * kW) % kW;
    const float f = noise(static_cast<std::uint32_t>(k * 3 + 2));
    const int y = static_cast<int>(f * std::sqrt(f) * (kH - 40));
    const float b = noise(static_cast<std::uint32_t>(k * 3 + 3));
    if (b > 0.93f) {
      full.set(x, y, pal::kStar);
      for (const auto& d : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        blend(full, (x + d.first + kW) % kW, y + d.second, with_alpha(pal::kStarBlue, 170));
    } else {
      full.set(x, y, b > 0.7f ? pal::kStar : b > 0.35f ? pal::kStarBlue : pal::kStarFaint);
    }
  }
  return full;
}

// One mountain of a range: where it stands, how high its peak is and how steep its sides.
struct Peak {
  float x, height, left, right;
};

// The height of a range at column x; the distance to each peak wraps around the band.
float range_height(const std::vector<Peak>& peaks, int x, int width, int* which) {
  float best = -1e9f;
  for (std::size_t k = 0; k < peaks.size(); ++k) {
    float d = static_cast<float>(x) - peaks[k].x;
    d -= std::round(d / static_cast<float>(width)) * static_cast<float>(width);
    const float h = peaks[k].height - (d < 0 ? -d * peaks[k].left : d * peaks[k].right);
    if (h > best) best = h, *which = static_cast<int>(k);
  }
  return best;
}

Image mountains() {
  constexpr int kW = 320, kH = 96;
  Image img(kW, kH);
  const std::vector<Peak> back{{20, 84, 0.9f, 0.7f},   {78, 62, 0.7f, 0.8f},
                               {128, 90, 0.8f, 1.0f},  {176, 58, 0.6f, 0.7f},
                               {226, 78, 1.0f, 0.75f}, {282, 66, 0.7f, 0.9f}};
  const std::vector<Peak> front{{50, 44, 0.5f, 0.55f},  {104, 38, 0.6f, 0.5f},
                                {160, 48, 0.45f, 0.6f}, {206, 36, 0.6f, 0.5f},
                                {258, 46, 0.5f, 0.45f}, {306, 40, 0.55f, 0.6f}};
  for (int x = 0; x < kW; ++x) {
    int k = 0;
    // A little roughness along the skyline, the same at both ends.
    const float rough = std::round(ridge(x, kW, {{23, 0.8f}, {41, 0.6f}}, 0.5f));
    const float h = range_height(back, x, kW, &k) + rough;
    const Peak& p = back[static_cast<std::size_t>(k)];
    const int top = std::clamp(kH - static_cast<int>(h), 1, kH);
    const int peak_top = kH - static_cast<int>(p.height);
    float dx = static_cast<float>(x) - p.x;
    dx -= std::round(dx / static_cast<float>(kW)) * static_cast<float>(kW);
    for (int y = top; y < kH; ++y) {
      const float below = static_cast<float>(y - peak_top);
      // The face toward the moon, on the left of each peak, is lit; the ridge between the faces
      // wanders down from the summit.
      const bool lit = dx < -0.15f * below + std::sin(below * 0.7f) * 1.2f;
      Rgba8 c = lit ? pal::kMountainLight : pal::kMountain;
      const float snow = 9 + std::sin(static_cast<float>(x) * 1.3f) * 2.5f;
      if (p.height > 70 && below < snow) c = lit ? pal::kMoonLight : pal::kMountainSnow;
      img.set(x, y, c);
    }
  }
  for (int x = 0; x < kW; ++x) {
    int k = 0;
    const float h = range_height(front, x, kW, &k);
    const int top = std::clamp(kH - static_cast<int>(h), 1, kH);
    for (int y = top; y < kH; ++y) img.set(x, y, y == top ? pal::kMountain : pal::kMountainShade);
  }
  return img;
}

void pine(Image& img, int cx, int base, int height, Rgba8 body, Rgba8 rim) {
  const int w = img.width();
  for (int y = 0; y < height; ++y) {
    // Tiers of branches: each widens then steps in again.
    const int tier = y % 5;
    const int half = std::max(0, (y * 5) / 12 - (4 - tier) / 2);
    const int row = base - height + y;
    for (int dx = -half; dx <= half; ++dx) {
      const int x = ((cx + dx) % w + w) % w;
      if (row >= 0 && row < img.height()) img.set(x, row, dx == -half && tier > 1 ? rim : body);
    }
  }
}

void pagoda(Image& img, int cx, int base, Rgba8 body, Rgba8 glow_c) {
  const int w = img.width();
  auto put = [&](int x, int y, Rgba8 c) {
    if (y >= 0 && y < img.height()) img.set(((x % w) + w) % w, y, c);
  };
  int y = base;
  for (int level = 0; level < 3; ++level) {
    const int half = 9 - level * 2;
    for (int k = 0; k < 4; ++k)
      for (int dx = -half + 2; dx <= half - 2; ++dx) put(cx + dx, y - k, body);
    // A warm window on each floor.
    put(cx - 1, y - 2, glow_c);
    put(cx + 1, y - 2, glow_c);
    y -= 4;
    for (int dx = -half - 1; dx <= half + 1; ++dx) put(cx + dx, y, body);
    put(cx - half - 2, y - 1, body);
    put(cx + half + 2, y - 1, body);
    for (int dx = -half + 1; dx <= half - 1; ++dx) put(cx + dx, y - 1, body);
    y -= 2;
  }
  for (int k = 0; k < 5; ++k) put(cx, y - k, body);
}

Image forest() {
  constexpr int kW = 320, kH = 80;
  Image img(kW, kH);
  std::vector<int> ground(kW);
  for (int x = 0; x < kW; ++x) {
    const float h = 30 + ridge(x, kW, {{2, 6}, {3, 4}, {7, 2}}, 2.0f);
    ground[static_cast<std::size_t>(x)] = kH - static_cast<int>(h);
    for (int y = ground[static_cast<std::size_t>(x)]; y < kH; ++y) img.set(x, y, pal::kForest);
  }
  // A paler row of trees behind gives the forest depth.
  for (int k = 0; k < 26; ++k) {
    const int x =
        (k * kW) / 26 + 5 + static_cast<int>(noise(static_cast<std::uint32_t>(k + 200)) * 5);
    const int h = 16 + static_cast<int>(noise(static_cast<std::uint32_t>(k + 260)) * 14);
    const int base = ground[static_cast<std::size_t>(((x % kW) + kW) % kW)] - 2;
    pine(img, x, base, h, pal::kHill, pal::kHill);
  }
  for (int x = 0; x < kW; ++x)
    for (int y = ground[static_cast<std::size_t>(x)] - 3; y < ground[static_cast<std::size_t>(x)];
         ++y)
      img.set(x, y, pal::kHill);
  pagoda(img, 232, ground[232] + 2, pal::kForestLight, pal::kLantern);
  // Pines along the hills, spaced so the pattern wraps: positions are taken modulo the width.
  for (int k = 0; k < 34; ++k) {
    const int x = (k * kW) / 34 + static_cast<int>(noise(static_cast<std::uint32_t>(k + 5)) * 6);
    if (std::abs(x - 232) < 14) continue;
    const int h = 14 + static_cast<int>(noise(static_cast<std::uint32_t>(k + 60)) * 16);
    const int base = ground[static_cast<std::size_t>(((x % kW) + kW) % kW)] + 3;
    pine(img, x, base, h, pal::kForest, pal::kForestLight);
  }
  return img;
}

Image moon_image() {
  constexpr int kSize = 64;
  Image img(kSize, kSize);
  const Vec2 c{32, 32};
  glow(img, c, 31, pal::kMoonHalo, 60, 5);
  Canvas m(kSize, kSize);
  m.disc({0, 32}, 15.5f, 'm');
  m.only_over("m");
  // The shadow side turns away from the sun, low on the right.
  m.disc({-5, 35}, 15.5f, 'M');
  m.only_over("mM");
  for (const auto& [x, y, r] : {std::tuple{-5.0f, 38.0f, 3.2f},
                                {4.0f, 28.0f, 4.0f},
                                std::tuple{-7.0f, 26.0f, 2.0f},
                                {6.0f, 40.0f, 1.8f},
                                std::tuple{0.0f, 33.0f, 1.5f},
                                {-10.0f, 33.0f, 1.4f}})
    m.disc({x, y}, r, 'c');
  m.only_over("");
  kilat::blit(img,
              m.render(Materials{{'M', {pal::kMoon, pal::kMoonLight, pal::kMoonLight}},
                                 {'m', {pal::kMoonShade, pal::kMoonShade, pal::kMoon}},
                                 {'c', {pal::kMoonShade, pal::kMoonCrater, pal::kMoonShade}}}),
              0, 0);
  return img;
}

Image cloud(int w, int h, std::uint32_t seed) {
  Canvas c(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // Round puffs sitting on a flat bottom, the biggest in the middle.
  const int puffs = std::max(3, w / 12);
  for (int k = 0; k < puffs; ++k) {
    const float t = (static_cast<float>(k) + 0.5f) / static_cast<float>(puffs);
    const float r = fh * (0.2f + 0.24f * std::sin(t * kilat::kPi)) *
                    (0.75f + 0.4f * noise(seed * 17u + static_cast<std::uint32_t>(k)));
    const float x = (t - 0.5f) * (fw - 2 * r - 1);
    c.disc({x, 2 + r * 0.95f}, r, 'c');
  }
  c.box({-fw / 2, 0}, {fw / 2, 2.5f}, '\0');
  Image img = c.render(Materials{{'c', {pal::kCloudShade, pal::kCloud, pal::kCloudRim}}});
  // The underside is thin and lets the sky through.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (img.at(x, y) == pal::kCloudShade) img.set(x, y, with_alpha(pal::kCloudShade, 200));
  return img;
}

Image lantern() {
  Image img(24, 24);
  glow(img, {12, 12}, 12, pal::kLantern, 70, 4);
  Canvas c(24, 24);
  c.ellipse({0, 12}, 4.2f, 5.6f, 'l');
  c.box({-5, 16}, {5, 19}, '\0');
  c.box({-5, 4}, {5, 7.5f}, '\0');
  c.box({-2.5f, 16}, {2.5f, 17}, 'f');
  c.box({-2.5f, 6.5f}, {2.5f, 7.5f}, 'f');
  c.only_over("l");
  c.ellipse({-0.5f, 12}, 2.2f, 3.6f, 'L');
  c.box({-1.0f, 10}, {0.0f, 13}, 'W');
  c.only_over("");
  c.dot({0, 5.5f}, 'f');
  kilat::blit(img,
              c.render(Materials{{'l', {pal::kLanternShade, pal::kLantern, pal::kLanternLight}},
                                 {'L', flat(pal::kLanternLight)},
                                 {'W', flat(pal::kLanternCore)},
                                 {'f', flat(pal::kLanternFrame)}}),
              0, 0);
  return img;
}

}  // namespace

kilat::Sprite ground_top_tile(int variant) {
  static const std::array<kilat::Sprite, kGroundVariants> s{
      tile_sprite(top_tile(0)), tile_sprite(top_tile(1)), tile_sprite(top_tile(2))};
  return s[static_cast<std::size_t>(((variant % kGroundVariants) + kGroundVariants) %
                                    kGroundVariants)];
}

kilat::Sprite ground_fill_tile(int variant) {
  static const std::array<kilat::Sprite, kGroundVariants> s{
      tile_sprite(fill_earth(0)), tile_sprite(fill_earth(1)), tile_sprite(fill_earth(2))};
  return s[static_cast<std::size_t>(((variant % kGroundVariants) + kGroundVariants) %
                                    kGroundVariants)];
}

kilat::Sprite ground_deep_tile(int variant) {
  static const std::array<kilat::Sprite, kGroundVariants> s{
      tile_sprite(deep_earth(0)), tile_sprite(deep_earth(1)), tile_sprite(deep_earth(2))};
  return s[static_cast<std::size_t>(((variant % kGroundVariants) + kGroundVariants) %
                                    kGroundVariants)];
}

kilat::Sprite ground_top_left_tile() {
  static const kilat::Sprite s = [] {
    Image img = top_tile();
    edge(img, 0, true);
    return tile_sprite(std::move(img));
  }();
  return s;
}

kilat::Sprite ground_top_right_tile() {
  static const kilat::Sprite s = [] {
    Image img = top_tile();
    edge(img, kTile - 1, true);
    return tile_sprite(std::move(img));
  }();
  return s;
}

kilat::Sprite ground_left_tile() {
  static const kilat::Sprite s = [] {
    Image img = fill_earth();
    edge(img, 0, false);
    return tile_sprite(std::move(img));
  }();
  return s;
}

kilat::Sprite ground_right_tile() {
  static const kilat::Sprite s = [] {
    Image img = fill_earth();
    edge(img, kTile - 1, false);
    return tile_sprite(std::move(img));
  }();
  return s;
}

// A slope's surface climbs one row per column, from the surface of the flat tile on one side
// (a row below this tile) to that of the flat tile on the other; the foot tile under it carries
// the rows that fall below.
kilat::Sprite slope_up_tile() {
  static const kilat::Sprite s =
      tile_sprite(slope([](int x) { return kTile + kSurfaceRow - 1 - x; }));
  return s;
}

kilat::Sprite slope_down_tile() {
  static const kilat::Sprite s = tile_sprite(slope([](int x) { return kSurfaceRow + x; }));
  return s;
}

kilat::Sprite slope_up_foot_tile() {
  static const kilat::Sprite s = tile_sprite(slope([](int x) { return kSurfaceRow - 1 - x; }));
  return s;
}

kilat::Sprite slope_down_foot_tile() {
  static const kilat::Sprite s = tile_sprite(slope([](int x) { return kSurfaceRow + x - kTile; }));
  return s;
}

kilat::Sprite stone_step_tile() {
  static const kilat::Sprite s = tile_sprite(stone_tile());
  return s;
}

kilat::Sprite sky_band() {
  static const kilat::Sprite s = sprite_of(sky(), {0.5f, 0.5f}, 16, false);
  return s;
}

kilat::Sprite mountains_band() {
  static const kilat::Sprite s = sprite_of(mountains(), {0.5f, 0}, 16, false);
  return s;
}

kilat::Sprite forest_band() {
  static const kilat::Sprite s = sprite_of(forest(), {0.5f, 0}, 16, false);
  return s;
}

kilat::Sprite moon() {
  static const kilat::Sprite s = sprite_of(moon_image(), {0.5f, 0.5f}, 16, false);
  return s;
}

kilat::Sprite cloud_small() {
  static const kilat::Sprite s = sprite_of(cloud(48, 20, 3), {0.5f, 0.5f}, 16, false);
  return s;
}

kilat::Sprite cloud_large() {
  static const kilat::Sprite s = sprite_of(cloud(80, 28, 8), {0.5f, 0.5f}, 16, false);
  return s;
}

kilat::Sprite sky_lantern() {
  static const kilat::Sprite s = sprite_of(lantern(), {0.5f, 0.5f}, 16, false);
  return s;
}

}  // namespace art
