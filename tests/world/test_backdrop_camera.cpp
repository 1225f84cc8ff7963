// The run's backdrop and camera: the camera's height band and floor, its place beside the hero,
// the moon, the scrolling and drifting backdrop against the floor in every state of the run, the
// run's music, and billboards.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "hero/sc_hero.h"
#include "platform/audio/audio_player.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "screens/sc_pause_gameplay.h"
#include "state/keys.h"
#include "support/run_fixture.h"
#include "world/BillBoard.h"
#include "world/Sc_bggame.h"
#include "world/sc_bground1.h"
#include "world/sc_camera.h"

namespace {

using namespace kilat;

// ---------------------------------------------------------------- the camera alone

// A target, the moon and the game camera, without the rest of the run.
class WorldCameraRigTest : public kilat::testing::RunFixture {
 protected:
  // Makes the three objects the camera script works with. Only the target is handed to sc_camera;
  // the moon is not, so it has to carry the name objects::kMoon. The moon's x of 40 is far from
  // where the tests expect it, so a moon that is not moved shows up at once. The camera is set as
  // the main one because the billboard test turns it and expects the boards to follow.
  void build(float camera_y) {
    GameObject& target = world.create_object("target");
    target_ = target;
    GameObject& moon = world.create_object(std::string(objects::kMoon));
    moon.local_position = {40, 3, 15};
    moon_ = moon;
    GameObject& cam = world.create_object("game camera");
    cam.local_position = {0, camera_y, -4};
    cam.add<Camera>().set_main(true);
    cam.add<AudioPlayer>();
    cam.add<sc_camera>().target = target;
    cam_ = cam;
  }
  /// Puts the target at (x, y) and runs one frame.
  void follow(float x, float y) {
    target_->set_position({x, y, 0});
    world.step(kilat::testing::kFrame);
  }

  // Handles rather than references: one test destroys the target while the camera still points at
  // it, and the band test builds the rig anew for each case.
  Obj target_, moon_, cam_;
};

// The two lists must have the same length: the test loops over target and reads expected at the
// same index without a check.
struct BandCase {
  const char* name;
  float camera_y;               // where the camera starts
  std::vector<float> target;    // the target's heights, one a frame
  std::vector<float> expected;  // the camera's heights after each frame
};

// The band runs from 0.5 to 2, both ends included. A target height inside it becomes the camera's
// height; outside it the last height stays, but a camera below 0 is lifted to 0. So a camera
// starting at -3 with the target at 4 goes to 0 in the first frame, and to 1 once the target is at
// 1.
TEST_F(WorldCameraRigTest, FollowsTheHeightOnlyInsideTheBandAndNeverGoesBelowZero) {
  const BandCase cases[] = {
      {"inside the band", 0, {1.2f, 1.7f}, {1.2f, 1.7f}},
      {"a jump above the band keeps the last height",
       0,
       {1.2f, 3.5f, 2.6f, 1.9f},
       {1.2f, 1.2f, 1.2f, 1.9f}},
      {"a fall below the band keeps the last height", 0, {1.2f, 0.3f, -4.0f}, {1.2f, 1.2f, 1.2f}},
      {"both ends of the band count", 1, {0.5f, 2.0f, 2.01f, 0.49f}, {0.5f, 2.0f, 2.0f, 2.0f}},
      {"below 0 with the target below 0 at the first frame", -2, {-1.0f}, {0}},
      {"below 0 with the target above the band", -3, {4.0f, 1.0f}, {0, 1.0f}},
      {"kept height of 0 stays", 0, {-1.0f, 0.2f}, {0, 0}},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty world for each case.
    for (GameObject* root : world.root_objects()) world.destroy(Obj(root));
    // Closes the frame between the destroy calls and build, so that the new moon and main camera
    // do not share the world with those of the case before.
    world.finish_frame();
    build(c.camera_y);
    for (std::size_t i = 0; i < c.target.size(); ++i) {
      follow(5, c.target[i]);
      EXPECT_FLOAT_EQ(cam_->position().y, c.expected[i]) << "frame " << i;
    }
  }
}

// The moon ends up 2 units left of the target, which is 5 left of the camera: with the target at
// 7.5 the camera stands at 10.5 and the moon at 5.5. The target's height of 1 lies inside the
// band, so the camera takes it over too.
TEST_F(WorldCameraRigTest, StandsThreeUnitsRightOfTheTargetAndKeepsTheMoonBesideIt) {
  build(0);
  for (float x : {0.0f, 7.5f, -12.25f}) {
    SCOPED_TRACE(x);
    follow(x, 1);
    EXPECT_EQ(cam_->position(), (Vec3{x + 3, 1, -4}));
    EXPECT_EQ(moon_->position(), (Vec3{x - 2, 3, 15}));
  }
  // Moved in the world, the moon keeps its new height and depth but not its x.
  moon_->set_position({0, 6, 9});
  follow(1, 1);
  EXPECT_EQ(moon_->position(), (Vec3{-1, 6, 9}));
}

TEST_F(WorldCameraRigTest, DoesNothingOnceItsTargetIsGone) {
  build(0);
  follow(4, 1.5f);
  world.destroy(target_);
  world.step(kilat::testing::kFrame);
  // Counted after the first frame without a target, so the comparison covers just the frame that
  // follows; a lookup failing frame after frame would add a line there.
  const std::size_t lines = log.lines.size();
  world.step(kilat::testing::kFrame);
  EXPECT_EQ(cam_->position(), (Vec3{7, 1.5f, -4}));
  EXPECT_EQ(moon_->position(), (Vec3{2, 3, 15}));
  EXPECT_EQ(log.lines.size(), lines);  // no failed lookup either
}

// ---------------------------------------------------------------- billboards

TEST_F(WorldCameraRigTest, BillboardFacesTheWayTheMainCameraFacesWhateverItsParent) {
  build(0);
  const float parent_turns[] = {0, 45, -120, 180};
  const float camera_turns[] = {0, 30, -75};
  std::vector<Obj> boards;
  for (float p : parent_turns) {
    GameObject& parent = world.create_object("parent");
    parent.local_rotation = {0, 0, p};
    GameObject& board = world.create_object("board", &parent);
    // A turn of its own to start with, so that a board left untouched by the script cannot match
    // the camera by chance.
    board.local_rotation = {0, 0, 10};
    board.add<BillBoard>();
    boards.emplace_back(board);
  }
  for (float c : camera_turns) {
    SCOPED_TRACE(c);
    cam_->set_rotation({0, 0, c});
    world.step(kilat::testing::kFrame);
    for (const Obj& b : boards) {
      // This is the turn in the world, parent included. Under a parent at 45 with the camera at
      // 30, the board's local turn has to become -15.
      const Vec3 r = b->rotation();
      // The same turn, up to whole turns.
      EXPECT_NEAR(std::remainder(r.z - c, 360.0f), 0, 1e-3)
          << "parent " << b->parent()->rotation().z;
    }
  }
}

// ---------------------------------------------------------------- the run's music

struct MusicCase {
  const char* name;
  int stat_music;  // -1: key missing
  float volume;
};

// Works on the real run scene. The helpers look their objects up at each call, because some tests
// start several runs in one body.
class WorldViewTest : public kilat::testing::RunFixture {
 protected:
  GameObject& camera() { return *world.main_camera(); }
  sc_hero& hero() { return script<sc_hero>(objects::kHero); }
  std::vector<GameObject*> scrolling() {
    std::vector<GameObject*> out;
    for (Sc_bggame* s : world.find_all_scripts<Sc_bggame>()) out.push_back(&s->object());
    return out;
  }
  std::vector<GameObject*> drifting() {
    std::vector<GameObject*> out;
    for (sc_bground1* s : world.find_all_scripts<sc_bground1>()) out.push_back(&s->object());
    return out;
  }
  // The bands scroll by shifting the texture inside the material, so their object's position would
  // show no movement.
  static float offset_x(const GameObject& o) {
    return o.get<SpriteRenderer>()->material().texture_offset.x;
  }
};

TEST_F(WorldViewTest, RunMusicLoopsFromTheStartAtTheVolumeOfTheMusicSetting) {
  const MusicCase cases[] = {{"music on", 1, 1}, {"music off", 0, 0}, {"never set", -1, 0}};
  for (const MusicCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stat_music >= 0) prefs->set_int(keys::kStatMusic, c.stat_music);
    start_run();
    frames(1);
    const AudioPlayer& player = *camera().get<AudioPlayer>();
    EXPECT_TRUE(player.is_playing());
    EXPECT_TRUE(player.loop);
    EXPECT_EQ(player.clip, camera().get<sc_camera>()->musicbg);
    EXPECT_FLOAT_EQ(player.volume, c.volume);
    frames(2000);  // longer than one pass of the loop
    // Shows that the wait of about 33 s outlasts the clip; without that, a player still playing
    // would prove nothing about looping.
    ASSERT_LT(player.clip->duration(), 2000 * kilat::testing::kFrame);
    EXPECT_TRUE(player.is_playing());
    EXPECT_FLOAT_EQ(player.volume, c.volume);
  }
}

// ---------------------------------------------------------------- backdrop against the floor

TEST_F(WorldViewTest, ScrollingBackdropSlidesATenthOfItsTexturePerSecondEachOnItsOwn) {
  start_run();
  const std::vector<GameObject*> bands = scrolling();
  ASSERT_GE(bands.size(), 2u);
  // Sets the two bands apart. If they shared one material, the first band's y would read 0.25 as
  // well and the check for 0 below would fail.
  bands[1]->get<SpriteRenderer>()->material().texture_offset = {0.5f, 0.25f};
  frames(1);
  const float start0 = offset_x(*bands[0]), start1 = offset_x(*bands[1]);
  frames(120);
  // 120 frames are 2 s, and 2 times 0.1 is 0.2.
  EXPECT_NEAR(offset_x(*bands[0]) - start0, 0.2f, 1e-4);
  EXPECT_NEAR(offset_x(*bands[1]) - start1, 0.2f, 1e-4);
  EXPECT_FLOAT_EQ(bands[0]->get<SpriteRenderer>()->material().texture_offset.y, 0);
  EXPECT_FLOAT_EQ(bands[1]->get<SpriteRenderer>()->material().texture_offset.y, 0.25f);
}

TEST_F(WorldViewTest, DriftingPiecesMoveLeftOneUnitPerSecondAlongTheirOwnAxes) {
  start_run();
  const std::vector<GameObject*> pieces = drifting();
  ASSERT_GE(pieces.size(), 2u);
  pieces[1]->local_rotation = {0, 0, 90};  // its own x axis now points up
  frames(1);
  std::vector<Vec3> before;
  for (GameObject* p : pieces) before.push_back(p->position());
  frames(180);
  const Vec3 d0 = pieces[0]->position() - before[0];
  EXPECT_NEAR(d0.x, -3, 1e-3);
  EXPECT_NEAR(d0.y, 0, 1e-5);
  // Left along an x axis that points up is down in the world, so 3 s of drifting show up as -3 in
  // y and nothing in x.
  const Vec3 d1 = pieces[1]->position() - before[1];
  EXPECT_NEAR(d1.x, 0, 1e-3);
  EXPECT_NEAR(d1.y, -3, 1e-3);
  // Far to the left of the view by now, the first pieces are still there and still drifting.
  for (std::size_t i = 2; i < pieces.size(); ++i)
    EXPECT_NEAR(pieces[i]->position().x - before[i].x, -3, 1e-3) << i;
}

// One way to disturb a running game, and what may still move afterwards. Floor and backdrop have
// separate flags because a stagger stops just the floor.
struct StateCase {
  const char* name;
  std::function<void(World&)> enter;
  bool floor_moves;
  bool backdrop_moves;
};

// A free function because the enter callbacks get only the World and cannot reach the fixture's
// hero(). The run must have been started, as the lookup is not checked.
sc_hero& hero_of(World& w) {
  return *w.find(objects::kHero)->get<sc_hero>();
}

TEST_F(WorldViewTest, BackdropKeepsMovingInAStaggerButStopsWithTheFloorOtherwise) {
  const StateCase cases[] = {
      {"running", [](World&) {}, true, true},
      {"hit stagger", [](World& w) { hero_of(w).stat_stop_level = true; }, false, true},
      {"dead", [](World& w) { hero_of(w).hero_mati_proses(); }, false, false},
      {"jutsu in progress", [](World& w) { hero_of(w).statLightningJutsu = true; }, false, false},
      {"paused",
       [](World& w) {
         w.find(objects::kCanvasPause)->get<sc_pause_gameplay>()->panggil_pause_proses();
       },
       false, false},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    start_run();
    frames(2);
    c.enter(world);
    // The oldest chunk is long enough to outlast the measurement: at 3 units per second it moves 3
    // of its 25 units in 60 frames.
    GameObject& chunk = object(objects::kObjLevel).child(0);
    GameObject& band = *scrolling()[0];
    GameObject& piece = *drifting()[0];
    // Read after enter, so that anything the change of state itself moves is not counted.
    const float chunk_x = chunk.position().x, band_u = offset_x(band), piece_x = piece.position().x;
    frames(60);
    // Exact comparison on purpose: a stopped floor must not creep even by a rounding error.
    EXPECT_EQ(chunk.position().x != chunk_x, c.floor_moves);
    EXPECT_EQ(offset_x(band) != band_u, c.backdrop_moves);
    EXPECT_EQ(piece.position().x != piece_x, c.backdrop_moves);
    if (c.backdrop_moves) {
      EXPECT_NEAR(offset_x(band) - band_u, 0.1f, 1e-4);
      EXPECT_NEAR(piece.position().x - piece_x, -1, 1e-3);
    }
    // The pause leaves the time scale at 0; putting it back keeps one case from freezing whatever
    // runs next.
    world.time().time_scale = 1;
  }
}

TEST_F(WorldViewTest, CameraOfTheRunStaysAtZeroWhileTheHeroRunsBelowTheBand) {
  start_run();
  // One second, for the hero to come down onto the floor before its height is checked.
  frames(60);
  GameObject& hero_object = object(objects::kHero);
  ASSERT_LT(hero_object.position().y, 0.5f);  // the floor's surface lies below the band
  EXPECT_FLOAT_EQ(camera().position().x, hero_object.position().x + 3);
  EXPECT_FLOAT_EQ(camera().position().y, 0);
  EXPECT_FLOAT_EQ(camera().position().z, -4);
  EXPECT_FLOAT_EQ(object(objects::kMoon).position().x, hero_object.position().x - 2);
}

}  // namespace
