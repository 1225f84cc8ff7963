/*
 * Paints the interface skin pixel by pixel and hands each picture out as a sprite. Shapes are
 * drawn on a Canvas under one-character keys, render turns each key into a colour ramp through a
 * Materials table, and the result is laid over a ground such as a button base, a medallion or a
 * bar body before ui_sprite wraps it. Canvas x is 0 in the middle and y runs up from the bottom,
 * while Image pixels count from the top left with y down. Pictures are painted on the first call
 * and kept in function statics; panels are kept per size.
 */
#include "assets/art_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "assets/paint.h"
#include "assets/palette.h"

namespace art {

namespace {

using kilat::Image;
using kilat::Rgba8;
using kilat::Vec2;

// ---- Round buttons --------------------------------------------------------------------------

constexpr int kButton = 32;

// A button: the icon painted in cream (and gold for 'g') with a dark drop shadow.
template <class Draw>
kilat::Sprite round_button(Draw draw) {
  // In this 32 x 32 canvas the button's middle is {0, 16}, which is why the icons below are laid
  // out around y = 16.
  Canvas icon(kButton, kButton);
  draw(icon);
  // Ramps are listed shade, base, light. Only 'i' and 'g' have colours here, so an icon that needs
  // another key needs another entry.
  const Image art = icon.render(Materials{{'i', {pal::kParchmentShade, pal::kCream, pal::kWhite}},
                                          {'g', {pal::kGoldShade, pal::kGold, pal::kGoldLight}}});
  return ui_sprite(
      stamped(round_base({pal::kSteelShade, pal::kSteel, pal::kSteelLight}, 215), art));
}

// An upward band 3.2 px thick, reaching from y - 3.2 to y + 7. The jump button stacks two of them
// 7 px apart, which leaves 7 - 3.2 = 3.8 px clear between them.
void chevron(Canvas& c, float y) {
  c.polygon({{-7, y}, {0, y + 7}, {7, y}, {7, y - 3.2f}, {0, y + 3.8f}, {-7, y - 3.2f}}, 'i');
}

// ---- Bars -----------------------------------------------------------------------------------

// A bar body: a dark slot in a steel border with a dark outline and round ends.
void bar_body(Image& img, int x0, int x1, int y0, int y1, int slot_x, int slot_y, int slot_w,
              int slot_h) {
  // Both ends of the ranges are included: the life bar's 10..111 by 1..14 is 102 x 14 px.
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // The four corner pixels are left unpainted, which is what rounds the ends.
      const bool corner = (x == x0 || x == x1) && (y == y0 || y == y1);
      if (corner) continue;
      Rgba8 c = pal::kSteel;
      // The outline is tested first, so the light and shade rows stop one pixel short of the ends.
      if (x == x0 || x == x1 || y == y0 || y == y1)
        c = pal::kOutline;
      else if (y == y0 + 1)
        c = pal::kSteelLight;
      else if (y == y1 - 1)
        c = pal::kSteelShade;
      img.set(x, y, c);
    }
  // Fills a rectangle one pixel larger than the slot on every side; the loop after it repaints the
  // inside, so what remains is a one-pixel dark ring. Swapping the two loops would bury the slot.
  // For the life bar the ring covers 17..108 by 3..12 around a slot of 18..107 by 4..11.
  for (int y = slot_y - 1; y <= slot_y + slot_h; ++y)
    for (int x = slot_x - 1; x <= slot_x + slot_w; ++x) img.set(x, y, pal::kOutline);
  // The deeper first row reads as a shadow cast into the slot where the bar is empty.
  for (int y = slot_y; y < slot_y + slot_h; ++y)
    for (int x = slot_x; x < slot_x + slot_w; ++x)
      img.set(x, y, y == slot_y ? pal::kPanelDeep : pal::kPanel);
}

// A round emblem at the bar's left end.
template <class Draw>
void emblem(Image& img, Vec2 centre, float radius, Rgba8 inner, Draw draw) {
  // Overwrites whatever lies inside the circle, so the bar body must be painted first; the emblem
  // then hides the body's left end. The life bar's circle ends at x = 15, just short of the slot's
  // ring at 17.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      // Distances are taken from pixel centres, hence the half. Image y runs down here, so d.x +
      // d.y < 0 below means the upper left, the lit side.
      const Vec2 d{static_cast<float>(x) + 0.5f - centre.x,
                   static_cast<float>(y) + 0.5f - centre.y};
      const float r = d.length();
      if (r > radius) continue;
      Rgba8 c = inner;
      // Tested from the outside in. With radius 8 the outline is r > 7, the gold ring 5.5 < r <=
      // 7, and the rest keeps the inner colour.
      if (r > radius - 1)
        c = pal::kOutline;
      else if (r > radius - 2.5f)
        c = d.x + d.y < 0 ? pal::kGoldLight : pal::kGold;
      img.set(x, y, c);
    }
  // The drawing takes the emblem's centre as its origin (y up).
  Canvas c(img.width(), img.height());
  // Turns an image position into canvas axes: for centre {8, 8} in a 112 x 16 image the origin
  // moves to {8 - 56, 16 - 8} = {-48, 8}.
  c.place({centre.x - static_cast<float>(img.width()) / 2,
           static_cast<float>(img.height()) - centre.y});
  draw(c);
  // One table serves all the bars' emblems, so a drawing uses just the keys it needs.
  kilat::blit(img,
              c.render(Materials{{'r', {pal::kLifeShade, pal::kLife, pal::kLifeLight}},
                                 {'g', {pal::kGoldShade, pal::kGold, pal::kGoldLight}},
                                 {'y', {pal::kBoltYellow, pal::kBoltYellowPale, pal::kWhite}},
                                 {'W', flat(pal::kWhite)},
                                 {'c', flat(pal::kBoltCyan)}}),
              0, 0);
}

// A bar's fill: lit along the top, shaded along the bottom.
Image bar_fill(int w, int h, Rgba8 shade, Rgba8 base, Rgba8 light) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // With h = 8, row 0 is light, row 1 is light in odd columns only to soften the step, rows 2
      // to 5 keep the base and rows 6 and 7 are shaded.
      Rgba8 c = base;
      if (y == 0)
        c = light;
      else if (y == 1 && (x & 1))
        c = light;
      else if (y >= h - 2)
        c = shade;
      img.set(x, y, c);
    }
  return img;
}

// Two overlapping discs make the lobes and a triangle the point. All offsets scale with size: the
// shape reaches 1.05 sizes to each side and below the centre, but only 0.8 above, so callers shift
// the centre to balance it.
void heart(Canvas& c, Vec2 centre, float size, char key) {
  c.disc(centre + Vec2{-size * 0.5f, size * 0.25f}, size * 0.55f, key);
  c.disc(centre + Vec2{size * 0.5f, size * 0.25f}, size * 0.55f, key);
  c.polygon({centre + Vec2{-size * 1.02f, size * 0.1f}, centre + Vec2{size * 1.02f, size * 0.1f},
             centre + Vec2{0, -size * 1.05f}},
            key);
}

// ---- Hand signs -----------------------------------------------------------------------------

// A frame to draw a hand in: its own origin, axes and size inside the canvas.
struct Frame {
  // The axes are unit vectors and scale is applied once in at(), so anything that bypasses at(),
  // such as a radius or a direction, has to multiply by scale itself.
  Vec2 origin;
  Vec2 right{1, 0}, up{0, 1};
  float scale = 1;
  [[nodiscard]] Vec2 at(float x, float y) const { return origin + (right * x + up * y) * scale; }
};

// Positive degrees lean the hand toward -x. Mirroring flips only the right axis, which swaps the
// thumb and index to the other side; a pair of hands, one mirrored, thus has both index fingers
// toward the middle.
Frame turned(Vec2 origin, float degrees, float scale, bool mirror) {
  const Vec2 up = kilat::rotate({0, 1}, degrees);
  Vec2 right{up.y, -up.x};
  if (mirror) right = right * -1;
  return {origin, right, up, scale};
}

// Finger lengths from the index to the little finger; a short one is curled into the palm.
struct Fingers {
  // Lengths run from the finger roots at 8.2 in frame units, while the palm reaches 9.5. A length
  // of 1.8 therefore ends at 10 and shows as a knuckle, and 8.5 ends at 16.7 as a raised finger.
  float length[4];
  float spread = 0;  // degrees the fingers fan apart
  float thumb = 40;  // degrees the thumb points from straight up, toward the index side
};

// A hand seen from its back: a sleeve, a palm, four fingers and a thumb; neighbouring fingers
// alternate keys so the shading parts them.
void hand(Canvas& c, const Frame& f, const Fingers& g) {
  // Parts are painted from the sleeve upward, each covering the joint of the one before: the wrap
  // over the sleeve, the palm over the wrap, then the thumb and fingers.
  c.capsule(f.at(0, -7), f.at(0, 0), 4.6f * f.scale, 4.4f * f.scale, 'w');
  c.capsule(f.at(0, -1.5f), f.at(0, 0.2f), 4.7f * f.scale, 4.7f * f.scale, 'v');
  // The ellipse takes an angle rather than axes, so the lean is recovered from the up vector: a
  // hand turned by 12 degrees gives 12 back.
  c.ellipse(f.at(0, 4.5f), 4.3f * f.scale, 5.0f * f.scale, 's',
            -std::atan2(f.up.x, f.up.y) * 180 / kilat::kPi);
  // The thumb comes out low on the index side (+x in the hand's frame).
  const Vec2 thumb_dir = kilat::rotate({0, 1}, -g.thumb);
  const Vec2 base = f.at(3.4f, 3.0f);
  // The thumb's direction is worked out in the hand's own axes and then mapped through right and
  // up, so it follows both the turn and the mirroring. The fingers do the same.
  c.capsule(base, base + (f.right * thumb_dir.x + f.up * thumb_dir.y) * (5.0f * f.scale),
            1.6f * f.scale, 1.3f * f.scale, 'S');
  for (int k = 0; k < 4; ++k) {
    // Roots sit at x = 3, 1, -1 and -3, from the index to the little finger.
    const float x = 3.0f - 2.0f * static_cast<float>(k);
    const float len = g.length[k];
    // Fans the fingers evenly about the hand's axis: a spread of 14 gives 21, 7, -7 and -21
    // degrees toward the index side.
    const float a = (1.5f - static_cast<float>(k)) * g.spread;
    const Vec2 dir = kilat::rotate({0, 1}, -a);
    const Vec2 root = f.at(x, 8.2f);
    const Vec2 tip = root + (f.right * dir.x + f.up * dir.y) * (len * f.scale);
    c.capsule(root, tip, 1.15f * f.scale, 1.0f * f.scale, k % 2 ? 'S' : 's');
  }
}

// Values are the four lengths, then the spread, then the thumb's angle.
constexpr Fingers kTwoUp{{8.5f, 8.5f, 1.8f, 1.6f}, 0, 55};
constexpr Fingers kFist{{2.0f, 2.2f, 2.0f, 1.8f}, 0, 70};
constexpr Fingers kFlat{{8.0f, 8.5f, 8.0f, 6.5f}, 0, 30};
constexpr Fingers kFan{{7.5f, 8.0f, 7.5f, 6.5f}, 14, 10};

// The five signs in the order of the jutsu, and the sixth for the last button face.
void seal(Canvas& c, int which, Vec2 centre, float s) {
  // Offsets and hand size share the factor s, so one layout serves both the 48 px picture and the
  // 32 px face. Later shapes cover earlier ones, so the order of the calls decides which hand is
  // in front.
  switch (which) {
    case 0:  // Tiger: palms together, two fingers of each hand pointing up
      hand(c, turned(centre + Vec2{-3.6f, -9} * s, 8, s, false), kTwoUp);
      hand(c, turned(centre + Vec2{3.6f, -9} * s, -8, s, true), kTwoUp);
      break;
    case 1:  // Snake: both hands clasped, fingers laced over each other
      hand(c, turned(centre + Vec2{-4.0f, -9} * s, 12, s, false), kFist);
      hand(c, turned(centre + Vec2{4.0f, -9} * s, -12, s, true), kFist);
      // The laced fingers go over both fists at y = 1, -1.3, -3.6 and -5.9, each sloping down 0.6.
      // The sign of dir alternates, so successive fingers start from opposite sides.
      for (int k = 0; k < 4; ++k) {
        const float y = 1.0f - static_cast<float>(k) * 2.3f;
        const float dir = k % 2 ? 1.0f : -1.0f;
        c.capsule(centre + Vec2{-dir * 4.5f, y} * s, centre + Vec2{dir * 4.8f, y - 0.6f} * s,
                  1.1f * s, 1.0f * s, k % 2 ? 'S' : 's');
      }
      break;
    case 2:  // Dog: an open hand laid flat on the other's fist
      // The fist comes first so that the flat hand, turned almost level, lies over it.
      hand(c, turned(centre + Vec2{1, -10} * s, -15, s, true), kFist);
      hand(c, turned(centre + Vec2{-9, 0} * s, -80, s, false), kFlat);
      break;
    case 3:  // Bird: thumbs hooked, the fingers spread out like wings
      hand(c, turned(centre + Vec2{-2.5f, -9} * s, 45, s, false), kFan);
      hand(c, turned(centre + Vec2{2.5f, -9} * s, -45, s, true), kFan);
      break;
    case 4:  // Ram: one hand's two fingers up, the other hand wrapped around its fist
      hand(c, turned(centre + Vec2{0, -9} * s, 0, s, false), kTwoUp);
      // These four bands are the wrapping hand's fingers; no second palm is drawn. They must
      // follow hand() to cover the first hand's palm.
      for (int k = 0; k < 4; ++k) {
        const float y = -1.0f - static_cast<float>(k) * 1.9f;
        c.capsule(centre + Vec2{-5.5f, y} * s, centre + Vec2{4.5f, y + 0.4f} * s, 1.0f * s,
                  0.95f * s, k % 2 ? 'S' : 's');
      }
      break;
    // Takes index 5, and also any index outside 0 to 4.
    default:  // Boar: both fists knuckle to knuckle
      hand(c, turned(centre + Vec2{-6, -7} * s, 30, s, false), kFist);
      hand(c, turned(centre + Vec2{6, -7} * s, -30, s, true), kFist);
      break;
  }
}

const Materials& hand_materials() {
  // 's' and 'S' share one ramp on purpose: they differ only as keys, which keeps touching fingers
  // apart.
  static const Materials m{
      {'s', {pal::kSkinShade, pal::kSkin, pal::kSkinLight}},
      {'S', {pal::kSkinShade, pal::kSkin, pal::kSkinLight}},
      {'w', {pal::kOutfitShade, pal::kOutfit, pal::kOutfitLight}},
      {'v', {pal::kWrapShade, pal::kWrap, pal::kWrapLight}},
  };
  return m;
}

// A parchment medallion in a gold ring: the ground of every sign.
Image medallion(int size, float ring) {
  Image img(size, size);
  const float c = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Measured from the centre of an even-sized image, with y down, so the light falls on the
      // upper left as on the bar emblems.
      const Vec2 d{static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c};
      const float r = d.length();
      if (r > c) continue;
      Rgba8 col = pal::kParchment;
      // Bands go from the rim inward. With size 48 and ring 2.5: outline beyond 23, gold beyond
      // 20.5, its dark inner edge beyond 19.5, shaded parchment beyond 17.5, then the plain
      // ground.
      if (r > c - 1)
        col = pal::kOutline;
      else if (r > c - 1 - ring)
        col = d.x + d.y < 0 ? pal::kGoldLight : pal::kGold;
      else if (r > c - 2 - ring)
        col = pal::kGoldShade;
      else if (r > c - 4 - ring)
        col = pal::kParchmentShade;
      else if (d.x + d.y < -c * 0.6f)
        col = pal::kParchmentLight;
      img.set(x, y, col);
    }
  return img;
}

kilat::Sprite sign_picture(int which) {
  constexpr int kSize = 48;
  Image img = medallion(kSize, 2.5f);
  Canvas c(kSize, kSize);
  seal(c, which, {0, 24}, 1.25f);
  Image hands = c.render(hand_materials());
  // Outlined before the trim below, so the cut ends of the sleeves get no dark line of their own.
  // The trim's 24 and 21.5 belong to a 48 px medallion whose gold starts at 20.5; change them
  // together with kSize or the ring.
  kilat::add_outline(hands, pal::kOutline);
  // The sleeves end at the ring, so the hands sit inside the medallion.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (std::hypot(static_cast<float>(x) + 0.5f - 24, static_cast<float>(y) + 0.5f - 24) > 21.5f)
        hands.set(x, y, {});
  kilat::blit(img, hands, 0, 0);
  return ui_sprite(std::move(img));
}

kilat::Sprite sign_face(int which) {
  Image img = medallion(kButton, 2);
  Canvas c(kButton, kButton);
  seal(c, which, {0, 16}, 0.55f);
  // The sign is a faint print on the parchment, under the number that the button shows.
  const Ramp print{pal::kMuzzleShade, pal::kParchmentShade, pal::kParchmentShade};
  // Every key that seal() draws with needs an entry. Giving all four the same ramp merges sleeves
  // and skin into one print.
  const Image glyph = c.render(Materials{{'s', print}, {'S', print}, {'w', print}, {'v', print}});
  kilat::blit(img, glyph, 0, 0);
  return ui_sprite(std::move(img));
}

// ---- Panels ---------------------------------------------------------------------------------

Image framed_panel(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Distance to the edge, with the corners cut round.
      const int ex = std::min(x, w - 1 - x), ey = std::min(y, h - 1 - y);
      // Counts rings inward from the nearest edge, so the trim is equally thick at any panel size.
      int e = std::min(ex, ey);
      if (ex < 3 && ey < 3) {
        // In the 3 x 3 corner the distance is taken from an arc of radius 3 instead. At (0, 0) d
        // is about -1.24 and at (1, 0) about -0.61, so both stay clear; at (2, 0) it is -0.16,
        // which rounds to ring 0, the outline.
        const float d = 3 - std::hypot(static_cast<float>(3 - ex), static_cast<float>(3 - ey));
        e = static_cast<int>(std::floor(d + 0.5f));
        if (d < -0.5f) continue;
        e = std::max(e, 0);
      }
      Rgba8 c;
      // True along the top and left sides, where the gold is lighter; ey <= ex settles which side
      // a corner pixel belongs to.
      const bool lit = y < h / 2 && ey <= ex ? true : x < w / 2 && ex < ey;
      if (e == 0)
        c = pal::kOutline;
      else if (e == 1)
        c = lit ? pal::kGoldLight : pal::kGold;
      else if (e == 2)
        c = pal::kGoldShade;
      else if (e == 3)
        c = pal::kOutline;
      else
        c = with_alpha(ey < 7 ? pal::kPanelInner : pal::kPanel, 238);
      img.set(x, y, c);
    }
  // Gold studs in the corners.
  for (const auto& [sx, sy] : {std::pair{6, 6}, {w - 7, 6}, {6, h - 7}, {w - 7, h - 7}}) {
    // Painted last, over the finished interior. At the smallest width of 16 the studs take columns
    // 6 to 7 and 9 to 10, so they still do not touch.
    img.set(sx, sy, pal::kGoldLight);
    img.set(sx + 1, sy, pal::kGold);
    img.set(sx, sy + 1, pal::kGold);
    img.set(sx + 1, sy + 1, pal::kGoldShade);
  }
  return img;
}

Image plain_panel(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
      // Skipped pixels stay clear, which takes the sharpness off the corners.
      if (corner) continue;
      img.set(x, y, edge ? with_alpha(pal::kMountainLight, 200) : with_alpha(pal::kPanelDeep, 200));
    }
  return img;
}

}  // namespace

kilat::Sprite button_jump() {
  static const kilat::Sprite s = round_button([](Canvas& c) {
    chevron(c, 17);
    chevron(c, 10);
  });
  return s;
}

kilat::Sprite button_kick() {
  static const kilat::Sprite s = round_button([](Canvas& c) {
    // A flying kick: the leg thrust down and forward, the boot's sole striking, wind behind.
    c.capsule({-7, 22}, {-0.5f, 13.5f}, 2.8f, 2.4f, 'i');
    c.polygon({{-3, 13}, {0, 10}, {6.5f, 11.5f}, {6.5f, 15}, {1.5f, 16.5f}}, 'i');
    c.capsule({-9.5f, 14}, {-6, 10.5f}, 0.9f, 0.9f, 'i');
    c.capsule({-4, 25}, {-0.5f, 21.5f}, 0.9f, 0.9f, 'i');
    c.capsule({-10.5f, 20}, {-9, 18.5f}, 0.8f, 0.8f, 'i');
    // Three sparks start 1.5 px from the point of impact and end 3.2 px from it. The 0.7
    // components keep the diagonal ones about as long as the level one.
    for (const Vec2 d : {Vec2{1, 0}, Vec2{0.7f, 0.7f}, Vec2{0.7f, -0.7f}})
      c.capsule(Vec2{7.5f, 13} + d * 1.5f, Vec2{7.5f, 13} + d * 3.2f, 0.6f, 0.5f, 'g');
  });
  return s;
}

kilat::Sprite button_shuriken() {
  static const kilat::Sprite s = round_button([](Canvas& c) {
    shuriken_star(c, {0, 16}, 9.5f, 3.0f, 'i');
    // The hole is cut after the star, since the last shape drawn wins.
    c.disc({0, 16}, 1.6f, '\0');
  });
  return s;
}

kilat::Sprite button_sword() {
  static const kilat::Sprite s = round_button([](Canvas& c) {
    // A katana on the diagonal: a curved-tip blade, a gold guard, a wrapped grip.
    c.polygon({{-3.5f, 12.5f}, {6, 22}, {8.5f, 25}, {7.5f, 22}, {-2, 11}}, 'i');
    // The guard runs at right angles to the blade and is painted over its lower end.
    c.capsule({-6, 14}, {-1, 9}, 1.2f, 1.2f, 'g');
    c.capsule({-4, 11}, {-8.5f, 6.5f}, 1.5f, 1.4f, 'g');
  });
  return s;
}

kilat::Sprite button_pause() {
  static const kilat::Sprite s = round_button([](Canvas& c) {
    // Each bar is 4 px wide with 3 px between them, and y = 9 to 23 centres them on 16.
    c.box({-5.5f, 9}, {-1.5f, 23}, 'i');
    c.box({1.5f, 9}, {5.5f, 23}, 'i');
  });
  return s;
}

kilat::Sprite button_play() {
  static const kilat::Sprite s = round_button([](Canvas& c) {
    // Balanced by weight rather than by extent: the corners' mean x is about -0.2, so the triangle
    // looks centred although it reaches further right.
    c.polygon({{-4, 8.5f}, {-4, 23.5f}, {7.5f, 16}}, 'i');
  });
  return s;
}

kilat::Sprite button_home() {
  static const kilat::Sprite s = round_button([](Canvas& c) {
    c.polygon({{-9, 16}, {0, 24.5f}, {9, 16}}, 'i');
    // The wall rises to 16.5, half a pixel into the roof, so no gap opens between them; the door
    // is cut out afterwards.
    c.box({-6, 8}, {6, 16.5f}, 'i');
    c.box({-1.5f, 8}, {1.5f, 13}, '\0');
  });
  return s;
}

kilat::Sprite life_bar_frame() {
  static const kilat::Sprite s = [] {
    Image img(112, 16);
    // The slot's position and size must agree with the fill's 90 x 8 px and with the offset (18,
    // 4) that screens place it at.
    bar_body(img, 10, 111, 1, 14, 18, 4, 90, 8);
    emblem(img, {8, 8}, 8, pal::kPanelDeep, [](Canvas& c) { heart(c, {0, 0.8f}, 4.0f, 'r'); });
    return ui_sprite(std::move(img));
  }();
  return s;
}

kilat::Sprite life_bar_fill() {
  static const kilat::Sprite s =
      ui_sprite(bar_fill(90, 8, pal::kLifeShade, pal::kLife, pal::kLifeLight));
  return s;
}

kilat::Sprite boss_bar_frame() {
  static const kilat::Sprite s = [] {
    Image img(136, 16);
    bar_body(img, 10, 135, 1, 14, 18, 4, 114, 8);
    emblem(img, {8, 8}, 8, pal::kArmourShade, [](Canvas& c) {
      // Two gold horns over a red brow.
      c.capsule({-2.2f, 0.5f}, {-3.8f, 4.5f}, 1.2f, 0.6f, 'g');
      c.capsule({2.2f, 0.5f}, {3.8f, 4.5f}, 1.2f, 0.6f, 'g');
      // Drawn after the horns to cover their roots, and before the eyes, which would otherwise be
      // hidden.
      c.ellipse({0, -1.0f}, 3.6f, 3.0f, 'r');
      c.dot({-1.5f, -0.5f}, 'c');
      c.dot({1.0f, -0.5f}, 'c');
    });
    return ui_sprite(std::move(img));
  }();
  return s;
}

kilat::Sprite boss_bar_fill() {
  static const kilat::Sprite s =
      ui_sprite(bar_fill(114, 8, pal::kBossBarShade, pal::kBossBar, pal::kBossBarLight));
  return s;
}

kilat::Sprite timer_bar_frame() {
  static const kilat::Sprite s = [] {
    Image img(120, 12);
    bar_body(img, 8, 119, 1, 10, 14, 3, 103, 6);
    emblem(img, {6, 6}, 6, pal::kPanelDeep, [](Canvas& c) { bolt(c, {0, 0}, 0.75f, 'y'); });
    return ui_sprite(std::move(img));
  }();
  return s;
}

kilat::Sprite timer_bar_fill() {
  static const kilat::Sprite s = [] {
    // The crackle steps between rows 2 and 3 every three columns. With a height of 6 those are
    // exactly the two plain rows, so the lit top and shaded bottom stay whole.
    Image img = bar_fill(103, 6, pal::kBoltBlue, pal::kBoltCyan, pal::kBoltPale);
    // A crackle of yellow runs along the middle.
    for (int x = 0; x < 103; ++x) img.set(x, 2 + (x / 3) % 2, pal::kBoltYellowPale);
    return ui_sprite(std::move(img));
  }();
  return s;
}

kilat::Sprite potion_icon() {
  static const kilat::Sprite s = [] {
    Canvas c(24, 24);
    c.disc({0, 8.5f}, 7.2f, 'g');
    // Keeps the liquid's plain box inside the round flask, which gives it a flat surface at y =
    // 11.
    c.only_over("g");
    c.box({-8, 0}, {8, 11}, 'p');
    c.only_over("");
    c.box({-2.5f, 14}, {2.5f, 19}, 'g');
    c.box({-3.5f, 18.5f}, {3.5f, 22}, 'c');
    c.only_over("gp");
    c.box({-4.5f, 10}, {-3.0f, 13}, 'W');
    c.dot({-4.5f, 8}, 'W');
    c.only_over("");
    Image img = c.render(Materials{{'p', {pal::kPotionShade, pal::kPotion, pal::kPotionLight}},
                                   {'g', {pal::kStoneLight, pal::kGlass, pal::kWhite}},
                                   {'c', {pal::kFurShade, pal::kFur, pal::kFurLight}},
                                   {'W', flat(pal::kWhite)}});
    kilat::add_outline(img, pal::kOutline);
    return ui_sprite(std::move(img));
  }();
  return s;
}

kilat::Sprite bubble_icon() {
  static const kilat::Sprite s = [] {
    Canvas c(24, 24);
    c.disc({0, 12}, 10, 'b');
    c.disc({0, 12}, 8.4f, 'i');
    // Set one pixel right and down, so the paler ring around it is widest at the upper left.
    c.disc({1, 11}, 6, 'd');
    c.only_over("id");
    c.capsule({-6, 15}, {-2.5f, 18.5f}, 1.1f, 1.1f, 'W');
    c.dot({-6.5f, 12}, 'W');
    c.only_over("");
    Image img = c.render(Materials{{'b', {pal::kSoul, pal::kSoulLight, pal::kWhite}},
                                   {'i', flat(pal::kSoul)},
                                   {'d', flat(pal::kSoulDeep)},
                                   {'W', flat(pal::kWhite)}});
    kilat::add_outline(img, pal::kOutline);
    return ui_sprite(std::move(img));
  }();
  return s;
}

kilat::Sprite heart_icon() {
  static const kilat::Sprite s = [] {
    Canvas c(24, 24);
    // Golden wings behind a red heart.
    for (const float side : {-1.0f, 1.0f}) {
      // Multiplying x by side mirrors one outline into both wings. They come before the heart,
      // which covers their inner ends.
      c.polygon({{side * 3, 13},
                 {side * 11.5f, 18},
                 {side * 10, 14},
                 {side * 11, 12},
                 {side * 8.5f, 9.5f},
                 {side * 9, 8},
                 {side * 4, 8}},
                'g');
    }
    heart(c, {0, 11}, 5.6f, 'r');
    c.only_over("r");
    c.disc({-3, 14}, 1.5f, 'W');
    c.only_over("");
    Image img = c.render(Materials{{'r', {pal::kLifeShade, pal::kLife, pal::kLifeLight}},
                                   {'g', {pal::kGoldShade, pal::kGold, pal::kGoldLight}},
                                   {'W', flat(pal::kWhite)}});
    kilat::add_outline(img, pal::kOutline);
    return ui_sprite(std::move(img));
  }();
  return s;
}

kilat::Sprite soul_icon() {
  static const kilat::Sprite s = [] {
    Canvas c(16, 16);
    c.disc({0, 5.5f}, 4.5f, 'b');
    c.polygon({{-4.3f, 6.5f}, {4.3f, 6.5f}, {1.5f, 15}}, 'b');
    // A smaller copy of the same drop shape, leaving the darker body visible as a rim.
    c.disc({-0.5f, 5.2f}, 2.8f, 'c');
    c.polygon({{-2.6f, 6}, {2.4f, 6}, {0.8f, 11.5f}}, 'c');
    c.dot({-1.0f, 5}, 'W');
    c.dot({0.5f, 5}, 'W');
    Image img = c.render(Materials{{'b', {pal::kSoulDeep, pal::kSoul, pal::kSoulLight}},
                                   {'c', flat(pal::kSoulLight)},
                                   {'W', flat(pal::kWhite)}});
    kilat::add_outline(img, pal::kOutline);
    return ui_sprite(std::move(img));
  }();
  return s;
}

kilat::Sprite crystal_icon() {
  static const kilat::Sprite s = [] {
    Canvas c(16, 16);
    // A cut gem: light facet on the left, dark on the right, a bright table on top.
    c.polygon({{0, 1}, {-6, 9}, {-4, 13.5f}, {4, 13.5f}, {6, 9}}, 'm');
    c.polygon({{0, 1}, {-6, 9}, {-2, 9}}, 'L');
    c.polygon({{0, 1}, {2, 9}, {6, 9}}, 'D');
    c.polygon({{-4, 13.5f}, {-2, 9}, {2, 9}, {4, 13.5f}}, 'T');
    c.dot({-2, 12}, 'W');
    Image img = c.render(Materials{{'m', flat(pal::kCrystal)},
                                   {'L', flat(pal::kCrystalLight)},
                                   {'D', flat(pal::kCrystalShade)},
                                   {'T', {pal::kCrystal, pal::kCrystalLight, pal::kWhite}},
                                   {'W', flat(pal::kWhite)}});
    kilat::add_outline(img, pal::kOutline);
    return ui_sprite(std::move(img));
  }();
  return s;
}

const std::vector<kilat::Sprite>& sign_button_faces() {
  static const std::vector<kilat::Sprite> faces = [] {
    std::vector<kilat::Sprite> v;
    // The position in the list is the index given to seal(), so the sixth face comes from its
    // default case.
    for (int k = 0; k < 6; ++k) v.push_back(sign_face(k));
    return v;
  }();
  return faces;
}

const std::vector<kilat::Sprite>& sign_pictures() {
  static const std::vector<kilat::Sprite> pictures = [] {
    std::vector<kilat::Sprite> v;
    // Stops at five: the sixth sign appears on a button but has no large picture.
    for (int k = 0; k < 5; ++k) v.push_back(sign_picture(k));
    return v;
  }();
  return pictures;
}

kilat::Sprite sign_picture_start() {
  static const kilat::Sprite s = [] {
    // The same size and ring as sign_picture uses, so the ground stays put when the panel changes
    // from this picture to a sign.
    Image img = medallion(48, 2.5f);
    Image glow_img(48, 48);
    // Laid over the parchment before the bolt, so it tints the ground and leaves the bolt's
    // colours alone.
    glow(glow_img, {24, 24}, 16, pal::kBoltYellow, 90, 3);
    kilat::blit(img, glow_img, 0, 0);
    Canvas c(48, 48);
    bolt(c, {0, 24}, 3.2f, 'y');
    Image b = c.render(Materials{{'y', {pal::kGoldShade, pal::kBoltYellow, pal::kBoltYellowPale}}});
    kilat::add_outline(b, pal::kOutline);
    kilat::blit(img, b, 0, 0);
    return ui_sprite(std::move(img));
  }();
  return s;
}

kilat::Sprite panel(int width, int height) {
  static std::map<std::pair<int, int>, kilat::Sprite> cache;
  // Clamped before the lookup, so requests for 5 x 5 and 16 x 16 share one entry.
  width = std::max(width, 16);
  height = std::max(height, 16);
  // Adds an empty sprite only when the size is new, and fresh tells the next line to paint it.
  // Entries are never dropped, so each new size keeps one more image for the rest of the run.
  auto [it, fresh] = cache.try_emplace({width, height});
  if (fresh) it->second = ui_sprite(framed_panel(width, height));
  return it->second;
}

kilat::Sprite panel_plain(int width, int height) {
  static std::map<std::pair<int, int>, kilat::Sprite> cache;
  // Four pixels leave a 2 x 2 interior inside the edge. This map is separate from the framed
  // panels', so equal sizes do not mix.
  width = std::max(width, 4);
  height = std::max(height, 4);
  auto [it, fresh] = cache.try_emplace({width, height});
  if (fresh) it->second = ui_sprite(plain_panel(width, height));
  return it->second;
}

}  // namespace art
