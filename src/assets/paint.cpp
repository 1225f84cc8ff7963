/*
 * Paints small pictures as a grid of one-character keys and turns them into images, sprites and
 * animation clips. Shape methods work in local coordinates with y upward from the middle of the
 * canvas's lower edge; place() sets the origin, turn and mirror for the shapes drawn after it. The
 * shapes go through fill(), which tests pixel centres and writes keys through put(), where the
 * only_over_ mask applies. render() then colours the keys, lighting them by their neighbours, so
 * shading follows the finished silhouette. The free functions below work on rendered images, where
 * y runs downward, or add ready-made shapes to a canvas.
 */
#include "assets/paint.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/render/pixel_art.h"

namespace art {

namespace {

// render() paints this magenta where the materials hold no ramp for a key.
constexpr kilat::Rgba8 kMissing{255, 0, 255, 255};

// Positive when b points counter-clockwise from a with y upward; polygon() uses the sign to tell
// which side of an edge a point is on.
float cross(kilat::Vec2 a, kilat::Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Copies pixels as they are: blending into an empty image would darken translucent ones.
void paste(kilat::Image& target, const kilat::Image& picture, int x, int y) {
  for (int py = 0; py < picture.height(); ++py)
    for (int px = 0; px < picture.width(); ++px) {
      // Pixels that fall outside the target are dropped, so x and y may be negative. Transparent
      // pixels are copied too and erase what was there.
      const int tx = x + px, ty = y + py;
      if (tx >= 0 && ty >= 0 && tx < target.width() && ty < target.height())
        target.set(tx, ty, picture.at(px, py));
    }
}

}  // namespace

// The key '\0' means empty throughout, so it cannot name a material. Neither size may be negative,
// since both are cast to an unsigned type.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      keys_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), '\0') {}

// Replaces the earlier placement rather than adding to it. Positive degrees turn counter-clockwise
// as seen on the canvas; keys already drawn stay where they are.
void Canvas::place(kilat::Vec2 origin, float degrees, bool mirror) {
  origin_ = origin;
  cos_ = std::cos(kilat::deg_to_rad(degrees));
  sin_ = std::sin(kilat::deg_to_rad(degrees));
  mirror_ = mirror;
}

// Mirrors first, then turns, then moves, and last flips y. On a 32 x 32 canvas with no turn and
// origin {0, 0}, local {4, 10} becomes pixel {20, 22}.
kilat::Vec2 Canvas::to_pixel(kilat::Vec2 local) const {
  const float x = mirror_ ? -local.x : local.x;
  const kilat::Vec2 f{origin_.x + x * cos_ - local.y * sin_, origin_.y + x * sin_ + local.y * cos_};
  return {static_cast<float>(width_) / 2 + f.x, static_cast<float>(height_) - f.y};
}

// The exact inverse of to_pixel(), so its steps run backwards: the move is undone, then the turn,
// and the mirror last. Change the two together, or shapes will be tested away from the box that
// fill() scans.
kilat::Vec2 Canvas::to_local(kilat::Vec2 pixel) const {
  const kilat::Vec2 f{pixel.x - static_cast<float>(width_) / 2 - origin_.x,
                      static_cast<float>(height_) - pixel.y - origin_.y};
  const float x = f.x * cos_ + f.y * sin_;
  const float y = -f.x * sin_ + f.y * cos_;
  return {mirror_ ? -x : x, y};
}

// `lo` and `hi` must enclose the whole shape in local units, because pixels outside that box are
// never tested. `inside` receives the pixel's centre in local units, so a shape thinner than a
// pixel can miss every centre and leave gaps.
template <class Inside>
void Canvas::fill(kilat::Vec2 lo, kilat::Vec2 hi, char key, Inside inside) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  // All four corners are needed: under a turn, any of them may be the outermost in pixels.
  for (const kilat::Vec2 corner : {lo, hi, kilat::Vec2{lo.x, hi.y}, kilat::Vec2{hi.x, lo.y}}) {
    const kilat::Vec2 p = to_pixel(corner);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // One spare pixel on each side absorbs rounding, and clamping to the canvas leaves an empty loop
  // for a shape wholly outside it.
  const int px0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int py0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int px1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int py1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int py = py0; py <= py1; ++py)
    for (int px = px0; px <= px1; ++px)
      if (inside(to_local({static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f})))
        put(px, py, key);
}

void Canvas::disc(kilat::Vec2 centre, float radius, char key) {
  fill(centre - kilat::Vec2{radius, radius}, centre + kilat::Vec2{radius, radius}, key,
       [&](kilat::Vec2 p) { return (p - centre).length() <= radius; });
}

void Canvas::ellipse(kilat::Vec2 centre, float rx, float ry, char key, float degrees) {
  // `degrees` turns the ellipse about its own centre, on top of the canvas's placement; a square
  // of the longer radius holds it at any angle.
  const float r = std::max(rx, ry);
  const float c = std::cos(kilat::deg_to_rad(degrees)), s = std::sin(kilat::deg_to_rad(degrees));
  fill(centre - kilat::Vec2{r, r}, centre + kilat::Vec2{r, r}, key, [&](kilat::Vec2 p) {
    const kilat::Vec2 d = p - centre;
    const float u = (d.x * c + d.y * s) / rx, v = (-d.x * s + d.y * c) / ry;
    return u * u + v * v <= 1;
  });
}

// A limb with round ends whose radius runs evenly from `ra` at `a` to `rb` at `b`: with radii 2
// and 4 it is 3 halfway along.
void Canvas::capsule(kilat::Vec2 a, kilat::Vec2 b, float ra, float rb, char key) {
  const float r = std::max(ra, rb);
  const kilat::Vec2 lo{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r};
  const kilat::Vec2 hi{std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
  const kilat::Vec2 ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  fill(lo, hi, key, [&](kilat::Vec2 p) {
    const kilat::Vec2 ap = p - a;
    // t is how far along the segment the nearest point lies, held to its ends. When a and b
    // coincide, t stays 0, which avoids dividing by zero and gives a disc of radius `ra`.
    const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    return (ap - ab * t).length() <= ra + (rb - ra) * t;
  });
}

void Canvas::polygon(std::span<const kilat::Vec2> points, char key) {
  if (points.size() < 3) return;
  kilat::Vec2 lo = points[0], hi = points[0];
  for (const kilat::Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  fill(lo, hi, key, [&](kilat::Vec2 p) {
    // Crossing count: the shapes are simple, so even-odd and winding agree.
    bool in = false;
    // j trails i by one and starts at the last point, so the closing edge is tested without
    // repeating the first point.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const kilat::Vec2 a = points[i], b = points[j];
      // Counts the edges to the right of p. The uneven comparison of heights counts a shared
      // corner once, and the factor b.y - a.y makes the side test work for rising and falling
      // edges alike. For the edge {2, 0} to {2, 4}, p = {1, 1} gives 4 * 4 > 0 and counts; p = {3,
      // 1} gives -16 and does not.
      if ((a.y > p.y) != (b.y > p.y) && cross(b - a, p - a) * (b.y - a.y) > 0) in = !in;
    }
    return in;
  });
}

void Canvas::polygon(std::initializer_list<kilat::Vec2> points, char key) {
  polygon(std::span<const kilat::Vec2>(points.begin(), points.size()), key);
}

void Canvas::box(kilat::Vec2 lo, kilat::Vec2 hi, char key) {
  fill(lo, hi, key,
       [&](kilat::Vec2 p) { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; });
}

// Marks the single pixel holding p. With origin {0, 0} and no turn, y = 0 maps to the row just
// below the canvas, which put() drops, so the bottom row needs a y above 0 and up to 1.
void Canvas::dot(kilat::Vec2 p, char key) {
  const kilat::Vec2 q = to_pixel(p);
  put(static_cast<int>(std::floor(q.x)), static_cast<int>(std::floor(q.y)), key);
}

void Canvas::turn_quarters(int quarters) {
  // Brings negative turns into 0..3: -1 becomes 3, one quarter counter-clockwise.
  quarters = ((quarters % 4) + 4) % 4;
  for (int q = 0; q < quarters; ++q) {
    // A fresh grid per turn, since at() still reads the old keys. The canvas keeps its size, so on
    // one that isn't square the keys turned past its edge are lost. The only_over_ mask plays no
    // part here.
    std::vector<char> turned(keys_.size(), '\0');
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        // Clockwise: the left column becomes the top row.
        const int nx = height_ - 1 - y, ny = x;
        if (nx < width_ && ny < height_)
          turned[static_cast<std::size_t>(ny) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(nx)] = at(x, y);
      }
    keys_ = std::move(turned);
  }
}

// Lines the canvases up by their upper-left corners. It writes through put(), so this canvas's
// only_over_ mask still limits what is covered.
void Canvas::overlay(const Canvas& top) {
  for (int y = 0; y < std::min(height_, top.height_); ++y)
    for (int x = 0; x < std::min(width_, top.width_); ++x)
      if (const char k = top.at(x, y); k != '\0') put(x, y, k);
}

// In pixels from the upper-left corner, not local units. Both end pixels count, hence the + 1:
// columns 3 to 7 give a width of 5. An empty canvas leaves x1 at -1 and yields a default Rect.
kilat::Rect Canvas::bounds() const {
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (at(x, y) != '\0')
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  if (x1 < 0) return {};
  return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
          static_cast<float>(y1 - y0 + 1)};
}

// Reading outside the canvas gives empty, which render() relies on to treat the canvas's border as
// air.
char Canvas::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return '\0';
  return keys_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x)];
}

void Canvas::put(int x, int y, char key) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  char& k = keys_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                  static_cast<std::size_t>(x)];
  // With a mask set, a pixel changes only if its present key is in the mask, so new paint stays
  // within matter already drawn.
  if (!only_over_.empty() && only_over_.find(k) == std::string_view::npos) return;
  k = key;
}

// The upper edge is tested first and wins, so a bar one pixel high comes out all light. Neighbours
// are compared by key, so two materials with equal colours still show an edge between them.
kilat::Image Canvas::render(const Materials& materials) const {
  kilat::Image out(width_, height_);
  std::vector<kilat::Rgba8>& pixels = out.mutable_pixels();
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const char k = at(x, y);
      if (k == '\0') continue;
      const Ramp* ramp = materials.find(k);
      kilat::Rgba8 c = kMissing;
      if (ramp) {
        // The moon is high: an edge with other matter or air above is lit, one below or to the
        // right falls in shadow.
        if (at(x, y - 1) != k)
          c = ramp->light;
        else if (at(x, y + 1) != k || at(x + 1, y) != k)
          c = ramp->shade;
        else
          c = ramp->base;
      }
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
             static_cast<std::size_t>(x)] = c;
    }
  }
  return out;
}

kilat::AnimationClip clip_of(const std::vector<kilat::Image>& frames, float fps, bool loop,
                             kilat::Vec2 pivot, float pixels_per_unit, bool outline) {
  kilat::AnimationClip clip;
  clip.fps = fps;
  clip.loop = loop;
  // Without frames there is no size to take, so the clip carries just its speed and loop flag.
  if (frames.empty()) return clip;
  // The first frame sets the cell size for the strip; the frames should all match it, as a wider
  // one would spill into the next cell.
  const int w = frames.front().width(), h = frames.front().height();
  kilat::Image strip(w * static_cast<int>(frames.size()), h);
  for (std::size_t i = 0; i < frames.size(); ++i)
    paste(strip, frames[i], static_cast<int>(i) * w, 0);
  if (outline) kilat::add_outline(strip, pal::kOutline, w);
  clip.frames = kilat::strip_frames(kilat::share(std::move(strip)), static_cast<int>(frames.size()),
                                    pixels_per_unit, pivot);
  return clip;
}

// The outline goes in before the image is moved into shared ownership. `image` is the function's
// own copy, so a caller's picture stays as it was.
kilat::Sprite sprite_of(kilat::Image image, kilat::Vec2 pivot, float pixels_per_unit,
                        bool outline) {
  if (outline) kilat::add_outline(image, pal::kOutline);
  return kilat::make_sprite(kilat::share(std::move(image)), pixels_per_unit, pivot);
}

void blend(kilat::Image& image, int x, int y, kilat::Rgba8 c) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height() || c.a == 0) return;
  const kilat::Rgba8 d = image.at(x, y);
  const float a = static_cast<float>(c.a) / 255.0f;
  const float da = static_cast<float>(d.a) / 255.0f;
  // Source-over with colours not premultiplied, hence the division by the resulting alpha. Alpha
  // 51 (0.2) of 200 over an opaque 100 gives 120; over a clear pixel the colour is kept unchanged.
  const float oa = a + da * (1 - a);
  auto mix = [&](std::uint8_t s, std::uint8_t t) {
    return static_cast<std::uint8_t>(std::lround(
        (static_cast<float>(s) * a + static_cast<float>(t) * da * (1 - a)) / std::max(oa, 1e-6f)));
  };
  image.set(x, y,
            {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b),
             static_cast<std::uint8_t>(std::lround(oa * 255.0f))});
}

// Centre and radius are in image pixels. The alpha falls in flat rings rather than smoothly: a
// peak of 200 in 4 steps gives 200, 150, 100 and 50 from the centre out.
void glow(kilat::Image& image, kilat::Vec2 centre, float radius, kilat::Rgba8 c,
          std::uint8_t peak_alpha, int steps) {
  steps = std::max(steps, 1);
  const int x0 = static_cast<int>(std::floor(centre.x - radius));
  const int x1 = static_cast<int>(std::ceil(centre.x + radius));
  const int y0 = static_cast<int>(std::floor(centre.y - radius));
  const int y1 = static_cast<int>(std::ceil(centre.y + radius));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = kilat::Vec2{static_cast<float>(x) + 0.5f - centre.x,
                                  static_cast<float>(y) + 0.5f - centre.y}
                          .length() /
                      radius;
      if (d >= 1) continue;
      const int ring = static_cast<int>(d * static_cast<float>(steps));
      const auto alpha = static_cast<std::uint8_t>(peak_alpha * (steps - ring) / steps);
      blend(image, x, y, with_alpha(c, alpha));
    }
}

kilat::Image shifted(const kilat::Image& image, int dx, int dy) {
  kilat::Image out(image.width(), image.height());
  paste(out, image, dx, dy);
  return out;
}

// Moves the picture down until its lowest visible row rests on the bottom: in a height of 16, a
// lowest row of 12 moves it by 3. A fully clear image is left alone.
void settle(kilat::Image& image) {
  int lowest = -1;
  for (int y = 0; y < image.height() && lowest < 0; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.at(x, image.height() - 1 - y).a > 0) lowest = image.height() - 1 - y;
  if (lowest >= 0) image = shifted(image, 0, image.height() - 1 - lowest);
}

// Scales the alpha already there, so repeated calls compound: 0.5 twice leaves a quarter.
void fade(kilat::Image& image, float factor) {
  for (kilat::Rgba8& p : image.mutable_pixels())
    p.a = static_cast<std::uint8_t>(
        std::lround(static_cast<float>(p.a) * std::clamp(factor, 0.0f, 1.0f)));
}

void recolor(kilat::Image& image, kilat::Rgba8 c) {
  for (kilat::Rgba8& p : image.mutable_pixels())
    if (p.a > 0) p = with_alpha(c, p.a);
}

// The same n always gives the same value, from 0 to 1 with both ends possible, so textures come
// out alike on each run. Unsigned overflow in the mixing wraps by definition.
float noise(std::uint32_t n) {
  n = (n ^ 61u) ^ (n >> 16);
  n *= 9u;
  n ^= n >> 4;
  n *= 0x27d4eb2du;
  n ^= n >> 15;
  return static_cast<float>(n & 0xffffu) / 65535.0f;
}

// A unit vector for a limb hanging at an angle: 0 points straight down, {0, -1}, and 90 points to
// +x.
kilat::Vec2 hang(float deg) {
  const float r = kilat::deg_to_rad(deg);
  return {std::sin(r), -std::cos(r)};
}

kilat::Sprite ui_sprite(kilat::Image image) {
  return sprite_of(std::move(image), {0.5f, 0.5f}, 16, false);
}

kilat::Image stamped(kilat::Image base, const kilat::Image& art) {
  kilat::Image shadow = art;
  recolor(shadow, pal::kOutline);
  // The shadow, one pixel right and down, must go in before the art, or it would cover it.
  kilat::blit(base, shifted(shadow, 1, 1), 0, 0);
  kilat::blit(base, art, 0, 0);
  return base;
}

// Works outward in: a dark rim to radius 16, the bevelled ring to 15, a dark line to 13 and the
// panel within 12. `alpha` applies to the panel alone.
kilat::Image round_base(const Ramp& ring, std::uint8_t alpha) {
  constexpr int kSize = 32;
  kilat::Image img(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const kilat::Vec2 d{static_cast<float>(x) + 0.5f - 16, static_cast<float>(y) + 0.5f - 16};
      const float r = d.length();
      if (r > 16) continue;
      kilat::Rgba8 c;
      if (r > 15) {
        c = pal::kOutline;
      } else if (r > 13) {
        // Negative toward the upper left, where the light falls: d = {-10, -10} gives -20 and
        // takes the light tone.
        const float side = d.x + d.y;
        c = side < -4 ? ring.light : side > 4 ? ring.shade : ring.base;
      } else if (r > 12) {
        c = pal::kOutline;
      } else {
        c = with_alpha(d.y < -5 ? pal::kPanelInner : pal::kPanel, alpha);
      }
      img.set(x, y, c);
    }
  return img;
}

void shuriken_star(Canvas& c, kilat::Vec2 centre, float outer, float inner, char key) {
  std::vector<kilat::Vec2> pts;
  for (int k = 0; k < 8; ++k) {
    // Starting at 45 degrees puts the four outer points on the diagonals, with the inner ones
    // between them on the axes.
    const float a = static_cast<float>(k) * kilat::kPi / 4 + kilat::kPi / 4;
    pts.push_back(centre + kilat::Vec2{std::cos(a), std::sin(a)} * (k % 2 ? inner : outer));
  }
  c.polygon(pts, key);
}

// `s` scales the offsets about `centre`; at 1 the bolt is 6 units wide and 10 high.
void bolt(Canvas& c, kilat::Vec2 centre, float s, char key) {
  c.polygon({centre + kilat::Vec2{1.5f, 5} * s, centre + kilat::Vec2{-3, -0.5f} * s,
             centre + kilat::Vec2{0, -0.5f} * s, centre + kilat::Vec2{-1.5f, -5} * s,
             centre + kilat::Vec2{3, 0.8f} * s, centre + kilat::Vec2{0, 0.8f} * s},
            key);
}

}  // namespace art
