/*
 * Draws the menus' plaques, buttons, icons and progress bars in code and hands them out as
 * sprites. Most pictures start as shapes on a Canvas, where a one-letter key names the colour;
 * icon_materials turns the keys into colours, and round_button or small_icon adds the finish.
 * Canvas shapes count x from the middle and y upwards from the bottom, while the loops that set
 * Image pixels count y down from the top. Later shapes cover earlier ones, and the key '\0' cuts a
 * hole, so the order of the calls is part of the drawing. A picture is built on its first request
 * and kept in a static, plaques in one map per colour.
 */
#include "assets/art_menus.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "assets/paint.h"
#include "assets/palette.h"

namespace art {
namespace {

using kilat::Image;
using kilat::Rgba8;
using kilat::Vec2;

// ---- Plaques ---------------------------------------------------------------------------------

struct Lacquer {
  Rgba8 shade, base, light;
};

Image plaque_image(int w, int h, Lacquer body) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Distances to the nearest side and to the nearest top or bottom edge, 0 on the edge itself,
      // so one set of rules draws all four sides.
      const int ex = std::min(x, w - 1 - x), ey = std::min(y, h - 1 - y);
      // Drops three pixels per corner: (0, 0), (1, 0) and (0, 1). The test for a sum of 2 below
      // then draws the outline along the cut, through (2, 0), (1, 1) and (0, 2), which keeps it
      // closed.
      if (ex + ey < 2) continue;  // the corners cut off
      const int e = std::min(ex, ey) + (ex + ey < 4 ? 0 : 0);
      Rgba8 c;
      // The first match wins, so the three rim rings come before the body's bands. What is left of
      // the light band is rows 3 and 4, and of the shaded one rows h - 5 and h - 4; at the least
      // height of 12 that leaves rows 5 and 6 for the base colour.
      if (e == 0 || ex + ey == 2)
        c = pal::kOutline;
      else if (e == 1)
        c = y < h / 2 ? pal::kGoldLight : pal::kGold;
      else if (e == 2)
        c = pal::kGoldShade;
      else if (y < 5)
        c = body.light;
      else if (y >= h - 5)
        c = body.shade;
      else
        c = body.base;
      img.set(x, y, c);
    }
  // A thin shine under the top rim, broken like lacquer catching the moon.
  for (int x = 5; x < w - 5; ++x)
    if ((x / 3) % 4 != 3) img.set(x, 3, with_alpha(pal::kWhite, 90));
  return img;
}

// Looks up a picture by size and calls `make(w, h)` for an Image when the size is new. Entries
// stay for the life of the map, so a width that changes all the time would keep adding pictures.
template <class Make>
kilat::Sprite cached(std::map<std::pair<int, int>, kilat::Sprite>& cache, int w, int h, Make make) {
  // Raised before the lookup, so that a request for 5 x 5 shares the entry of 12 x 12 and the
  // painter has room for its rims.
  w = std::max(w, 12);
  h = std::max(h, 12);
  auto it = cache.find({w, h});
  if (it == cache.end()) it = cache.emplace(std::pair{w, h}, ui_sprite(make(w, h))).first;
  return it->second;
}

// ---- Round buttons ---------------------------------------------------------------------------

constexpr int kButton = 32;

// The shared colour table of the round buttons and small icons, with ramps listed as shade, base,
// light. A key used in one of their drawings needs an entry here; case matters, and '\0' is left
// out because it cuts instead of colouring.
const Materials& icon_materials() {
  static const Materials m{
      {'i', {pal::kParchmentShade, pal::kCream, pal::kWhite}},
      {'g', {pal::kGoldShade, pal::kGold, pal::kGoldLight}},
      {'r', {pal::kLifeShade, pal::kLife, pal::kLifeLight}},
      {'b', {pal::kBoltBlue, pal::kBoltCyan, pal::kBoltPale}},
      {'y', {pal::kBoltYellow, pal::kBoltYellowPale, pal::kWhite}},
      {'f', {pal::kFurShade, pal::kFur, pal::kFurLight}},
      {'k', {pal::kBatShade, pal::kBat, pal::kBatLight}},
      {'a', {pal::kArmourShade, pal::kArmour, pal::kArmourLight}},
      {'s', {pal::kSteelShade, pal::kSteel, pal::kSteelLight}},
      {'p', {pal::kParchmentShade, pal::kParchment, pal::kParchmentLight}},
      {'e', flat(pal::kEyeRed)},
      {'W', flat(pal::kWhite)},
      {'o', flat(pal::kOutline)},
  };
  return m;
}

// The icon is rendered by itself and then stamped on the disc, so a hole cut with '\0' shows the
// disc behind it and does not pierce the button.
template <class Draw>
kilat::Sprite round_button(Draw draw) {
  Canvas icon(kButton, kButton);
  draw(icon);
  const Image art = icon.render(icon_materials());
  return ui_sprite(stamped(round_base({pal::kGoldShade, pal::kGold, pal::kGoldLight}, 225), art));
}

// For icons without a disc behind them. The outline is added after rendering, so it follows the
// finished silhouette and not the separate shapes.
template <class Draw>
kilat::Sprite small_icon(Draw draw) {
  Canvas c(16, 16);
  draw(c);
  Image img = c.render(icon_materials());
  kilat::add_outline(img, pal::kOutline);
  return ui_sprite(std::move(img));
}

void speaker(Canvas& c) {
  c.box({-8, 12}, {-4, 20}, 'i');
  // The cone starts at x = -5, one pixel inside the box, so no seam opens between them.
  c.polygon({{-5, 12}, {1, 7}, {1, 25}, {-5, 20}}, 'i');
}

void note(Canvas& c) {
  c.disc({-4, 10}, 3.2f, 'i');
  c.disc({5, 12}, 3.2f, 'i');
  c.box({-1.8f, 10}, {0.2f, 24}, 'i');
  c.box({7, 12}, {9, 26}, 'i');
  // The slanted beam is laid over the tops of both stems: the left one ends at y = 24 under a beam
  // edge of 24.5, the right one at 26 under 26.5.
  c.polygon({{-1.8f, 21}, {9, 23}, {9, 26.5f}, {-1.8f, 24.5f}}, 'i');
}

// Call it after the icon it crosses out. The red stroke lies on a wider dark one, whose 0.7 px on
// either side part it from the cream below.
void slash_out(Canvas& c) {
  c.capsule({-10, 6}, {10, 26}, 1.6f, 1.6f, 'o');
  c.capsule({-10, 6}, {10, 26}, 0.9f, 0.9f, 'r');
}

void star5(Canvas& c, Vec2 centre, float outer, float inner, char key) {
  std::vector<Vec2> pts;
  // Ten corners 36 degrees apart, starting straight up; even ones lie on `outer`, odd ones on
  // `inner`. For button_rate the first is (0, 16 + 10) = (0, 26).
  for (int k = 0; k < 10; ++k) {
    const float a = static_cast<float>(k) * kilat::kPi / 5 + kilat::kPi / 2;
    pts.push_back(centre + Vec2{std::cos(a), std::sin(a)} * (k % 2 ? inner : outer));
  }
  c.polygon(pts, key);
}

// The sword of the small icons on the diagonal, blade in `blade` above a gold guard.
void small_blade(Canvas& c, char blade) {
  c.polygon({{-3, 5}, {5, 13}, {7, 15}, {6, 12.5f}, {-2, 4}}, blade);
  // Runs at a right angle to the blade and is drawn second, so it covers the blade's root.
  c.capsule({-5, 6}, {-1, 2}, 0.9f, 0.9f, 'g');
}

Image progress_image(int w, int h, bool slot) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba8 c;
      if (slot) {
        const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
        // The darker row under the top edge makes the slot look sunken.
        c = edge ? pal::kOutline : y == 1 ? pal::kPanelDeep : pal::kPanel;
      } else {
        c = y == 0 ? pal::kGoldLight : y == h - 1 ? pal::kGoldShade : pal::kGold;
        // White glints two pixels wide, repeating every six: x = 0, 1, 6, 7, 12, 13 and so on.
        if (y == 1 && (x / 2) % 3 == 0) c = pal::kWhite;
      }
      img.set(x, y, c);
    }
  return img;
}

}  // namespace

kilat::Sprite plaque(int width, int height) {
  static std::map<std::pair<int, int>, kilat::Sprite> cache;
  return cached(cache, width, height, [](int w, int h) {
    return plaque_image(w, h, {pal::kScarfShade, pal::kScarf, pal::kScarfLight});
  });
}

kilat::Sprite plaque_green(int width, int height) {
  // Separate from the red plaque's map: the key holds the size alone, so a shared map would return
  // whichever colour was built first.
  static std::map<std::pair<int, int>, kilat::Sprite> cache;
  return cached(cache, width, height, [](int w, int h) {
    return plaque_image(w, h, {pal::kGrassShade, pal::kGrass, pal::kGrassLight});
  });
}

kilat::Sprite button_gear() {
  static const kilat::Sprite s = round_button([](Canvas& c) {
    for (int k = 0; k < 8; ++k) {
      const float a = static_cast<float>(k) * kilat::kPi / 4;
      const Vec2 d{std::cos(a), std::sin(a)};
      // The teeth start at radius 6, inside the body's 7.5, so they join it without a gap.
      c.capsule(Vec2{0, 16} + d * 6, Vec2{0, 16} + d * 9.5f, 2.2f, 1.8f, 'i');
    }
    c.disc({0, 16}, 7.5f, 'i');
    // The hub is cut last; drawn before the body, it would be filled again.
    c.disc({0, 16}, 3, '\0');
  });
  return s;
}

kilat::Sprite button_music() {
  static const kilat::Sprite s = round_button(note);
  return s;
}

kilat::Sprite button_music_mute() {
  static const kilat::Sprite s = round_button([](Canvas& c) {
    note(c);
    slash_out(c);
  });
  return s;
}

kilat::Sprite button_sfx() {
  static const kilat::Sprite s = round_button([](Canvas& c) {
    speaker(c);
    // Two sound waves, each bent from two strokes that meet at the speaker's mid height, y = 16.
    c.capsule({4, 12}, {5.5f, 16}, 0.9f, 0.9f, 'g');
    c.capsule({5.5f, 16}, {4, 20}, 0.9f, 0.9f, 'g');
    c.capsule({7.5f, 9}, {10, 16}, 0.9f, 0.9f, 'g');
    c.capsule({10, 16}, {7.5f, 23}, 0.9f, 0.9f, 'g');
  });
  return s;
}

kilat::Sprite button_sfx_mute() {
  static const kilat::Sprite s = round_button([](Canvas& c) {
    speaker(c);
    // The cross takes the place of the waves, so slash_out is not needed here.
    c.capsule({4, 12}, {10, 20}, 1.0f, 1.0f, 'r');
    c.capsule({4, 20}, {10, 12}, 1.0f, 1.0f, 'r');
  });
  return s;
}

kilat::Sprite button_rate() {
  static const kilat::Sprite s = round_button([](Canvas& c) { star5(c, {0, 16}, 10, 4.2f, 'g'); });
  return s;
}

kilat::Sprite button_back() {
  static const kilat::Sprite s = round_button([](Canvas& c) {
    // One outline for the whole arrow: a head 16 px tall with its tip at x = -9, and a shaft 7 px
    // thick.
    c.polygon({{-9, 16}, {-1, 24}, {-1, 19.5f}, {8, 19.5f}, {8, 12.5f}, {-1, 12.5f}, {-1, 8}}, 'i');
  });
  return s;
}

kilat::Sprite button_close() {
  static const kilat::Sprite s = round_button([](Canvas& c) {
    c.capsule({-6, 10}, {6, 22}, 2, 2, 'i');
    c.capsule({-6, 22}, {6, 10}, 2, 2, 'i');
  });
  return s;
}

kilat::Sprite switch_backing() {
  static const kilat::Sprite s = [] {
    Image img(36, 36);
    for (int y = 0; y < 36; ++y)
      for (int x = 0; x < 36; ++x) {
        // Measured from the pixel's centre to the middle of the picture. Down column 18, row 0 is
        // at 17.5 and gets the outline, rows 1 and 2 are gold, and row 3 at 14.5 is the
        // translucent panel.
        const float r =
            std::hypot(static_cast<float>(x) + 0.5f - 18, static_cast<float>(y) + 0.5f - 18);
        if (r > 18) continue;
        img.set(x, y,
                r > 17      ? pal::kOutline
                : r > 15.5f ? pal::kGold
                            : with_alpha(pal::kPanelDeep, 200));
      }
    return ui_sprite(std::move(img));
  }();
  return s;
}

kilat::Sprite icon_shop() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    c.ellipse({0, 5.5f}, 6.5f, 5.5f, 'f');
    c.box({-3, 10}, {3, 12.5f}, 'f');
    c.capsule({-4, 13}, {4, 13}, 1.2f, 1.2f, 'g');
    c.disc({0, 6}, 2.2f, 'g');
  });
  return s;
}

kilat::Sprite icon_missions() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    c.box({-5, 2}, {5, 14}, 'p');
    // The two rolls go over the paper's ends and stick out 2 px on both sides.
    c.capsule({-7, 13.5f}, {7, 13.5f}, 1.5f, 1.5f, 'f');
    c.capsule({-7, 2}, {7, 2}, 1.5f, 1.5f, 'f');
    for (float y : {5.0f, 8.0f, 11.0f}) c.box({-3, y}, {3, y + 0.8f}, 'o');
  });
  return s;
}

kilat::Sprite icon_equipment() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    c.ellipse({0, 8}, 6.5f, 6, 's');
    c.box({-7, 2}, {7, 6}, 's');
    // The face opening goes through both dome and cheek guards, so it follows them; the gold trim
    // comes later and stays whole.
    c.box({-4, 5}, {4, 8}, '\0');
    c.polygon({{-2, 13}, {0, 16}, {2, 13}}, 'g');
    c.capsule({-6.5f, 9}, {6.5f, 9}, 0.9f, 0.9f, 'g');
  });
  return s;
}

kilat::Sprite icon_bat() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    // The wings mirror each other in x, so a change to one needs the same in the other. The body
    // is drawn over their roots.
    c.polygon({{0, 6}, {-8, 12}, {-6, 7}, {-4, 8}, {-3, 5}}, 'k');
    c.polygon({{0, 6}, {8, 12}, {6, 7}, {4, 8}, {3, 5}}, 'k');
    c.ellipse({0, 7.5f}, 2.6f, 3.2f, 'k');
    c.dot({-1, 8}, 'e');
    c.dot({1, 8}, 'e');
  });
  return s;
}

kilat::Sprite icon_bear() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    c.disc({-5, 12}, 2.5f, 'f');
    c.disc({5, 12}, 2.5f, 'f');
    c.ellipse({0, 7.5f}, 6.5f, 6, 'f');
    c.ellipse({0, 5.5f}, 3, 2.3f, 'p');
    c.dot({0, 6.5f}, 'o');
    c.dot({-2.5f, 9.5f}, 'o');
    c.dot({2.5f, 9.5f}, 'o');
  });
  return s;
}

kilat::Sprite icon_boss() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    // Horns first, tapering from 1.6 to 0.8, so that the mask hides their thick ends.
    c.capsule({-3.5f, 9}, {-6.5f, 15}, 1.6f, 0.8f, 'g');
    c.capsule({3.5f, 9}, {6.5f, 15}, 1.6f, 0.8f, 'g');
    c.ellipse({0, 7}, 6, 5.5f, 'a');
    c.box({-4, 6.5f}, {-1.5f, 8}, 'b');
    c.box({1.5f, 6.5f}, {4, 8}, 'b');
  });
  return s;
}

kilat::Sprite icon_run() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    c.polygon({{-6, 2}, {7, 2}, {7, 5}, {1, 7}, {-1, 12}, {-5, 12}}, 'r');
    c.box({-6, 1}, {7.5f, 2.5f}, 'p');
    for (float y : {6.0f, 9.0f, 12.0f}) c.capsule({-10, y}, {-8, y}, 0.5f, 0.5f, 'i');
  });
  return s;
}

kilat::Sprite icon_skull() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    c.ellipse({0, 9}, 6, 5.5f, 'i');
    c.box({-3.5f, 2}, {3.5f, 5}, 'i');
    c.disc({-2.5f, 8.5f}, 1.6f, 'o');
    c.disc({2.5f, 8.5f}, 1.6f, 'o');
    c.dot({0, 5.5f}, 'o');
  });
  return s;
}

kilat::Sprite icon_flag() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    c.box({-6, 0}, {-4.5f, 15}, 's');
    c.polygon({{-4.5f, 15}, {7, 12}, {-4.5f, 8}}, 'r');
  });
  return s;
}

kilat::Sprite icon_shuriken() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    shuriken_star(c, {0, 8}, 7.0f, 2.2f, 's');
    c.disc({0, 8}, 1.1f, '\0');
  });
  return s;
}

kilat::Sprite icon_sword() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    small_blade(c, 's');
    // The grip carries the blade's diagonal on beyond the guard.
    c.capsule({-3.5f, 3.5f}, {-6.5f, 0.5f}, 1.1f, 1.0f, 'f');
  });
  return s;
}

kilat::Sprite icon_kick() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    c.capsule({-5, 13}, {-0.5f, 7}, 2.0f, 1.8f, 'a');
    c.polygon({{-2, 6.5f}, {0, 4.5f}, {6, 5.5f}, {6, 8.5f}, {1, 9.5f}}, 'a');
    for (float y : {4.0f, 7.0f}) c.capsule({-9, y}, {-6.5f, y}, 0.5f, 0.5f, 'y');
  });
  return s;
}

kilat::Sprite icon_blast() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    // The glow comes before the blade, which would otherwise be covered by it.
    c.ellipse({1, 8}, 6.5f, 3.5f, 'b', 35);
    small_blade(c, 'W');
  });
  return s;
}

kilat::Sprite icon_bolt() {
  static const kilat::Sprite s = small_icon([](Canvas& c) { bolt(c, {0, 8}, 1.3f, 'y'); });
  return s;
}

kilat::Sprite progress_slot() {
  // The slot is 4 px larger than the fill both ways, which leaves a 2 px margin all round: the
  // outline and one row of panel.
  static const kilat::Sprite s = ui_sprite(progress_image(80, 8, true));
  return s;
}

kilat::Sprite progress_fill() {
  static const kilat::Sprite s = ui_sprite(progress_image(76, 4, false));
  return s;
}

kilat::Sprite icon_check() {
  static const kilat::Sprite s = small_icon([](Canvas& c) {
    c.capsule({-6, 8}, {-2, 3}, 1.8f, 1.8f, 'g');
    // Starts where the short stroke ends, at (-2, 3), so the round ends merge into one corner.
    c.capsule({-2, 3}, {6.5f, 13}, 1.8f, 1.8f, 'g');
  });
  return s;
}

}  // namespace art
