/*
 * Adds the component sets that the templates have in common. The two sprite helpers differ only in
 * the controller, looping or playing once, and return the renderer so that the caller can adjust
 * it further.
 */
#include "scenes/run/template_parts.h"

#include <string>

#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "scenes/run/animations.h"

using namespace kilat;

namespace kit {

SpriteRenderer& animated(GameObject& o, const AnimationClip& clip, const char* layer, int order) {
  auto& r = o.add<SpriteRenderer>();
  r.sorting_layer = layer;
  r.sorting_order = order;
  o.add<Animator>(looping_controller(clip));
  return r;
}

void trigger_body(GameObject& o, int layer, std::string_view tag) {
  o.set_layer(layer);
  // With an empty tag the object keeps the one it has, as the soul pickup does.
  if (!tag.empty()) o.set_tag(std::string(tag));
  o.add<RigidBody>(RigidBody::BodyType::Kinematic);
}

SpriteRenderer& effect_once(GameObject& o, const AnimationClip& clip, const char* layer,
                            int order) {
  auto& r = o.add<SpriteRenderer>();
  r.sorting_layer = layer;
  r.sorting_order = order;
  o.add<Animator>(once_controller(clip));
  return r;
}

}  // namespace kit
