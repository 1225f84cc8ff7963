/*
 * Assembles a small playable scene in code: camera and backdrop, a stretch of sloped ground, three
 * creatures and a canvas with a title and a help line. Each creature gets its sprite and animator
 * from one shared helper and its script last; the two walkers also get a body and colliders. The
 * ground mask computed at the top goes to both walking scripts, so they look for ground on the
 * same layer.
 */
#include "scenes/test/test_controllers.h"

#include <memory>

#include "assets/art_test.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_text.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/scene_kit.h"
#include "scenes/run/animations.h"
#include "scenes/run/ground.h"
#include "scenes/test/sc_kelelawar.h"
#include "scenes/test/sc_rockman.h"
#include "scenes/test/sc_slope.h"
#include "state/names.h"

using namespace kilat;
using C = kilat::AnimatorCondition;

namespace kit {
namespace {

// The local static is filled on the first call only, so building the scene again reuses the same
// controller.
ControllerPtr rockman_controller() {
  static const ControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    const std::string ground(anim::kStatSentuhTanah), fall(anim::kGravitasi);
    c->add_bool(ground).add_float(fall, 0);
    c->add_state("diri", art::rockman_idle())
        .add_state("naik", art::rockman_jump())
        .add_state("turun", art::rockman_fall());
    // On the ground this state wins whatever the fall value is. In the air the sign decides: 3
    // selects "naik", -2 selects "turun", and exactly 0 matches no transition, so the current
    // state stays.
    c->add_transition_from_any("diri", {C::is_true(ground)});
    c->add_transition_from_any("naik", {C::is_false(ground), C::greater(fall, 0)});
    c->add_transition_from_any("turun", {C::is_false(ground), C::less(fall, 0)});
    return c;
  }();
  return controller;
}

// The first frame goes in as the sprite, so there is a picture before the animator has run; the
// clip must therefore hold at least one frame.
SpriteRenderer& animated(GameObject& o, const AnimationClip& clip, ControllerPtr controller,
                         const char* layer) {
  auto& r = o.add<SpriteRenderer>();
  r.sorting_layer = layer;
  r.sprite = clip.frames.front();
  o.add<Animator>(std::move(controller));
  return r;
}

}  // namespace

void build_test_controllers(World& world) {
  const std::uint32_t ground_mask = layer_mask({physics_layers::kGround});

  GameObject& cam = world.create_object(std::string(objects::kMainCamera));
  cam.local_position = {0, 0, -4};
  auto& camera = cam.add<Camera>();
  camera.half_height = kit::kHalfHeight;
  camera.background = {0.03f, 0.04f, 0.12f, 1};
  camera.set_main(true);
  build_backdrop(world, cam, "moon", {-4, 3, 15});

  // Flat, a rise, a shelf, a fall, flat again.
  build_ground(world, nullptr, {{{-16, -2}, {-6, -2}, {-2, 0}, {2, 0}, {6, -2}, {16, -2}}});

  GameObject& rockman = world.create_object(std::string(objects::kRockman));
  rockman.local_position = {-6.5f, -1.5f, 0};
  animated(rockman, art::rockman_idle(), rockman_controller(), "Hero");
  rockman.add<RigidBody>().set_freeze_rotation(true);
  // Radius and offset are both 0.3, which puts the circle's lowest point at the object's own
  // origin. The walker's 0.35 pair does the same.
  rockman.add<CircleCollider>(0.3f, Vec2{0, 0.3f});
  rockman.add<BoxCollider>(Vec2{0.6f, 0.6f}, Vec2{0, 0.8f});
  // A child of rockman, so it moves along with it, 0.05 above the origin.
  GameObject& feet = world.create_object("kaki", &rockman);
  feet.local_position = {0, 0.05f, 0};
  auto& controls = rockman.add<sc_rockman>();
  controls.objKaki = feet;
  controls.layerTanah = ground_mask;

  GameObject& bat = world.create_object("kelelawar");
  bat.local_position = {7, 2.5f, 0};
  animated(bat, art::test_bat_fly(), looping_controller(art::test_bat_fly()), "Enemies");
  bat.add<sc_kelelawar>();

  // Starts on the flat, left of the rise. That rise climbs from -2 to 0 between x = -6 and x = -2,
  // a gradient of 0.5, and the fall beyond the shelf mirrors it.
  GameObject& walker = world.create_object("slope_walker");
  walker.local_position = {-8, -1.5f, 0};
  animated(walker, art::slope_blob(), looping_controller(art::slope_blob()), "Hero");
  walker.add<RigidBody>().set_freeze_rotation(true);
  walker.add<CircleCollider>(0.35f, Vec2{0, 0.35f});
  walker.add<sc_slope>().whatIsGround = ground_mask;

  GameObject& canvas = kit::canvas(world, "Canvas", 0, true);
  text(world, "title", &canvas, {{0.5f, 1}, {0, -40}, {900, 56}}, "TEST CONTROLLERS", 40);
  UiText& help = text(world, "help", &canvas, {{0.5f, 1}, {0, -92}, {1100, 40}},
                      "Left / Right or A / D: walk    Space: jump (again and again)", 26);
  help.color = {0.8f, 0.85f, 1, 1};
}

}  // namespace kit
