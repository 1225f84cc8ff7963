#include "scenes/run/run_templates.h"

#include "assets/art_effects.h"
#include "assets/art_enemies.h"
#include "assets/sounds.h"
#include "platform/animator.h"
#include "platform/audio_player.h"
#include "platform/box_collider.h"
#include "platform/circle_collider.h"
#include "platform/physics_layers.h"
#include "platform/rigid_body.h"
#include "platform/sprite_renderer.h"
#include "scenes/run/animations.h"
#include "state/names.h"
#include "world/sc_particle_item.h"

using namespace kilat;

namespace kit {
namespace {

SpriteRenderer& animated(GameObject& o, const AnimationClip& clip, const char* layer, int order) {
  auto& r = o.add<SpriteRenderer>();
  r.sorting_layer = layer;
  r.sorting_order = order;
  o.add<Animator>(looping_controller(clip));
  return r;
}

// Things that move by their transform and meet the hero or its attacks as triggers.
void trigger_body(GameObject& o, int layer, std::string_view tag) {
  o.set_layer(layer);
  if (!tag.empty()) o.set_tag(std::string(tag));
  o.add<RigidBody>(RigidBody::BodyType::Kinematic);
}

// The bat's flight drawn one unit higher than its object's position.
const AnimationClip& hovering_bat() {
  static const AnimationClip clip = [] {
    AnimationClip c = art::bat_fly();
    for (Sprite& frame : c.frames) frame.pivot = {0.5f, -0.5f};
    return c;
  }();
  return clip;
}

}  // namespace

Template bear_template() {
  return {"bear", [](GameObject& o) {
            trigger_body(o, physics_layers::kEnemy, tags::kEnemy);
            auto& r = o.add<SpriteRenderer>();
            r.sorting_layer = "Enemies";
            o.add<Animator>(bear_controller());
            // Two colliders, as the bear's script expects: both go when it dies.
            o.add<BoxCollider>(Vec2{1.5f, 1.7f}, Vec2{0, 0.85f}).set_trigger(true);
            o.add<BoxCollider>(Vec2{1.1f, 1.9f}, Vec2{0, 0.95f}).set_trigger(true);
            o.add<AudioPlayer>();
          }};
}

Template bat_template() {
  return {"bat", [](GameObject& o) {
            trigger_body(o, physics_layers::kEnemy, tags::kEnemy);
            o.local_scale = {3, 3, 1};  // the art is drawn for a bat scaled by 3
            // Bats are placed on the ground spots; they hover a unit above them.
            animated(o, hovering_bat(), "Enemies", 1);
            o.add<CircleCollider>(0.13f, Vec2{0, 1.0f / 3}).set_trigger(true);
            o.add<AudioPlayer>();
          }};
}

Template boss_template() {
  return {"boss", [](GameObject& o) {
            trigger_body(o, physics_layers::kEnemy, tags::kEnemy);
            animated(o, art::boss_body(), "Enemies", 5);
            GameObject& head = o.world().create_object("head", &o);
            const Vec2 at = art::boss_head_offset();
            head.local_position = {at.x, at.y, 0};
            auto& face = head.add<SpriteRenderer>();
            face.sprite = art::boss_head();
            face.sorting_layer = "Enemies";
            face.sorting_order = 6;
            o.add<BoxCollider>(Vec2{3.0f, 2.4f}).set_trigger(true);
            for (int i = 0; i < 4; ++i) o.add<AudioPlayer>();
          }};
}

Template electric_ball_template() {
  return {"electric_ball", [](GameObject& o) {
            trigger_body(o, physics_layers::kEnemy, {});
            animated(o, art::electric_ball(), "Effects", 2);
            o.add<CircleCollider>(0.4f).set_trigger(true);
            o.add<AudioPlayer>();
          }};
}

Template soul_template() {
  return {"soul", [](GameObject& o) {
            trigger_body(o, physics_layers::kPickup, {});
            animated(o, art::soul_wisp(), "Effects", 3);
            o.add<CircleCollider>(0.35f).set_trigger(true);
            auto& player = o.add<AudioPlayer>();
            auto& pickup = o.add<sc_particle_item>();
            pickup.soGetSouls = &player;
            pickup.getSoulClip = sfx::soul_pickup();
          }};
}

Template jumpkick_effect_template() {
  return {"jumpkick", [](GameObject& o) {
            trigger_body(o, physics_layers::kAttack, tags::kMixJumpkick);
            animated(o, art::air_kick_burst(), "Effects", 4);
            o.add<CircleCollider>(0.8f).set_trigger(true);
          }};
}

Template bubble_template() {
  return {"bubble", [](GameObject& o) {
            auto& r = o.add<SpriteRenderer>();
            r.sprite = art::bubble_shield();
            r.sprite.pivot = {0.5f, 0.3f};
            r.sorting_layer = "Effects";
            r.color = {1, 1, 1, 0.85f};
          }};
}

}  // namespace kit
