#include "scenes/run/attack_templates.h"

#include "assets/art_effects.h"
#include "hero/sc_blast_sword.h"
#include "hero/sc_shuriken.h"
#include "hero/sc_slash_sword.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "scenes/run/animations.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

// Attacks move by their transform and meet enemies and ground as triggers.
void attack_body(GameObject& o, std::string_view tag) {
  o.set_layer(physics_layers::kAttack);
  o.set_tag(std::string(tag));
  o.add<RigidBody>(RigidBody::BodyType::Kinematic);
}

// A clip drawn with another pivot: the attacks sit on the hero's feet line, the art at its chest.
AnimationClip pivoted(const AnimationClip& clip, Vec2 pivot) {
  AnimationClip c = clip;
  for (Sprite& frame : c.frames) frame.pivot = pivot;
  return c;
}

const AnimationClip& slash_arc() {
  // Mirrored and flipped back by the negative scale; the arc starts at the object and reaches
  // forward, centred 0.9 up. The pivot sits on the back of the arc, so that the sword's level
  // stretches the cut forward from the hero instead of pushing it away.
  static const AnimationClip clip = pivoted(art::sword_slash_mirrored(), {0.66f, 0.05f});
  return clip;
}

const AnimationClip& flying_blade() {
  static const AnimationClip clip = pivoted(art::blasting_sword(), {0.5f, -0.1f});
  return clip;
}

SpriteRenderer& effect_sprite(GameObject& o, int order) {
  auto& r = o.add<SpriteRenderer>();
  r.sorting_layer = "Effects";
  r.sorting_order = order;
  return r;
}

}  // namespace

Template shuriken_template() {
  return {"shuriken", [](GameObject& root) {
            root.set_tag(std::string(tags::kMixShuriken));
            GameObject& star = root.world().create_object("star", &root);
            star.local_position = {0, 0.9f, 0};  // thrown from the chest
            attack_body(star, tags::kMixShuriken);
            effect_sprite(star, 5);
            star.add<Animator>(looping_controller(art::shuriken_spin()));
            star.add<CircleCollider>(0.3f).set_trigger(true);
            auto& trail = star.add<TrailRenderer>(48);
            trail.time = 0.25f;
            trail.width_start = 0.35f;
            trail.color_start = {0.75f, 0.9f, 1, 0.8f};
            trail.color_end = {0.4f, 0.6f, 1, 0};
            trail.blend = Blend::Additive;
            // Hidden until the star's script shows it by level: hiding a renderer that a camera
            // had seen would count as leaving the view and take the shuriken away at once.
            trail.set_enabled(false);
            star.add<sc_shuriken>().trail = &trail;
          }};
}

Template slash_sword_template() {
  return {"slash_sword", [](GameObject& o) {
            attack_body(o, tags::kMixSword);
            // Each sword level adds −0.5 to this: from −1 (its drawn size) at level 1 on.
            o.local_scale = {-0.5f, 1, 1};
            auto& r = effect_sprite(o, 6);
            r.sprite = slash_arc().frames.front();
            o.add<Animator>(once_controller(slash_arc(), anim::kStateSlashSword));
            o.add<BoxCollider>(Vec2{1.8f, 2.0f}, Vec2{-0.9f, 0.9f}).set_trigger(true);
            o.add<sc_slash_sword>();
          }};
}

Template blast_sword_template() {
  return {"blast_sword", [](GameObject& o) {
            // The sword's own tag: the blade hurts as the sword does, and the electric ball, which
            // stops shurikens, lets it through.
            attack_body(o, tags::kMixSword);
            effect_sprite(o, 7);
            o.add<Animator>(looping_controller(flying_blade()));
            o.add<BoxCollider>(Vec2{1.6f, 1.4f}, Vec2{0, 0.9f}).set_trigger(true);
            o.add<sc_blast_sword>();
          }};
}

Template thunder_template() {
  return {"thunder", [](GameObject& o) {
            attack_body(o, tags::kJutsuLightning);
            // Strikes land at a fixed height above the run's ground; the bolt reaches down to it.
            GameObject& bolt = o.world().create_object("bolt", &o);
            bolt.local_position = {0, -3.3f, 0};
            effect_sprite(bolt, 8);
            bolt.add<Animator>(looping_controller(art::thunder_strike()));
            o.add<BoxCollider>(Vec2{1.2f, 6}, Vec2{0, -0.3f}).set_trigger(true);
          }};
}

}  // namespace kit
