/*
 * Describes as state machines how the run's objects switch between animation clips. Game code sets
 * named parameters, and transitions test them to choose the next state. The hero, the slash and
 * the bear each have one fixed controller, while the last two functions wrap a given clip in a
 * small one. Each controller is built on first use, kept in a static and handed out as a shared
 * pointer to const, so all copies of an object use the same one.
 */
#include "scenes/run/animations.h"

#include <map>

#include "assets/art_bear.h"
#include "assets/art_effects.h"
#include "assets/art_hero.h"
#include "state/names.h"

using namespace kilat;
using C = kilat::AnimatorCondition;

namespace kit {
namespace {

std::string s(std::string_view v) {
  return std::string(v);
}

// A clip that shows nothing: the state after a one-shot effect.
AnimationClip nothing() {
  return AnimationClip{{Sprite{}}, 1, true};
}

}  // namespace

ControllerPtr hero_controller() {
  // The lambda runs once, on the first call, and later calls return the same pointer.
  static const ControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->add_bool(s(anim::kStatSentuhTanah))
        .add_bool(s(anim::kStatLompatDouble))
        .add_bool(s(anim::kStatLompatJurus))
        .add_float(s(anim::kHeroVelocity), 0)
        .add_bool(s(anim::kStatKena))
        .add_bool(s(anim::kStatMati))
        .add_bool(s(anim::kStatDead))
        .add_bool(s(anim::kStatLari), true)
        .add_bool(s(anim::kStatPoseJutsu))
        .add_bool(s(anim::kStatJutsu))
        .add_bool(s(anim::kStatLightningJutsu));
    // Transitions refer to states by these strings, so a renamed state must be changed in every
    // transition that uses it.
    c->add_state("lari", art::hero_run())
        .add_state("naik", art::hero_rise())
        .add_state("turun", art::hero_fall())
        .add_state("lompat_double", art::hero_double_jump())
        .add_state("tendang", art::hero_air_kick())
        .add_state("kena", art::hero_hit())
        .add_state(s(anim::kStateMati), art::hero_dying())
        .add_state("tergeletak", art::hero_dead())
        .add_state("pose_jutsu", art::hero_jutsu_pose())
        .add_state("jutsu", art::hero_thunder_cast())
        .set_default_state("lari");
    // While dying or dead nothing else may take over.
    const C alive_a = C::is_false(s(anim::kStatMati));
    const C alive_b = C::is_false(s(anim::kStatDead));
    // Death has no guard and can interrupt any state. The other transitions from any state require
    // both death flags to be false.
    c->add_transition_from_any(s(anim::kStateMati), {C::is_true(s(anim::kStatMati))});
    // The dying clip plays to its end before the hero lies still, even if the dead flag is set
    // early.
    c->add_transition(s(anim::kStateMati), "tergeletak", {C::is_true(s(anim::kStatDead))},
                      ExitTime::On);
    // This is the way back after a revival. "stat_mati" must be false by then too, or the
    // condition for dying holds again.
    c->add_transition("tergeletak", "lari",
                      {C::is_false(s(anim::kStatDead)), C::is_true(s(anim::kStatLari))});
    c->add_transition_from_any("kena", {alive_a, alive_b, C::is_true(s(anim::kStatKena))});
    c->add_transition_from_any("jutsu", {alive_a, alive_b, C::is_true(s(anim::kStatJutsu))});
    // The sign pose holds while the jutsu runs. A wrong sign or a timeout leaves "stat_pose_jutsu"
    // set, so the pose plays out its loop once the run moves again and is not taken up anew.
    const C jutsu_runs = C::is_true(s(anim::kStatLightningJutsu));
    c->add_transition_from_any("pose_jutsu", {alive_a, alive_b, C::is_false(s(anim::kStatJutsu)),
                                              C::is_true(s(anim::kStatPoseJutsu)), jutsu_runs});
    // The guards rank the moves. With the hit, kick and double jump flags all set, only the hit's
    // conditions pass; once the hit flag clears, the kick passes, and the double jump must wait
    // for the kick flag to clear.
    c->add_transition_from_any("tendang", {alive_a, alive_b, C::is_false(s(anim::kStatKena)),
                                           C::is_true(s(anim::kStatLompatJurus))});
    c->add_transition_from_any("lompat_double", {alive_a, alive_b, C::is_false(s(anim::kStatKena)),
                                                 C::is_false(s(anim::kStatLompatJurus)),
                                                 C::is_true(s(anim::kStatLompatDouble))});
    c->add_transition("kena", "lari", {C::is_false(s(anim::kStatKena))});
    c->add_transition("jutsu", "lari", {C::is_false(s(anim::kStatJutsu))});
    // There are two ways out of the pose: at once when its own flag clears, or at the end of the
    // clip when only the jutsu has stopped.
    c->add_transition("pose_jutsu", "lari", {C::is_false(s(anim::kStatPoseJutsu))});
    c->add_transition("pose_jutsu", "lari", {C::is_false(s(anim::kStatLightningJutsu))},
                      ExitTime::On);
    // Both air moves end in falling and not in running, and the fall then ends on ground contact.
    c->add_transition("tendang", "turun", {C::is_false(s(anim::kStatLompatJurus))});
    c->add_transition("lompat_double", "turun", {C::is_false(s(anim::kStatLompatDouble))});
    // Off the ground, the run gives way only above 0.1 or below -0.5. At a speed of 0, as on a
    // brief loss of contact, the hero keeps running.
    c->add_transition(
        "lari", "naik",
        {C::is_false(s(anim::kStatSentuhTanah)), C::greater(s(anim::kHeroVelocity), 0.1f)});
    c->add_transition(
        "lari", "turun",
        {C::is_false(s(anim::kStatSentuhTanah)), C::less(s(anim::kHeroVelocity), -0.5f)});
    c->add_transition("naik", "turun", {C::less(s(anim::kHeroVelocity), 0)});
    // The speed test keeps a rise going if the ground flag is set while the hero still moves up,
    // say at a speed of 5.
    c->add_transition(
        "naik", "lari",
        {C::is_true(s(anim::kStatSentuhTanah)), C::less(s(anim::kHeroVelocity), 0.1f)});
    c->add_transition("turun", "lari", {C::is_true(s(anim::kStatSentuhTanah))});
    return c;
  }();
  return controller;
}

ControllerPtr slash_controller() {
  static const ControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->add_bool(s(anim::kStatTembak));
    c->add_state("diam", nothing()).add_state(s(anim::kStateSlash), art::throw_swish());
    c->set_default_state("diam");
    c->add_transition("diam", s(anim::kStateSlash), {C::is_true(s(anim::kStatTembak))});
    // The way back has no condition, so the swish plays out even if the flag drops early. If the
    // flag is still set at the end, the swish starts again.
    c->add_transition(s(anim::kStateSlash), "diam", {}, ExitTime::On);
    return c;
  }();
  return controller;
}

ControllerPtr bear_controller() {
  static const ControllerPtr controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->add_bool(s(anim::kSerang)).add_bool(s(anim::kKena));
    c->add_state("jalan", art::bear_walk())
        .add_state(s(anim::kSerang), art::bear_attack())
        .add_state(s(anim::kKena), art::bear_hurt())
        .set_default_state("jalan");
    // No transition leads out of this state, so a bear that has been hit does not walk or attack
    // again.
    c->add_transition_from_any(s(anim::kKena), {C::is_true(s(anim::kKena))});
    c->add_transition("jalan", s(anim::kSerang), {C::is_true(s(anim::kSerang))});
    // The attack has no exit time: it stops as soon as the flag clears, even in the middle of the
    // clip.
    c->add_transition(s(anim::kSerang), "jalan", {C::is_false(s(anim::kSerang))});
    return c;
  }();
  return controller;
}

ControllerPtr looping_controller(const AnimationClip& clip) {
  static std::map<const AnimationClip*, ControllerPtr> cache;
  // The key is the clip's address, so the clip must stay alive and in place. A temporary's address
  // could be reused, and another clip would then get this controller.
  ControllerPtr& slot = cache[&clip];
  if (!slot) {
    auto c = std::make_shared<AnimatorController>();
    c->add_state("main", clip);
    slot = c;
  }
  return slot;
}

ControllerPtr once_controller(const AnimationClip& clip, std::string_view state) {
  static std::map<std::pair<const AnimationClip*, std::string>, ControllerPtr> cache;
  // The state's name is part of the key because it is built into the controller: one clip under
  // two names needs two controllers.
  ControllerPtr& slot = cache[{&clip, std::string(state)}];
  if (!slot) {
    auto c = std::make_shared<AnimatorController>();
    // Looping is turned off on a copy, so the caller's clip can still loop elsewhere.
    AnimationClip once = clip;
    once.loop = false;
    c->add_state(s(state), once).add_state("selesai", nothing());
    // With no condition, the end of the clip alone leads to the blank state, and nothing leads
    // back.
    c->add_transition(state, "selesai", {}, ExitTime::On);
    slot = c;
  }
  return slot;
}

}  // namespace kit
