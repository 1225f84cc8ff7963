// The run's display at six shapes of screen, by the rectangles its widgets take: inside the
// output and its safe area, never over each other, the thumbs' controls under the bears' lane;
// the world filling wide screens and banded on narrow ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen_fit.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "support/run_fixture.h"

namespace kilat {
namespace {

// The shape of an output for the cameras' mapping; nothing is drawn.
class ShapeGraphics final : public Graphics {
 public:
  // Carries only the two sizes; the drawing calls do nothing, so a camera can be asked for its
  // mapping at a given shape without a window.
  ShapeGraphics(int width, int height) : width_(width), height_(height) {}
  [[nodiscard]] int width() const override { return width_; }
  [[nodiscard]] int height() const override { return height_; }
  [[nodiscard]] Rect game_area() const override { return letterboxed_game_area(width_, height_); }
  void clear(Color) override {}
  void draw_image(const Image&, Rect, const Quad&, Color, Blend) override {}
  void fill(const Quad&, Color, Blend) override {}
  void set_clip(Rect) override {}
  void present() override {}
  [[nodiscard]] Image read_pixels() override { return {}; }

 private:
  int width_, height_;
};

// An output size in pixels, with the ratio's name for the failure trace.
struct Shape {
  const char* name;
  int width, height;
};
// Shapes on both sides of 16:9, which is itself included because the camera's rule changes there.
constexpr Shape kShapes[] = {{"4:3", 1024, 768},  {"5:4", 1280, 1024}, {"16:10", 1280, 800},
                             {"16:9", 1280, 720}, {"20:9", 1600, 720}, {"21:9", 1680, 720}};

// Every widget laid out directly on the run's display.
const char* const kDisplay[] = {"life_frame", "txtDistance",       "soul_icon",   "txtSoul",
                                "btnPause",   "tempat_boss_darah", "potion_item", "bubble_item",
                                "btnJump",    "btnJumpKick",       "btnShuriken", "btnSword",
                                "txtJumpHint"};
const char* const kThumbs[] = {"btnJump", "btnJumpKick", "btnShuriken", "btnSword"};

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a from 0
// to 10 and b starting at 10, the test 10 < 10 fails.
bool overlap(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string text_of(Rect r) {
  return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) +
         ", " + std::to_string(r.h) + "]";
}

class RunLayoutTest : public testing::RunFixture {
 protected:
  // Gives the widget's rectangle in output pixels, so it can be compared directly with the shape's
  // width and height.
  Rect rect_of(std::string_view name, const Shape& s) {
    return object(name).get<UiRect>()->screen_rect(s.width, s.height);
  }
};

TEST_F(RunLayoutTest, DisplayFitsTheSafeAreaWithoutOverlapsAtEveryShape) {
  start_run();
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    fit_screen(world, s.width, s.height);
    frames(1);
    // side_inset takes the canvas size in its own units, hence the division by k; multiplying the
    // result by k turns it back into output pixels, the unit of the widget rectangles.
    const float k = Canvas::scale_for(s.width, s.height);
    const float inset =
        Canvas::side_inset({static_cast<float>(s.width) / k, static_cast<float>(s.height) / k}) * k;
    // Width over height compared with 16/9 in whole numbers. 1280x720 gives 11520 on both sides
    // and is not counted as wide; 1600x720 gives 14400 against 11520 and is.
    if (s.width * 9 > s.height * 16) {
      EXPECT_GT(inset, 0) << "wide phones keep their corners free";
    }
    std::vector<Rect> rects;
    for (const char* name : kDisplay) {
      const Rect r = rect_of(name, s);
      SCOPED_TRACE(std::string(name) + " " + text_of(r));
      // The hundredth of a pixel absorbs the rounding from dividing and multiplying by k.
      EXPECT_GE(r.x, inset - 0.01f);
      EXPECT_LE(r.x + r.w, static_cast<float>(s.width) - inset + 0.01f);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.y + r.h, static_cast<float>(s.height));
      rects.push_back(r);
    }
    // Starting j after i checks each of the 78 pairs once and never a widget against itself. rects
    // is filled in the order of kDisplay, so the same index names the widget in the message.
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(overlap(rects[i], rects[j]))
            << kDisplay[i] << " " << text_of(rects[i]) << " over " << kDisplay[j] << " "
            << text_of(rects[j]);
  }
}

TEST_F(RunLayoutTest, ThumbControlsLeaveTheBearsLaneFreeAtEveryShape) {
  start_run();
  frames(2);
  // These pointers are used again after the frames run for each shape below, so the test must stay
  // too short for a chunk to leave and take its bears along.
  std::vector<const Renderer*> bears;
  for (GameObject* chunk : object(objects::kObjLevel).children())
    for (GameObject* child : chunk->children())
      if (child->name() == "bear")
        if (const auto* r = child->try_get<Renderer>()) bears.push_back(r);
  // With no bears lane_bottom would stay 0, and the checks on the buttons would pass without
  // testing anything.
  ASSERT_FALSE(bears.empty());
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    fit_screen(world, s.width, s.height);
    frames(1);
    const ShapeGraphics graphics(s.width, s.height);
    const Camera& camera = *world.main_camera()->get<Camera>();
    // The lowest point of any bear on screen: the ground line of their lane.
    float lane_bottom = 0;
    for (const Renderer* bear : bears) {
      const Rect b = bear->world_bounds();
      // World y grows upwards and screen y downwards, so the bottom edge of the bounds, b.y, is
      // projected and the largest result is the lowest point on screen.
      lane_bottom = std::max(lane_bottom, camera.world_to_screen({b.x, b.y, 0}, graphics).y);
    }
    for (const char* name : kThumbs) {
      const Rect r = rect_of(name, s);
      // r.y is the button's top edge, so the whole button lies at or below the lane.
      EXPECT_GE(r.y, lane_bottom) << name << " " << text_of(r);
    }
  }
}

TEST_F(RunLayoutTest, WideScreensSeeMoreOfTheLevelNarrowOnesTheSameWidth) {
  start_run();
  frames(1);
  const Camera& camera = *world.main_camera()->get<Camera>();
  // Read before the first fit_screen, so it holds the width of the fixture's starting shape; the
  // narrow shapes are measured against it.
  const float width_at_16_9 = camera.half_width();
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.name);
    fit_screen(world, s.width, s.height);
    const Rect area = letterboxed_game_area(s.width, s.height);
    const float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
    // The small tolerance keeps 16:9 itself on the wide side whatever the rounding of the
    // division.
    if (aspect >= 16.0f / 9.0f - 1e-4f) {
      EXPECT_EQ(area, (Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)}));
      EXPECT_NEAR(camera.half_width(), camera.half_height * aspect, 1e-4f);
    } else {
      EXPECT_EQ(area.w, static_cast<float>(s.width));
      // At 1024x768 the picture is 1024 * 9 / 16 = 576 pixels high, which leaves 192 for the bars.
      // One pixel of tolerance allows for rounding to whole pixels.
      EXPECT_NEAR(area.h, static_cast<float>(s.width) * 9 / 16, 1.0f) << "bars above and below";
      EXPECT_NEAR(camera.half_width(), width_at_16_9, 1e-3f) << "the same run across";
    }
    // Square pixels: a world unit is as many pixels across as up.
    const CameraView view = camera.view(ShapeGraphics(s.width, s.height));
    EXPECT_NEAR(view.scale.x, view.scale.y, 0.01f);
  }
}

}  // namespace
}  // namespace kilat
