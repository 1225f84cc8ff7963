// Drawing: canvases by sort order, widgets in hierarchy order, hidden ones skipped; image fills;
// text rendered by SDL2_ttf into pixels and cached.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/ui/test_ui_graphics.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_text.h"

namespace kilat {
namespace {

using testing::RecordingGraphics;

// Draws small worlds into a graphics object that records each call, then checks the calls' order,
// corners, source rectangles, colours and images. No window is involved; where pixels matter, they
// are read from the image handed to the call. The record grows with every draw, so a test that
// draws again clears it first. The text tests share a fixture with one canvas and one text, whose
// settings they change between draws.
int opaque_pixels(const Image& image) {
  int count = 0;
  for (const Rgba8& p : image.pixels()) count += p.a > 0 ? 1 : 0;
  return count;
}

/// Marks a widget by its colour's red channel, so a test can read the drawing order.
GameObject& marked(World& world, GameObject& parent, float mark) {
  GameObject& o = world.create_object("w", &parent);
  o.add<UiImage>().color = {mark, 0, 0, 1};
  return o;
}

// Reads the marks back in call order. This works because an untinted widget's colour reaches the
// call unchanged.
std::vector<float> marks(const RecordingGraphics& g) {
  std::vector<float> out;
  for (const auto& call : g.calls) out.push_back(call.color.r);
  return out;
}

TEST(UiDraw, UiDrawCanvasesBySortOrderWidgetsInHierarchyOrderHiddenSkipped) {
  World world;
  GameObject& front = world.create_object("Canvas_pause");
  front.add<Canvas>().sort_order = 10;
  GameObject& back = world.create_object("Canvas");
  back.add<Canvas>();

  // The front canvas and its widget are made first, so creation order alone would put 0.9 at the
  // start; only the sort order moves it to the end.
  marked(world, front, 0.9f);
  GameObject& parent = marked(world, back, 0.1f);
  marked(world, parent, 0.2f);
  marked(world, back, 0.3f);

  RecordingGraphics g(1280, 720);
  world.ui().draw(g);
  EXPECT_EQ(marks(g), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.9f}));

  // A hidden widget hides itself only; an inactive object hides its subtree; a hidden canvas
  // hides everything under it while its objects stay findable.
  parent.get<UiImage>()->set_enabled(false);
  g.calls.clear();
  world.ui().draw(g);
  // Only 0.1 is missing: the child 0.2 still draws although its parent's image is off.
  EXPECT_EQ(marks(g), (std::vector<float>{0.2f, 0.3f, 0.9f}));

  parent.set_active(false);
  g.calls.clear();
  world.ui().draw(g);
  EXPECT_EQ(marks(g), (std::vector<float>{0.3f, 0.9f}));

  front.get<Canvas>()->set_enabled(false);
  g.calls.clear();
  world.ui().draw(g);
  EXPECT_EQ(marks(g), (std::vector<float>{0.3f}));
  EXPECT_NE(world.find("Canvas_pause").get(), nullptr);
}

TEST(UiDraw, UiDrawCanvasCoversTheWholeOutputNotOnlyTheGameArea) {
  World world;
  GameObject& root = world.create_object("Canvas");
  root.add<Canvas>();
  // The stretched rectangle takes the size of its canvas, so its corners show what area the canvas
  // covers.
  marked(world, root, 0.5f).get<UiRect>()->stretch();
  RecordingGraphics g(2520, 1080);  // 21:9, wider than the 16:9 game area
  world.ui().draw(g);
  ASSERT_EQ(g.calls.size(), 1u);
  // Corner 0 is the top left and corner 2 the bottom right. A 16:9 area 1080 high would be only
  // 1920 wide, so reaching 2520 shows that the canvas extends past it.
  const Quad& q = g.calls[0].corners;
  EXPECT_FLOAT_EQ(q[0].x, 0);
  EXPECT_FLOAT_EQ(q[0].y, 0);
  EXPECT_FLOAT_EQ(q[2].x, 2520);
  EXPECT_FLOAT_EQ(q[2].y, 1080);
}

TEST(UiDraw, UiDrawButtonTintsItsTargetGraphic) {
  World world;
  GameObject& root = world.create_object("Canvas");
  root.add<Canvas>();
  UiButton& button = testing::make_button(world, root, "btnReviveYes", {640, 360});
  button.object().get<UiImage>()->color = {1, 0.5f, 1, 1};
  RecordingGraphics g(1280, 720);
  button.interactable = false;
  world.ui().draw(g);
  ASSERT_EQ(g.calls.size(), 1u);
  // The tint multiplies the image's own colour instead of replacing it, so the 0.5 green must
  // still show in the result.
  EXPECT_EQ(g.calls[0].color, multiply({1, 0.5f, 1, 1}, button.disabled_tint));
}

TEST(UiImageFill, UiImageFillAmountIsClamped) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float in, out;
  };
  // NaN fails every ordered comparison, so clamping by comparisons alone may let it through; here
  // it has to end as 0. The infinities go to the nearer end of the range.
  const Case cases[] = {{-0.5f, 0}, {0, 0},     {0.25f, 0.25f},
                        {1, 1},     {1.15f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0},
                        {inf, 1},   {-inf, 0}};
  World world;
  UiImage& image = world.create_object("barLife").add<UiImage>();
  EXPECT_EQ(image.fill_amount(), 1);
  for (const Case& c : cases) {
    image.set_fill_amount(c.in);
    EXPECT_EQ(image.fill_amount(), c.out) << "set " << c.in;
  }
}

TEST(UiImageFill, UiImageLinearFillsDrawThePartOfTheSprite) {
  struct Case {
    const char* what;
    FillMethod method;
    FillOrigin origin;
    Rect source;  // image pixels, top-left
    Rect drawn;   // output pixels, top-left
  };
  // The widget: 200×100 reference pixels at the lower-left corner of a 1280×720 output.
  const Case cases[] = {
      {"none", FillMethod::None, FillOrigin::Left, {0, 0, 20, 10}, {0, 620, 200, 100}},
      {"left", FillMethod::Horizontal, FillOrigin::Left, {0, 0, 5, 10}, {0, 620, 50, 100}},
      {"right", FillMethod::Horizontal, FillOrigin::Right, {15, 0, 5, 10}, {150, 620, 50, 100}},
      {"bottom", FillMethod::Vertical, FillOrigin::Bottom, {0, 7.5f, 20, 2.5f}, {0, 695, 200, 25}},
      {"top", FillMethod::Vertical, FillOrigin::Top, {0, 0, 20, 2.5f}, {0, 620, 200, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    GameObject& root = world.create_object("Canvas");
    root.add<Canvas>();
    GameObject& bar = world.create_object("barLife", &root);
    UiImage& image = bar.add<UiImage>();
    image.sprite.image = std::make_shared<Image>(20, 10);
    image.fill_method = c.method;
    image.fill_origin = c.origin;
    // A quarter of the 20×10 sprite is 5 columns or 2.5 rows, and of the 200×100 widget 50 or 25
    // pixels. For the bottom origin the source starts at row 7.5 and the drawing at 620 + 75 =
    // 695, so the part shown keeps its place and is not squeezed.
    image.set_fill_amount(0.25f);
    // Anchored at the lower left, while output y counts from the top: the widget's upper edge lies
    // at 720 - 100 = 620.
    bar.get<UiRect>()->anchor_at({0, 0});
    bar.get<UiRect>()->size = {200, 100};

    RecordingGraphics g(1280, 720);
    world.ui().draw(g);
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0].source, c.source);
    const Quad& q = g.calls[0].corners;
    EXPECT_EQ((Rect{q[0].x, q[0].y, q[2].x - q[0].x, q[2].y - q[0].y}), c.drawn);

    image.set_fill_amount(0);
    g.calls.clear();
    world.ui().draw(g);
    // An empty linear fill makes no call at all, but without a fill method the amount is ignored
    // and the whole sprite is drawn.
    EXPECT_EQ(g.calls.size(), c.method == FillMethod::None ? 1u : 0u);
  }
}

TEST(UiImageFill, UiImageRadialFillMasksBySweep) {
  World world;
  GameObject& root = world.create_object("Canvas");
  root.add<Canvas>();
  UiImage& image = world.create_object("bartime_isi", &root).add<UiImage>();
  auto art = std::make_shared<Image>(8, 8);
  for (Rgba8& p : art->mutable_pixels()) p = {10, 200, 30, 255};
  image.sprite.image = art;
  image.fill_method = FillMethod::Radial360;
  image.fill_origin = FillOrigin::Top;
  image.set_fill_amount(0.25f);  // clockwise from the top: the top-right quarter

  RecordingGraphics g(1280, 720);
  world.ui().draw(g);
  ASSERT_EQ(g.calls.size(), 1u);
  // A sweep cannot be cut out as a rectangle, so the call gets an image of the sprite's size in
  // which the pixels outside the sweep have alpha 0.
  const Image& mask = *g.calls[0].image;
  ASSERT_EQ(mask.width(), 8);
  EXPECT_EQ(mask.at(6, 1), (Rgba8{10, 200, 30, 255}));  // top right keeps the sprite's pixel
  EXPECT_EQ(mask.at(1, 1).a, 0);                        // top left
  EXPECT_EQ(mask.at(6, 6).a, 0);                        // bottom right
  // A quarter of 8 × 8 pixels.
  EXPECT_EQ(opaque_pixels(mask), 16);

  // Changed after a first draw, so the mask must be made anew and not reused from the clockwise
  // one.
  image.fill_clockwise = false;  // counter-clockwise from the top: the top-left quarter
  g.calls.clear();
  world.ui().draw(g);
  EXPECT_EQ(g.calls[0].image->at(1, 1).a, 255);
  EXPECT_EQ(g.calls[0].image->at(6, 1).a, 0);
}

class UiTextTest : public ::testing::Test {
 protected:
  UiTextTest() : root(world.create_object("Canvas")) {
    root.add<Canvas>();
    GameObject& o = world.create_object("txtDistance", &root);
    text = &o.add<UiText>("1234 m", 32);
    o.get<UiRect>()->size = {400, 60};
  }
  // Returns the last call of a fresh draw. The reference points into g.calls, so it is good only
  // until the next draw or clear, and the text must be one that draws something.
  const RecordingGraphics::Call& draw_one() {
    g.calls.clear();
    world.ui().draw(g);
    EXPECT_FALSE(g.calls.empty());
    return g.calls.back();
  }
  World world;
  GameObject& root;
  UiText* text;
  RecordingGraphics g{1280, 720};
};

TEST_F(UiTextTest, UiTextRendersPixelsTintedByItsColour) {
  text->color = {1, 0.8f, 0.1f, 1};
  const auto& call = draw_one();
  ASSERT_NE(call.image, nullptr);
  EXPECT_GT(opaque_pixels(*call.image), 50);
  EXPECT_GE(call.image->height(), 30);  // a 32-pixel font at 720 output pixels
  EXPECT_LE(call.image->height(), 45);
  EXPECT_EQ(call.color, text->color);
  // Centred in its rect, which is centred on the output.
  EXPECT_NEAR((call.corners[0].x + call.corners[1].x) / 2, 640, 1);
  EXPECT_NEAR((call.corners[0].y + call.corners[3].y) / 2, 360, 1);
}

TEST_F(UiTextTest, UiTextCacheKeepsPixelsUntilTheTextOrSizeChanges) {
  // The image's address serves as its identity: the same pointer after a redraw means that the
  // cached pixels were used again.
  const Image* first = draw_one().image;
  text->color = {0, 1, 0, 1};
  EXPECT_EQ(draw_one().image, first);  // a colour is a tint, not a new rendering

  text->text = "1235 m";
  const Image* second = draw_one().image;
  EXPECT_NE(second, first);
  const int narrow = second->width();

  text->font_size = 64;
  EXPECT_GT(draw_one().image->width(), narrow);
  text->text.clear();
  // Drawn by hand because draw_one expects at least one call, and an empty text makes none.
  g.calls.clear();
  world.ui().draw(g);
  EXPECT_TRUE(g.calls.empty());
}

TEST_F(UiTextTest, UiTextAlignmentAndOutline) {
  text->align = TextAlign::Left;
  // The rectangle is 400 wide and centred on 640, so left-aligned text starts at 440 and
  // right-aligned text ends at 840.
  EXPECT_NEAR(draw_one().corners[0].x, 640 - 200, 0.01);
  text->align = TextAlign::Right;
  EXPECT_NEAR(draw_one().corners[1].x, 640 + 200, 0.01);

  text->effect = TextEffect::Outline;
  text->effect_color = {0, 0, 0, 1};
  g.calls.clear();
  world.ui().draw(g);
  ASSERT_EQ(g.calls.size(), 2u);  // the ring first, then the text over it
  EXPECT_EQ(g.calls[0].color, text->effect_color);
  // The ring reaches past the letters on their sides, so its image is wider and has more opaque
  // pixels than the text's.
  EXPECT_GT(g.calls[0].image->width(), g.calls[1].image->width());
  EXPECT_GT(opaque_pixels(*g.calls[0].image), opaque_pixels(*g.calls[1].image));
}

}  // namespace
}  // namespace kilat
