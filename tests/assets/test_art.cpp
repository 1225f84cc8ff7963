// The game's art: clips that animate cleanly, pictures without palette slips, bands and tiles
// that join without a seam, outlines that keep characters readable, bars whose fills fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "assets/art_ui.h"
#include "assets/art_world.h"
#include "assets/palette.h"
#include "assets/pictures.h"
#include "platform/animation/animation_clip.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"

namespace {

using kilat::AnimationClip;
using kilat::Image;
using kilat::Rect;
using kilat::Rgba8;
using kilat::Sprite;

struct NamedClip {
  const char* name;
  std::function<const AnimationClip&()> clip;
  bool outlined;  // a solid character or thing that must read over the night
};

// The cast picks the clip where a picture of the same name also takes parameters.
#define KILAT_CLIP_ROW(name, outlined) \
  {#name, static_cast<const AnimationClip& (*)()>(art::name), outlined},
#define KILAT_NO_ROW(name)
const std::vector<NamedClip>& all_clips() {
  static const std::vector<NamedClip> clips{KILAT_EVERY_PICTURE(KILAT_CLIP_ROW, KILAT_NO_ROW)};
  return clips;
}
#undef KILAT_CLIP_ROW
#undef KILAT_NO_ROW

struct NamedSprite {
  std::string name;
  Sprite sprite;
};

#define KILAT_SPRITE_ROW(name) {#name, art::name()},
#define KILAT_NO_CLIP(name, outlined)
// Every still picture's row, and the pictures that take parameters at some of their values.
std::vector<NamedSprite> all_sprites() {
  std::vector<NamedSprite> v{KILAT_EVERY_PICTURE(KILAT_NO_CLIP, KILAT_SPRITE_ROW)};
  v.push_back({"panel", art::panel(64, 40)});
  v.push_back({"panel_plain", art::panel_plain(48, 20)});
  for (int k = 0; k < art::kGroundVariants; ++k) {
    v.push_back({"ground_top_tile " + std::to_string(k), art::ground_top_tile(k)});
    v.push_back({"ground_fill_tile " + std::to_string(k), art::ground_fill_tile(k)});
    v.push_back({"ground_deep_tile " + std::to_string(k), art::ground_deep_tile(k)});
  }
  for (std::size_t k = 0; k < art::sign_button_faces().size(); ++k)
    v.push_back({"sign_button_face " + std::to_string(k), art::sign_button_faces()[k]});
  for (std::size_t k = 0; k < art::sign_pictures().size(); ++k)
    v.push_back({"sign_picture " + std::to_string(k), art::sign_pictures()[k]});
  return v;
}
#undef KILAT_SPRITE_ROW
#undef KILAT_NO_CLIP

// The pixels of a sprite's rectangle, copied out of its image.
Image pixels_of(const Sprite& s) {
  const Rect r = s.source_rect();
  Image out(static_cast<int>(r.w), static_cast<int>(r.h));
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      out.set(x, y, s.image->at(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y));
  return out;
}

int opaque_count(const Image& img) {
  return static_cast<int>(
      std::count_if(img.pixels().begin(), img.pixels().end(), [](Rgba8 p) { return p.a > 0; }));
}

bool has_magenta(const Image& img) {
  return std::any_of(img.pixels().begin(), img.pixels().end(), [](Rgba8 p) {
    return p == Rgba8{255, 0, 255, 255};
  });
}

// Rows in which column a of one image differs from column b of another.
int column_difference(const Image& left, int a, const Image& right, int b) {
  int n = 0;
  for (int y = 0; y < left.height(); ++y) n += left.at(a, y) == right.at(b, y) ? 0 : 1;
  return n;
}

// The largest difference between two neighbouring columns inside the picture.
int widest_inner_step(const Image& img) {
  int widest = 0;
  for (int x = 0; x + 1 < img.width(); ++x)
    widest = std::max(widest, column_difference(img, x, img, x + 1));
  return widest;
}

// The first opaque row from the top in a column, or the height when it is clear.
int skyline(const Image& img, int x) {
  for (int y = 0; y < img.height(); ++y)
    if (img.at(x, y).a > 0) return y;
  return img.height();
}

TEST(ArtClips, EveryFrameOfAClipHasOneSizeOnePivotAndSomethingToSee) {
  for (const NamedClip& c : all_clips()) {
    SCOPED_TRACE(c.name);
    const AnimationClip& clip = c.clip();
    ASSERT_FALSE(clip.frames.empty());
    EXPECT_GT(clip.fps, 0);
    const Sprite& first = clip.frames.front();
    for (const Sprite& f : clip.frames) {
      ASSERT_TRUE(f);
      EXPECT_EQ(f.source_rect().w, first.source_rect().w);
      EXPECT_EQ(f.source_rect().h, first.source_rect().h);
      EXPECT_EQ(f.pivot, first.pivot);
      EXPECT_EQ(f.pixels_per_unit, first.pixels_per_unit);
      const Image px = pixels_of(f);
      EXPECT_GT(opaque_count(px), px.width() * px.height() / 40) << "a frame is nearly empty";
      EXPECT_FALSE(has_magenta(px)) << "a key without a colour";
    }
    // Frames are made once: a second call hands out the same pictures.
    EXPECT_EQ(c.clip().frames.front().image, first.image);
  }
}

TEST(ArtSprites, EveryPictureHasSomethingToSeeAndNoPaletteSlip) {
  for (const NamedSprite& s : all_sprites()) {
    SCOPED_TRACE(s.name);
    ASSERT_TRUE(s.sprite);
    const Image px = pixels_of(s.sprite);
    EXPECT_GT(opaque_count(px), px.width() * px.height() / 40);
    EXPECT_FALSE(has_magenta(px));
  }
  EXPECT_EQ(art::moon().image, art::moon().image);
  EXPECT_EQ(art::panel(64, 40).image, art::panel(64, 40).image);
}

TEST(ArtClips, CharactersAreOutlinedAllAroundTheirShape) {
  const Rgba8 outline = art::pal::kOutline;
  for (const NamedClip& c : all_clips()) {
    if (!c.outlined) continue;
    SCOPED_TRACE(c.name);
    for (const Sprite& f : c.clip().frames) {
      const Image px = pixels_of(f);
      int edge = 0, dark = 0;
      for (int y = 0; y < px.height(); ++y)
        for (int x = 0; x < px.width(); ++x) {
          if (px.at(x, y).a == 0) continue;
          auto clear = [&](int nx, int ny) {
            return nx >= 0 && ny >= 0 && nx < px.width() && ny < px.height() &&
                   px.at(nx, ny).a == 0;
          };
          if (!(clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1))) continue;
          ++edge;
          dark += px.at(x, y) == outline ? 1 : 0;
        }
      ASSERT_GT(edge, 0);
      EXPECT_EQ(dark, edge) << "a pixel of the silhouette's edge is not the outline";
    }
  }
}

TEST(ArtHero, StandsAboutOnePointSixUnitsWithItsFeetOnTheBottomRow) {
  struct Case {
    const char* name;
    const AnimationClip& clip;
  };
  const Case grounded[] = {{"idle", art::hero_idle()},
                           {"run", art::hero_run()},
                           {"hit", art::hero_hit()},
                           {"dying", art::hero_dying()},
                           {"dead", art::hero_dead()},
                           {"jutsu", art::hero_jutsu_pose()},
                           {"thunder", art::hero_thunder_cast()}};
  for (const Case& c : grounded) {
    SCOPED_TRACE(c.name);
    for (const Sprite& f : c.clip.frames) {
      EXPECT_EQ(f.source_rect().w, 32);
      EXPECT_EQ(f.source_rect().h, 32);
      EXPECT_EQ(f.pivot, (kilat::Vec2{0.5f, 0}));
      const Image px = pixels_of(f);
      bool touches = false;
      for (int x = 0; x < px.width(); ++x) touches |= px.at(x, px.height() - 1).a > 0;
      EXPECT_TRUE(touches) << "the hero floats above the ground";
    }
  }
  // Standing in the run, head to toe.
  for (const Sprite& f : art::hero_run().frames) {
    const Image px = pixels_of(f);
    int top = px.height();
    for (int x = 0; x < px.width(); ++x) top = std::min(top, skyline(px, x));
    const int tall = px.height() - top;
    EXPECT_GE(tall, 22);
    EXPECT_LE(tall, 30);
  }
}

TEST(ArtBackdrop, BandsRepeatSidewaysWithoutASeam) {
  const struct {
    const char* name;
    Sprite band;
  } bands[] = {{"sky", art::sky_band()},
               {"mountains", art::mountains_band()},
               {"forest", art::forest_band()}};
  for (const auto& b : bands) {
    SCOPED_TRACE(b.name);
    const Image px = pixels_of(b.band);
    const int w = px.width();
    // What follows the right column is the left column again: that step may be no larger than
    // the steps inside the picture.
    EXPECT_LE(column_difference(px, w - 1, px, 0), widest_inner_step(px));
    int steepest = 0;
    for (int x = 0; x + 1 < w; ++x)
      steepest = std::max(steepest, std::abs(skyline(px, x + 1) - skyline(px, x)));
    EXPECT_LE(std::abs(skyline(px, 0) - skyline(px, w - 1)), std::max(steepest, 1));
    // The lower bands stand on their bottom row all the way along.
    for (int x = 0; x < w; ++x) ASSERT_GT(px.at(x, px.height() - 1).a, 0) << "x " << x;
  }
  // The sky is the farthest layer: nothing shows through it.
  const Image sky = pixels_of(art::sky_band());
  EXPECT_EQ(opaque_count(sky), sky.width() * sky.height());
}

TEST(ArtGround, TilesJoinInAnyOrderSidewaysAndDownwards) {
  std::vector<Image> tops, fills, deeps;
  for (int k = 0; k < art::kGroundVariants; ++k) {
    tops.push_back(pixels_of(art::ground_top_tile(k)));
    fills.push_back(pixels_of(art::ground_fill_tile(k)));
    deeps.push_back(pixels_of(art::ground_deep_tile(k)));
  }
  for (const auto* row : {&tops, &fills, &deeps})
    for (const Image& a : *row)
      for (const Image& b : *row) {
        EXPECT_EQ(a.width(), 16);
        EXPECT_EQ(a.height(), 16);
        EXPECT_LE(column_difference(a, 15, b, 0), widest_inner_step(a));
      }
  // Grass stops at the same depth on both sides of every join, give or take a pixel.
  auto grass_bottom = [](const Image& img, int x) {
    int y = 2;
    while (y < img.height() && img.at(x, y).g > img.at(x, y).r) ++y;
    return y;
  };
  for (const Image& a : tops)
    for (const Image& b : tops) EXPECT_LE(std::abs(grass_bottom(a, 15) - grass_bottom(b, 0)), 1);
  // The surface lies two rows down, solid in every column; only blades rise above it.
  for (const Image& t : tops) {
    int blades = 0;
    for (int x = 0; x < 16; ++x) {
      EXPECT_GT(t.at(x, 2).a, 0);
      blades += t.at(x, 0).a > 0 ? 1 : 0;
    }
    EXPECT_GT(blades, 0);
    EXPECT_LT(blades, 16);
  }
  // A slope climbs a row per column from the surface of the flat top beside its foot to that of
  // the flat top beside its head; the foot tile carries what falls below the slope tile.
  const Image up = pixels_of(art::slope_up_tile());
  const Image down = pixels_of(art::slope_down_tile());
  const Image up_foot = pixels_of(art::slope_up_foot_tile());
  const Image down_foot = pixels_of(art::slope_down_foot_tile());
  for (int x = 0; x < 16; ++x) {
    const int surface = 17 - x;  // rows below the slope tile's top edge
    const Image& at_up = surface < 16 ? up : up_foot;
    const int row = surface % 16;
    EXPECT_GT(at_up.at(x, row).a, 0) << "x " << x;
    EXPECT_GT(at_up.at(x, row).g, at_up.at(x, row).r) << "grass on the surface, x " << x;
    if (row >= 3) {
      EXPECT_EQ(at_up.at(x, row - 3).a, 0) << "air above the blades, x " << x;
    }
    // The falling slope is its mirror image in shape.
    const Image& at_down = surface < 16 ? down : down_foot;
    EXPECT_GT(at_down.at(15 - x, row).a, 0) << "x " << 15 - x;
    if (row >= 3) {
      EXPECT_EQ(at_down.at(15 - x, row - 3).a, 0);
    }
  }
}

TEST(ArtUi, BarFillsFitTheSlotsTheirFramesLeaveForThem) {
  struct Case {
    const char* name;
    Sprite frame, fill;
    int x, y;
  };
  const Case bars[] = {{"life", art::life_bar_frame(), art::life_bar_fill(), 18, 4},
                       {"boss", art::boss_bar_frame(), art::boss_bar_fill(), 18, 4},
                       {"timer", art::timer_bar_frame(), art::timer_bar_fill(), 14, 3}};
  for (const Case& c : bars) {
    SCOPED_TRACE(c.name);
    const Image frame = pixels_of(c.frame);
    const Image fill = pixels_of(c.fill);
    ASSERT_LE(c.x + fill.width(), frame.width());
    ASSERT_LE(c.y + fill.height(), frame.height());
    // Inside the slot the frame is an empty dark groove, ringed by the outline.
    for (int y = 0; y < fill.height(); ++y)
      for (int x = 0; x < fill.width(); ++x) {
        const Rgba8 p = frame.at(c.x + x, c.y + y);
        ASSERT_TRUE(p == art::pal::kPanel || p == art::pal::kPanelDeep) << x << "," << y;
      }
    for (int x = 0; x < fill.width(); ++x) {
      EXPECT_EQ(frame.at(c.x + x, c.y - 1), art::pal::kOutline);
      EXPECT_EQ(frame.at(c.x + x, c.y + fill.height()), art::pal::kOutline);
    }
    EXPECT_EQ(frame.at(c.x + fill.width(), c.y), art::pal::kOutline);
    EXPECT_EQ(opaque_count(fill), fill.width() * fill.height());
  }
}

TEST(ArtUi, JutsuPanelHasSixFacesAndFiveSignsOfOneSize) {
  ASSERT_EQ(art::sign_button_faces().size(), 6u);
  ASSERT_EQ(art::sign_pictures().size(), 5u);
  for (const Sprite& s : art::sign_button_faces())
    EXPECT_EQ(s.world_size(), art::sign_button_faces().front().world_size());
  for (const Sprite& s : art::sign_pictures())
    EXPECT_EQ(s.world_size(), art::sign_picture_start().world_size());
  // Each sign is its own picture.
  for (std::size_t a = 0; a < 5; ++a)
    for (std::size_t b = a + 1; b < 5; ++b)
      EXPECT_NE(pixels_of(art::sign_pictures()[a]).pixels(),
                pixels_of(art::sign_pictures()[b]).pixels());
}

TEST(ArtUi, PanelsComeInTheAskedSizeWithRoundCorners) {
  const struct {
    int w, h, want_w, want_h;
  } cases[] = {{64, 40, 64, 40}, {200, 120, 200, 120}, {8, 4, 16, 16}};
  for (const auto& c : cases) {
    const Image framed = pixels_of(art::panel(c.w, c.h));
    EXPECT_EQ(framed.width(), c.want_w);
    EXPECT_EQ(framed.height(), c.want_h);
    EXPECT_EQ(framed.at(0, 0).a, 0);
    EXPECT_EQ(framed.at(c.want_w - 1, c.want_h - 1).a, 0);
    EXPECT_GT(framed.at(c.want_w / 2, c.want_h / 2).a, 0);
    EXPECT_EQ(framed.at(c.want_w / 2, 0), art::pal::kOutline);
  }
  const Image plain = pixels_of(art::panel_plain(30, 10));
  EXPECT_EQ(plain.width(), 30);
  EXPECT_EQ(plain.height(), 10);
  EXPECT_LT(plain.at(15, 5).a, 255) << "the plain panel lets the game show through";
}

}  // namespace
