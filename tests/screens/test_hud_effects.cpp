// The run's screen effects in the real run scene: souls flying from the hero to the soul counter,
// with the counter's pop, and the thunder's flash of the whole view.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/ui/test_ui_graphics.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "scenes/run/run_templates.h"
#include "screens/sc_kilat_layar.h"
#include "screens/sc_pause_gameplay.h"
#include "screens/soul_flights.h"
#include "support/run_fixture.h"
#include "world/sc_teks_soul.h"

namespace {

using namespace kilat;
using kilat::testing::RecordingGraphics;

// Runs the real run scene and drives its effects through the same messages the game sends, then
// reads the results from the scene's own objects. Soul tests send the pickup message, step frames
// and compare screen positions. Positions depend on the size of the Graphics passed in, so a test
// uses one 1280 by 720 recorder throughout.
class HudEffectsTest : public kilat::testing::RunFixture {
 protected:
  // The helpers look objects up by name in the loaded scene, so the run has to be started before
  // any of them is called. The tests then count souls from zero.
  void SetUp() override {
    start_run();
    frames(30);
  }
  SoulFlights& flights() { return *object("soul_terbang").get<SoulFlights>(); }
  GameObject& icon() { return object("soul_icon"); }
  int souls() { return script<sc_teks_soul>(objects::kTxtSoul).jml_soul; }
  void soul_arrives() { world.send(world.find(objects::kTxtSoul), messages::kTambahSoul); }
  Vec2 on_screen(Vec3 world_point, const Graphics& g) {
    return world.main_camera()->get<Camera>()->world_to_screen(world_point, g);
  }
  Vec2 icon_centre(const Graphics& g) {
    const Rect r = icon().get<UiRect>()->screen_rect(g);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // The same call pauses and resumes: a second call lets the frames move the flights again.
  void pause() { script<sc_pause_gameplay>(objects::kCanvasPause).panggil_pause_proses(); }
};

float distance(Vec2 a, Vec2 b) {
  return (a - b).length();
}

// The display and the thumbs draw over the souls flying to the counter, never under them.
TEST_F(HudEffectsTest, FlyingSoulsDrawUnderTheDisplayAndTheThumbs) {
  RecordingGraphics g(1280, 720);
  soul_arrives();
  // The soul has to be still in flight and well away from the icon, since both are drawn with the
  // same image and only their places tell them apart.
  frames(20);  // on its way up to the counter
  ASSERT_EQ(flights().in_flight(), 1);
  world.ui().draw(g);
  const Image* art = flights().sprite.image.get();
  // Gives the index of the first draw call with this image whose centre, the midpoint of two
  // opposite corners, lies within one pixel of the given point. A higher index means drawn later,
  // so on top. With no match it returns the number of calls, which is why the soul's index is
  // checked against that first.
  auto call_at = [&](const Image* image, Vec2 centre) {
    for (std::size_t i = 0; i < g.calls.size(); ++i)
      if (g.calls[i].image == image &&
          distance((g.calls[i].corners[0] + g.calls[i].corners[2]) * 0.5f, centre) < 1)
        return i;
    return g.calls.size();
  };
  const std::size_t soul = call_at(art, flights().place_of(0, g));
  ASSERT_LT(soul, g.calls.size());
  EXPECT_GT(call_at(art, icon_centre(g)), soul) << "the counter's icon";
  for (const char* widget : {"btnPause", "btnJump", "btnShuriken"}) {
    const Rect r = object(widget).get<UiRect>()->screen_rect(g);
    const std::size_t at =
        call_at(object(widget).get<UiImage>()->sprite.image.get(), {r.x + r.w / 2, r.y + r.h / 2});
    EXPECT_LT(at, g.calls.size()) << widget;
    EXPECT_GT(at, soul) << widget;
  }
}

TEST_F(HudEffectsTest, ASoulFliesFromTheHeroToTheIconWhichPopsOnArrival) {
  RecordingGraphics g(1280, 720);
  soul_arrives();
  EXPECT_EQ(souls(), 1) << "the count itself rises at once, as before";
  ASSERT_EQ(flights().in_flight(), 1);
  const Vec2 hero = on_screen(object(objects::kHero).position(), g);
  const Vec2 target = icon_centre(g);
  EXPECT_LT(distance(flights().place_of(0, g), hero), 60) << "starts at the hero";

  // Holds the distance in the latest frame that still had a flight. After the landing there is no
  // flight to ask for its place, so this value is what shows where the path ended.
  float last = distance(flights().place_of(0, g), target);
  int frames_flown = 0;
  while (flights().in_flight() > 0 && frames_flown < 60) {
    EXPECT_EQ(icon().local_scale.x, 1) << "no pop before the soul is there";
    frames(1);
    ++frames_flown;
    if (flights().in_flight() > 0) {
      const float d = distance(flights().place_of(0, g), target);
      EXPECT_LT(d, last) << "closes in every frame, frame " << frames_flown;
      last = d;
    }
  }
  EXPECT_NEAR(frames_flown, SoulFlights::kFlightTime * 60, 1.5f);
  EXPECT_LT(last, 40) << "ends on the icon";
  EXPECT_GT(icon().local_scale.x, 1.2f);
  EXPECT_EQ(object(objects::kTxtSoul).local_scale.x, icon().local_scale.x);
  // Ten frames of 1/60 s are about 0.167 s, just past the pop's 0.15 s.
  frames(10);
  EXPECT_EQ(icon().local_scale.x, 1) << "the pop is over in 0.15 s";
  EXPECT_EQ(object(objects::kTxtSoul).local_scale.x, 1);
}

TEST_F(HudEffectsTest, FlightsAreDrawnOnceAndFreezeWhilePaused) {
  RecordingGraphics g(1280, 720);
  soul_arrives();
  frames(5);
  // No frame is stepped between this reading and the draw, so the recorded call must lie at this
  // very place.
  const Vec2 before = flights().place_of(0, g);
  world.ui().draw(g);
  const Image* art = flights().sprite.image.get();
  int drawn = 0;
  for (const auto& call : g.calls)
    if (call.image == art && distance((call.corners[0] + call.corners[2]) * 0.5f, before) < 1)
      ++drawn;
  EXPECT_EQ(drawn, 1);

  pause();
  frames(60);
  EXPECT_EQ(flights().in_flight(), 1);
  EXPECT_EQ(flights().place_of(0, g), before);
  pause();
  frames(60);
  EXPECT_EQ(flights().in_flight(), 0);
}

TEST_F(HudEffectsTest, ABossWorthOfSoulsFillsThePoolAndEveryOneIsStillCounted) {
  // No frame passes between the messages, so no flight can land and free its place in the pool.
  // Souls beyond the pool get no flight, but the counter still takes them.
  for (int i = 0; i < 139; ++i) soul_arrives();
  EXPECT_EQ(souls(), 139);
  EXPECT_EQ(flights().in_flight(), SoulFlights::kPoolSize);
  frames(60);
  EXPECT_EQ(flights().in_flight(), 0);
  EXPECT_EQ(souls(), 139);
}

TEST_F(HudEffectsTest, ARealPickupStartsAFlight) {
  world.send(world.find(objects::kObjLevel), messages::kTambahKecepatanBg, 0.0f);
  Obj soul = world.create(kit::soul_template(), object(objects::kHero).position());
  soul->set_parent(&object(objects::kObjLevel).child(0));
  // Stops in the frame in which the pickup object is gone, or after 90 frames. Checking right then
  // matters, because the flight it started would itself land within a second.
  int f = 0;
  while (soul.get() && f++ < 90) frames(1);
  EXPECT_EQ(souls(), 1);
  EXPECT_EQ(flights().in_flight(), 1);
}

TEST_F(HudEffectsTest, TheFlashFadesInRealTimeEvenWhilePaused) {
  auto& flash = script<sc_kilat_layar>(sc_kilat_layar::kName);
  UiImage& cover = *object(sc_kilat_layar::kName).get<UiImage>();
  EXPECT_FALSE(cover.enabled()) << "nothing drawn until a strike lands";
  // The second pass lights the flash again after the first has faded out, and stays paused to its
  // end. Eight falling steps and two more frames make the ten, about 0.167 s.
  for (bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "running");
    if (paused) pause();
    flash.nyalakan();
    EXPECT_TRUE(cover.enabled());
    float last = flash.opacity();
    EXPECT_GT(last, 0.5f);
    for (int i = 0; i < 8; ++i) {
      frames(1);
      EXPECT_LT(flash.opacity(), last);
      EXPECT_EQ(cover.color.a, flash.opacity());
      last = flash.opacity();
    }
    frames(2);
    EXPECT_EQ(flash.opacity(), 0) << "gone by the tenth frame of 1/60 s";
    EXPECT_FALSE(cover.enabled());
  }
}

}  // namespace
