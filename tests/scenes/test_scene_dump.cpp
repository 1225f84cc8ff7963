// The scene dump: stored preferences, scripts' dumped fields, bodies, renderers, audio and
// widgets, written as well-formed JSON that tests and replays read.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "platform/app/scene_dump.h"
#include "platform/audio/audio_player.h"
#include "platform/core/script.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "support/json_check.h"
#include "support/log_capture.h"
#include "support/run_fixture.h"
#include "support/temp_folder.h"

namespace kilat {
namespace {

// Builds small worlds by hand, dumps them with dump_scene_json and looks for exact fragments of
// the JSON text. Probe supplies one script field of each dumped type and Silent supplies none,
// while SceneDumpTest owns the store, the world and one object to hang components on. RunDumpTest
// does the same on the real run scene, where the game's own scripts fill the dump.
class Probe : public Script {
 public:
  // The order of this list is the order the dump is expected to write, so moving an entry breaks
  // the fragments below.
  KILAT_FIELDS(KILAT_FIELD(Probe, life), KILAT_FIELD(Probe, dead), KILAT_FIELD(Probe, count),
               KILAT_FIELD(Probe, mask), KILAT_FIELD(Probe, reason))
  float life = 0.25f;
  bool dead = true;
  int count = -3;
  // Above 2147483647, the largest signed 32-bit value, so a dump that went through int would show
  // a negative number.
  std::uint32_t mask = 4000000000u;
  // The quotes and the newline must come out escaped, or the JSON would be malformed.
  std::string reason = "say \"hi\"\n";
};

class Silent : public Script {};

class SceneDumpTest : public ::testing::Test {
 protected:
  SceneDumpTest()
      : prefs((std::filesystem::path(folder.path()) / "prefs.dat").string()),
        thing(world.create_object("thing")) {
    world.set_prefs(&prefs);
  }
  // Checks that the whole text is well-formed, so each test calling this also covers JSON
  // validity. A failure is recorded but the text is still returned.
  std::string dump() {
    std::string json = dump_scene_json(world, 1280, 720);
    EXPECT_TRUE(testing::JsonCheck::valid(json)) << json;
    return json;
  }
  // A plain substring search, so spacing and order count. A fragment that includes the closing
  // brace also proves that no further entry follows.
  void expect_has(const std::string& json, const std::string& part) {
    EXPECT_NE(json.find(part), std::string::npos) << "missing " << part << " in\n" << json;
  }
  // Members are built in this order and destroyed in reverse: the folder must exist before the
  // store path is formed, and the world, which is handed a pointer to the store, goes before it.
  testing::TempFolder folder{"kilat-dump-"};
  testing::LogCapture log;
  PrefsStore prefs;
  World world;
  GameObject& thing;
};

TEST_F(SceneDumpTest, EveryStoredKeyWithItsValue) {
  prefs.set_int("souls", 12);
  prefs.set_int("stat_SFX", 0);
  expect_has(dump(), R"("prefs": {"souls": 12, "stat_SFX": 0})");
}

TEST_F(SceneDumpTest, ScriptsWithTheirFieldsByTypeInDeclaredOrder) {
  thing.add<Probe>();
  thing.add<Silent>();
  thing.add<Probe>().count = 9;  // a second one of a class is told apart
  expect_has(
      dump(),
      R"("scripts": {"Probe": {"life": 0.25, "dead": true, "count": -3, "mask": 4000000000, )"
      R"("reason": "say \"hi\"\n"}, "Silent": {}, "Probe#2": {"life": 0.25, "dead": true, )"
      R"("count": 9, )");
}

TEST_F(SceneDumpTest, AScriptMarkedForRemovalIsNoLongerShown) {
  // No frame runs between this call and the dump, so the mark alone must hide the script.
  world.destroy(thing.add<Probe>());
  thing.add<Silent>();
  expect_has(dump(), R"("scripts": {"Silent": {}})");
}

TEST_F(SceneDumpTest, NonFiniteNumbersAreWrittenAsNull) {
  // JSON has no literal for NaN.
  thing.add<Probe>().life = std::numeric_limits<float>::quiet_NaN();
  expect_has(dump(), R"("life": null)");
}

TEST_F(SceneDumpTest, RotationVelocitySpriteRenderersAndAudio) {
  thing.set_rotation({0, 0, 30});
  auto& body = thing.add<RigidBody>();
  body.set_velocity({1.5f, -2});
  auto& sprite = thing.add<SpriteRenderer>();
  sprite.color = {1, 0.5f, 0, 0.25f};
  sprite.set_enabled(false);
  thing.add<ParticleRenderer>().set_enabled(false);
  auto& music = thing.add<AudioPlayer>();
  music.clip = make_clip("tune", std::vector<float>(100, 0.0f));
  music.volume = 0.5f;
  music.loop = true;
  // A second player left at its defaults shows that audio is a list and that a missing clip is
  // written as null.
  thing.add<AudioPlayer>();
  const std::string json = dump();
  expect_has(json, R"("rotation": [0, 0, 30])");
  expect_has(json, R"("body": {"velocity": [1.5, -2]})");
  expect_has(json, R"("sprite": {"color": [1, 0.5, 0, 0.25], "enabled": false})");
  expect_has(json, R"("particles": {"enabled": false})");
  expect_has(json, R"("audio": [{"clip": "tune", "volume": 0.5, "loop": true, "playing": false}, )"
                   R"({"clip": null, "volume": 1, "loop": false, "playing": false}])");
}

TEST_F(SceneDumpTest, WidgetsGiveTheirRectangleOnTheOutputAndButtonsTheirState) {
  GameObject& canvas = world.create_object("Canvas");
  canvas.add<Canvas>();
  GameObject& button = world.create_object("btnPause", &canvas);
  button.add<UiImage>();
  button.add<UiButton>().interactable = false;
  UiRect& rect = *button.get<UiRect>();
  rect.anchor_at({1, 1});  // top right, 100 × 50 reference pixels
  rect.size = {100, 50};
  const std::string at_720 = dump();
  // The left edge is 1280 - 100 = 1180, and y is 0 because the output is measured from the top.
  expect_has(at_720, R"("rect": [1180, 0, 100, 50], "button": {"interactable": false})");
  // At twice the height every reference pixel is two output pixels.
  expect_has(dump_scene_json(world, 2560, 1440), R"("rect": [2360, 0, 200, 100])");
}

class RunDumpTest : public testing::RunFixture {};

TEST_F(RunDumpTest, TheRunsSharedFieldsAreDumped) {
  start_run();
  frames(90);
  const std::string json = dump_scene_json(world, 1280, 720);
  EXPECT_TRUE(testing::JsonCheck::valid(json));
  // Fragments for the distance and the level speed stop before the value, which depends on how the
  // run went.
  for (const char* part :
       {R"("sc_hero": {"darah_hero": 1, "statHeroMati": false, "alasanMati": "")",
        R"("sc_teks_distance": {"jarak": )", R"("sc_teks_soul": {"jml_soul": 0})",
        R"("sc_pause_gameplay": {"statPauseGame": false})",
        R"("sc_canvas_game": {"statBubbleActive": false})", R"("sc_level": {"speed_bg": )"})
    EXPECT_NE(json.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace kilat
