#pragma once
// Pieces that the run's templates share.
#include <string_view>

#include "platform/animation/animation_clip.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace kit {

/// A sprite renderer on `layer` at `order`, played by a controller looping `clip`.
kilat::SpriteRenderer& animated(kilat::GameObject& o, const kilat::AnimationClip& clip,
                                const char* layer, int order);

/// Things that move by their transform and meet the hero or its attacks as triggers: a
/// kinematic body on `layer`, tagged `tag` unless it is empty.
void trigger_body(kilat::GameObject& o, int layer, std::string_view tag);

/// An effect that plays `clip` once on `layer` at `order` and then shows nothing; it goes with
/// the object it is made a child of.
kilat::SpriteRenderer& effect_once(kilat::GameObject& o, const kilat::AnimationClip& clip,
                                   const char* layer, int order);

}  // namespace kit
