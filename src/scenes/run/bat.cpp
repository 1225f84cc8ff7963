#include "scenes/run/bat.h"

#include "assets/art_bat.h"
#include "assets/art_effects.h"
#include "assets/sounds.h"
#include "enemies/sc_enemy_bat.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_layers.h"
#include "scenes/run/run_templates.h"
#include "scenes/run/template_parts.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

// Bats are placed on the ground spots and hover a unit above them: their flight and their puff
// are drawn there.
const AnimationClip& hovering_bat() {
  static const AnimationClip clip = [] {
    AnimationClip c = art::bat_fly();
    for (Sprite& frame : c.frames) frame.pivot = {0.5f, -0.5f};
    return c;
  }();
  return clip;
}

const AnimationClip& hovering_poof() {
  static const AnimationClip clip = [] {
    AnimationClip c = art::poof();
    for (Sprite& frame : c.frames) frame.pivot = {0.5f, -1.0f / 6};
    return c;
  }();
  return clip;
}

}  // namespace

Template bat_template() {
  return {std::string(templates::kBat), [](GameObject& o) {
            trigger_body(o, physics_layers::kEnemy, tags::kEnemy);
            o.local_scale = {3, 3, 1};  // the art is drawn for a bat scaled by 3
            animated(o, hovering_bat(), "Enemies", 1);
            auto& bat = o.add<sc_enemy_bat>();
            bat.col_trigger = &o.add<CircleCollider>(0.13f, Vec2{0, 1.0f / 3});
            bat.col_trigger->set_trigger(true);
            bat.preParticle = soul_template();
            bat.prePoff = bat_poff_template();
            bat.soClipFly = &o.add<AudioPlayer>();
            bat.clip_fly = sfx::bat_fly();
            bat.clip_death = sfx::bat_death();
          }};
}

Template bat_poff_template() {
  return {"poff", [](GameObject& o) { effect_once(o, hovering_poof(), "Effects", 6); }};
}

}  // namespace kit
