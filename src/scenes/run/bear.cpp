#include "scenes/run/bear.h"

#include "assets/art_effects.h"
#include "assets/sounds.h"
#include "enemies/sc_enemy_bear.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_layers.h"
#include "scenes/run/animations.h"
#include "scenes/run/run_templates.h"
#include "scenes/run/template_parts.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

// The splash drawn about a unit up, on the bear's body rather than at its feet.
const AnimationClip& raised_blood() {
  static const AnimationClip clip = [] {
    AnimationClip c = art::blood_splash();
    for (Sprite& frame : c.frames) frame.pivot = {0.5f, -0.2f};
    return c;
  }();
  return clip;
}

}  // namespace

Template bear_template() {
  return {std::string(templates::kBear), [](GameObject& o) {
            trigger_body(o, physics_layers::kEnemy, tags::kEnemy);
            auto& r = o.add<SpriteRenderer>();
            r.sorting_layer = "Enemies";
            o.add<Animator>(bear_controller());
            auto& bear = o.add<sc_enemy_bear>();
            bear.col_trigger = &o.add<BoxCollider>(Vec2{1.5f, 1.7f}, Vec2{0, 0.85f});
            bear.col_trigger->set_trigger(true);
            // The touch box sits on a child of its own: its contacts reach no script, so one
            // blow is one hit however many of the bear's boxes it overlaps.
            GameObject& touch = o.world().create_object("sentuh", &o);
            touch.set_layer(physics_layers::kEnemy);
            touch.set_tag(std::string(tags::kEnemy));  // it stops shurikens as the bear does
            bear.col_sentuh = &touch.add<BoxCollider>(Vec2{1.1f, 1.9f}, Vec2{0, 0.95f});
            bear.col_sentuh->set_trigger(true);
            bear.preBloodFX = bear_blood_template();
            bear.preParticle = soul_template();
            bear.scClipBear = &o.add<AudioPlayer>();
            bear.clip_attack = sfx::bear_attack();
            bear.clip_death = sfx::bear_death();
            bear.soKena = &o.add<AudioPlayer>();
            bear.sfxKena = sfx::enemy_hurt();
          }};
}

Template bear_blood_template() {
  return {"blood", [](GameObject& o) { effect_once(o, raised_blood(), "Effects", 6); }};
}

}  // namespace kit
