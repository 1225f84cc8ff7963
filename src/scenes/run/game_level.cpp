/*
 * Assembles the run's scene. The hero comes before the camera, whose script needs it as a target,
 * and the camera before the backdrop, which is built on it. The ground and enemies are handed to
 * the streamer as templates, so no chunk or enemy is placed here.
 */
#include "scenes/run/game_level.h"

#include "assets/art_world.h"
#include "assets/sounds.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/save_notice.h"
#include "scenes/kit/scene_kit.h"
#include "scenes/run/bat.h"
#include "scenes/run/bear.h"
#include "scenes/run/chunks.h"
#include "scenes/run/hero_setup.h"
#include "scenes/run/run_hud.h"
#include "scenes/run/run_layers.h"
#include "state/names.h"
#include "world/Sc_bggame.h"
#include "world/sc_bground1.h"
#include "world/sc_camera.h"
#include "world/sc_obj_level.h"

using namespace kilat;

namespace kit {
namespace {

std::string n(std::string_view v) {
  return std::string(v);
}

// Clouds and lanterns that drift by at 1 unit a second; spread far to the right, they keep
// coming for minutes.
void build_drifting_pieces(World& world) {
  // Each draw shifts the ones after it, so adding, removing or reordering one changes the rest of
  // the sky.
  Random placement(20261223);  // the same sky every run, apart from the game's draws
  for (int i = 0; i < 60; ++i) {
    const int kind = placement.range_int(0, 5);
    const Sprite sprite = kind < 3   ? art::cloud_small()
                          : kind < 5 ? art::cloud_large()
                                     : art::sky_lantern();
    // Braces fix the order of the draws, x before y, which a call in parentheses would not. Pieces
    // start 9 apart, give or take 3 each, so neighbours stay 3 to 15 apart; the last, at about
    // 525, needs almost nine minutes to reach x 0.
    const Vec3 at{-6 + static_cast<float>(i) * 9 + placement.range_float(-3, 3),
                  placement.range_float(0.5f, 4.2f), 5};
    SpriteRenderer& r =
        sprite_object(world, "drift", nullptr, sprite, kind < 5 ? "Far" : "Middle", 2, at);
    if (kind < 5) r.color = {1, 1, 1, placement.range_float(0.55f, 0.9f)};
    r.object().add<sc_bground1>();
  }
}

}  // namespace

void build_game_level(World& world) {
  set_run_layers(world);
  GameObject& hero = build_hero(world, {0, kSurface + 0.5f, 0});

  GameObject& cam = world.create_object(n(objects::kMainCamera));
  // Three units right of the hero's start, which leaves more of the view ahead of it.
  cam.local_position = {3, 0, -4};
  auto& camera = cam.add<Camera>();
  camera.half_height = kit::kHalfHeight;
  camera.background = {0.03f, 0.04f, 0.12f, 1};
  camera.set_main(true);
  cam.add<AudioPlayer>();
  auto& follow = cam.add<sc_camera>();
  follow.target = hero;
  follow.musicbg = music::run_loop();

  // The temporary string lives until this statement ends, so the pointer is good only during the
  // call.
  Backdrop backdrop = build_backdrop(world, cam, n(objects::kMoon).c_str(), {1, 3, 15});
  backdrop.mountains->add<Sc_bggame>();
  backdrop.forest->add<Sc_bggame>();
  build_drifting_pieces(world);

  GameObject& level = world.create_object(n(objects::kObjLevel));
  auto& streamer = level.add<sc_obj_level>();
  streamer.levelGame = chunk_templates();
  streamer.preEnemy = {bear_template(), bat_template()};

  // Left empty here: the first boss adds the player for its last blast to it.
  world.create_object(n(objects::kBossCont));

  // Below every hole: touching it is the fall.
  GameObject& limit = world.create_object(n(objects::kBatasJatuh));
  // The box is 1 high, so its top edge lies one unit below the bottom of the ground. It has no
  // parent, so it does not scroll with the chunks.
  limit.local_position = {0, kGroundBottom - 1.5f, 0};
  limit.add<BoxCollider>(Vec2{80, 1});

  build_run_hud(world);
  save_notice(world);
}

}  // namespace kit
