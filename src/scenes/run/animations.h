#pragma once
// The animation state machines of the run: one controller per kind of animated object, shared
// by all its copies.
#include <memory>
#include <string_view>

#include "platform/animation/animator_controller.h"

namespace kit {

using ControllerPtr = std::shared_ptr<const kilat::AnimatorController>;

/// The hero: running, rising, falling, double jump, air kick, hit, dying "mati", lying dead,
/// and the jutsu poses, driven by the hero's parameters; "stat_lightning_jutsu" mirrors the hero's
/// `statLightningJutsu`.
ControllerPtr hero_controller();
/// The throw flick on "slash": the state "slash" while "stat_tembak" holds.
ControllerPtr slash_controller();
/// The bear: walking, "serang" attacking, "kena" hit.
ControllerPtr bear_controller();
/// One looping clip and nothing else.
ControllerPtr looping_controller(const kilat::AnimationClip& clip);
/// One clip played once in the state `state`, then nothing shown.
ControllerPtr once_controller(const kilat::AnimationClip& clip, std::string_view state = "main");

}  // namespace kit
