/*
 * Describes three objects as a name and a function that fits out a new object. The soul and the
 * air kick share a pattern: a kinematic body on a layer, a looping animation and a circular
 * trigger. The bubble is only a translucent sprite, with no body or collider.
 */
#include "scenes/run/run_templates.h"

#include "assets/art_effects.h"
#include "assets/sounds.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/run/template_parts.h"
#include "state/names.h"
#include "world/sc_particle_item.h"

using namespace kilat;

namespace kit {

Template soul_template() {
  return {"soul", [](GameObject& o) {
            trigger_body(o, physics_layers::kPickup, {});
            animated(o, art::soul_wisp(), "Effects", 3);
            o.add<CircleCollider>(0.35f).set_trigger(true);
            auto& player = o.add<AudioPlayer>();
            auto& pickup = o.add<sc_particle_item>();
            // The script plays through the player on its own object, so the two belong to the same
            // soul.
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
            // The pivot lies below the middle, so most of the bubble rises above its object's
            // position.
            r.sprite.pivot = {0.5f, 0.3f};
            r.sorting_layer = "Effects";
            r.color = {1, 1, 1, 0.85f};
          }};
}

}  // namespace kit
