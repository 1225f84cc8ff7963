/*
 * Paints blood splats, a skull emblem, an ink stroke, a ribboned star, plaques in two tones and
 * four small icons, all in code. Apart from the plaques, which are set pixel by pixel, the
 * pictures are shapes on a Canvas, keyed by letter and coloured when rendered. The random shapes
 * use fixed seeds and so come out alike on each run; an extra random draw shifts those that follow
 * it. Sprites are built on first request and kept in statics.
 */
#include "assets/art_screens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "assets/paint.h"
#include "assets/palette.h"
#include "platform/core/random.h"

namespace art {

namespace {

using kilat::Image;
using kilat::Rgba8;
using kilat::Vec2;

const Materials& blood() {
  static const Materials m{{'b', {pal::kBloodDeep, pal::kBlood, pal::kBloodLight}},
                           {'d', flat(pal::kBloodDeep)}};
  return m;
}

// ---- Blood ------------------------------------------------------------------------------------

// A splat: a lumpy core, drops thrown outwards with a thin trail back to the core, a few specks.
Image splash(int which) {
  constexpr int kW = 48, kH = 40;
  // A seed of its own for each variant, so the splats differ but stay the same from run to run.
  kilat::Random r(0x5b1a + static_cast<std::uint64_t>(which) * 7919);
  Canvas c(kW, kH);
  const Vec2 core{r.range_float(-3, 3), 20 + r.range_float(-2, 2)};
  c.disc(core, r.range_float(8, 9.5f), 'b');
  for (int k = 0; k < 5; ++k) {
    const float a = r.range_float(0, 2 * kilat::kPi);
    // A lump's centre is at most 7 from the core's, whose radius is at least 8, so no lump comes
    // loose.
    c.disc(core + Vec2{std::cos(a), std::sin(a)} * r.range_float(5, 7), r.range_float(3.5f, 5.5f),
           'b');
  }
  // 6, 7, 8 and 6 drops for variants 0 to 3.
  const int drops = 6 + which % 3;
  for (int k = 0; k < drops; ++k) {
    // Each drop has its own sector and strays by at most 0.7 of it, so neighbours keep at least
    // 0.3 of a sector between them: 18 degrees with six drops.
    const float a = (static_cast<float>(k) + r.range_float(0, 0.7f)) * 2 * kilat::kPi /
                    static_cast<float>(drops);
    const Vec2 dir{std::cos(a) * 1.15f, std::sin(a) * 0.85f};
    const float reach = r.range_float(12, 19);
    const Vec2 tip = core + dir * reach;
    // The trail starts about 7 from the middle, within the core, and thins from 2.2 to 0.7 on its
    // way to the drop.
    c.capsule(core + dir * 7, tip, 2.2f, 0.7f, 'b');
    c.disc(tip + dir * 1.8f, r.range_float(1.4f, 2.6f), 'b');
  }
  for (int k = 0; k < 7; ++k) {
    const float a = r.range_float(0, 2 * kilat::kPi);
    c.dot(core + Vec2{std::cos(a) * 1.2f, std::sin(a) * 0.8f} * r.range_float(15, 21), 'b');
  }
  // Darker pools where the blood lies thick.
  c.only_over("b");
  // The limit to 'b' set just before keeps this pool on blood that is already drawn.
  c.disc(core + Vec2{1.5f, -1.5f}, 4.5f, 'd');
  c.only_over("");
  Image img = c.render(blood());
  kilat::add_outline(img, with_alpha(pal::kBloodDeep, 220));
  return img;
}

// ---- The skull --------------------------------------------------------------------------------

Image skull() {
  Canvas c(32, 28);
  // Two kunai crossed behind it, gold rings at their grips.
  for (const float side : {-1.0f, 1.0f}) {
    // `side` mirrors the knife: with 1 the tip is at the upper right and the grip at the lower
    // left, with -1 the other way round, so the two cross.
    c.polygon({{side * 13, 24}, {side * 11, 25}, {-side * 6, 7}, {-side * 8, 6}}, 's');
    c.capsule({-side * 8, 6.5f}, {-side * 11.5f, 3}, 1.1f, 1.1f, 'w');
    c.disc({-side * 12.5f, 2}, 1.6f, 'g');
    // Opens the ring. The skull is drawn after the loop, so these cuts cannot touch it, and it
    // hides the point where the blades cross.
    c.disc({-side * 12.5f, 2}, 0.6f, '\0');
  }
  c.disc({0, 16}, 8, 'k');
  c.box({-4.5f, 7}, {4.5f, 11}, 'k');
  c.disc({-3.3f, 15}, 2.3f, 'e');
  c.disc({3.3f, 15}, 2.3f, 'e');
  c.polygon({{-1, 10.5f}, {1, 10.5f}, {0, 12.5f}}, 'e');
  // Dark gaps one pixel wide, cut up from the jaw's lower edge to suggest teeth.
  for (const float x : {-2.5f, 0.0f, 2.5f}) c.box({x - 0.5f, 7}, {x + 0.5f, 8.6f}, 'e');
  Image img = c.render(Materials{{'k', {pal::kParchmentShade, pal::kParchment, pal::kWhite}},
                                 {'e', flat(pal::kOutline)},
                                 {'s', {pal::kSteelShade, pal::kSteel, pal::kSteelLight}},
                                 {'w', flat(pal::kScarfShade)},
                                 {'g', {pal::kGoldShade, pal::kGold, pal::kGoldLight}}});
  kilat::add_outline(img, pal::kOutline);
  return img;
}

// ---- Ink and ribbon ---------------------------------------------------------------------------

Image ink(int w, int h) {
  kilat::Random r(0x1a4);
  Canvas c(w, h);
  // Leaves 3 px free at both ends: a width of 112 gives 53.
  const float half = static_cast<float>(w) / 2 - 3;
  // The brush lays down thick in the middle and runs dry towards its tail on the right.
  for (float x = -half; x < half; x += 1) {
    const float t = (x + half) / (2 * half);
    // Swells from 4 at the start to 8 at a tenth of the length, then thins from 7.7 to 5 at the
    // tail; the random part roughens the edge.
    const float thick = (t < 0.1f ? 4 + 40 * t : 8 - 3 * t) + r.range_float(-0.6f, 0.6f);
    // 11 is half the height of 22 that ink_stroke asks for, so another height needs another middle
    // line here.
    const float y = 11 + 1.5f * std::sin(t * 3.2f);
    // Columns 1 px apart with a radius of 0.8 overlap, so the stroke has no gaps of its own.
    c.capsule({x, y - thick * 0.9f}, {x, y + thick * 0.9f}, 0.8f, 0.8f, 'b');
  }
  // Dry streaks cut out of the tail.
  for (int k = 0; k < 5; ++k) {
    const float y = 11 + r.range_float(-4, 4);
    // Streaks run 2 px past the stroke's end, so they open at the tail and do not close as slits.
    c.capsule({half * r.range_float(0.2f, 0.6f), y}, {half + 2, y}, 0.4f, 0.4f, '\0');
  }
  // The specks come after the cuts, so no streak can wipe them out.
  for (int k = 0; k < 6; ++k) c.dot({r.range_float(-half, half), r.range_float(1, 4)}, 'b');
  return c.render(Materials{{'b', {pal::kBloodDeep, pal::kBlood, pal::kLife}}});
}

Image star_ribbon() {
  Canvas c(20, 20);
  // The ribbon's tails go first and the star covers their upper ends.
  c.polygon({{-5, 8}, {-7, 0}, {-4, 2}, {-2, 0}, {-1, 7}}, 'r');
  c.polygon({{5, 8}, {7, 0}, {4, 2}, {2, 0}, {1, 7}}, 'r');
  std::vector<Vec2> pts;
  for (int k = 0; k < 10; ++k) {
    const float a = kilat::kPi / 2 + static_cast<float>(k) * kilat::kPi / 5;
    // The topmost corner is at 11.5 + 8.2 = 19.7, just inside the 20 px canvas.
    pts.push_back(Vec2{0, 11.5f} + Vec2{std::cos(a), std::sin(a)} * (k % 2 ? 3.6f : 8.2f));
  }
  c.polygon(pts, 'g');
  c.dot({-1.5f, 13}, 'W');
  Image img = c.render(Materials{{'g', {pal::kGoldShade, pal::kGold, pal::kGoldLight}},
                                 {'r', {pal::kScarfShade, pal::kScarf, pal::kScarfLight}},
                                 {'W', flat(pal::kWhite)}});
  kilat::add_outline(img, pal::kOutline);
  return img;
}

// ---- Plaques ----------------------------------------------------------------------------------

Image plaque_image(int w, int h, Plaque tone) {
  const Ramp body = tone == Plaque::Crimson
                        ? Ramp{pal::kArmourShade, pal::kArmour, pal::kArmourLight}
                        : Ramp{pal::kPanelDeep, pal::kPanelInner, pal::kMountainLight};
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int ex = std::min(x, w - 1 - x), ey = std::min(y, h - 1 - y);
      int e = std::min(ex, ey);
      if (ex < 3 && ey < 3) {  // round corners
        // Within a corner the ring number comes from the distance to (3, 3) instead of to the
        // edges. Pixel (1, 0) gives d = -0.61 and is dropped, (2, 0) gives -0.16 and becomes ring
        // 0, the outline, and (2, 2) gives 1.59 and rounds to ring 2.
        const float d = 3 - std::hypot(static_cast<float>(3 - ex), static_cast<float>(3 - ey));
        if (d < -0.5f) continue;
        e = std::max(static_cast<int>(std::floor(d + 0.5f)), 0);
      }
      Rgba8 c;
      if (e == 0)
        c = pal::kOutline;
      else if (e == 1)
        c = y < h / 2 ? pal::kGoldLight : pal::kGold;
      else if (e == 2)
        c = pal::kGoldShade;
      else if (y == 3)
        c = body.light;  // the lacquer's shine along the top
      else
        c = y > h * 2 / 3 ? body.shade : body.base;
      img.set(x, y, c);
    }
  return img;
}

// An icon in cream with a dark drop shadow, as on the run's round buttons.
template <class Draw>
kilat::Sprite icon(Draw draw) {
  Canvas c(16, 16);
  draw(c);
  const Image art = c.render(Materials{{'i', {pal::kParchmentShade, pal::kCream, pal::kWhite}},
                                       {'r', {pal::kLifeShade, pal::kLife, pal::kLifeLight}}});
  // Stamped on an empty picture, so there is no disc behind the icon, unlike the menus' round
  // buttons.
  return ui_sprite(stamped(Image(16, 16), art));
}

}  // namespace

kilat::Sprite blood_splash(int which) {
  // The first call paints all four variants, whichever one was asked for.
  static const std::array<kilat::Sprite, 4> splashes = [] {
    std::array<kilat::Sprite, 4> s;
    for (int k = 0; k < 4; ++k) s[static_cast<std::size_t>(k)] = ui_sprite(splash(k));
    return s;
  }();
  // Wraps any number into 0 to 3, negative ones too: -1 % 4 is -1, plus 4 is 3; 5 gives 1.
  return splashes[static_cast<std::size_t>(((which % 4) + 4) % 4)];
}

kilat::Sprite death_emblem() {
  static const kilat::Sprite s = ui_sprite(skull());
  return s;
}

kilat::Sprite ink_stroke() {
  static const kilat::Sprite s = ui_sprite(ink(112, 22));
  return s;
}

kilat::Sprite record_star() {
  static const kilat::Sprite s = ui_sprite(star_ribbon());
  return s;
}

kilat::Sprite plaque(int width, int height, Plaque tone) {
  static std::map<std::tuple<int, int, Plaque>, kilat::Sprite> cache;
  width = std::max(width, 12);
  height = std::max(height, 12);
  // One search does both jobs: try_emplace finds the entry or adds an empty sprite, and `fresh`
  // tells which, so the picture is painted once per key. The tone is part of the key, so both
  // tones can share the map.
  auto [it, fresh] = cache.try_emplace({width, height, tone});
  if (fresh) it->second = ui_sprite(plaque_image(width, height, tone));
  return it->second;
}

kilat::Sprite icon_retry() {
  static const kilat::Sprite s = icon([](Canvas& c) {
    c.disc({0, 8}, 6.2f, 'i');
    // Turns the disc into a ring 2.6 px thick. The arrowhead is drawn after the cuts because it
    // lies partly in the gap they open.
    c.disc({0, 8}, 3.6f, '\0');
    c.polygon({{0, 8}, {8, 16}, {8, 6}}, '\0');  // the gap where the arrow points
    c.polygon({{1.5f, 16}, {6.5f, 12.5f}, {1.5f, 9.5f}}, 'i');
  });
  return s;
}

kilat::Sprite icon_home() {
  static const kilat::Sprite s = icon([](Canvas& c) {
    c.polygon({{-7, 8}, {0, 14.5f}, {7, 8}}, 'i');
    c.box({-4.5f, 2}, {4.5f, 8.5f}, 'i');
    c.box({-1.2f, 2}, {1.2f, 6}, '\0');
  });
  return s;
}

kilat::Sprite icon_revive() {
  static const kilat::Sprite s = icon([](Canvas& c) {
    c.disc({-3, 9.5f}, 3.6f, 'r');
    c.disc({3, 9.5f}, 3.6f, 'r');
    // The two discs and this triangle merge into a heart; the cream cross goes on top afterwards.
    c.polygon({{-6.4f, 8.6f}, {6.4f, 8.6f}, {0, 1.5f}}, 'r');
    c.box({-0.8f, 5}, {0.8f, 11.5f}, 'i');
    c.box({-3.2f, 7.5f}, {3.2f, 9}, 'i');
  });
  return s;
}

kilat::Sprite icon_give_up() {
  static const kilat::Sprite s = icon([](Canvas& c) {
    // A white flag on its pole.
    c.box({-5.5f, 1}, {-4, 15}, 'i');
    // The uneven upper and lower edges make the cloth wave; its left side meets the pole at x =
    // -4.
    c.polygon({{-4, 14.5f}, {2, 15}, {6.5f, 13.5f}, {6, 8.5f}, {1.5f, 9.5f}, {-4, 8.5f}}, 'i');
  });
  return s;
}

}  // namespace art
