// Animation controllers: transitions on boolean and number conditions, exit time, transitions from
// any state, frame selection by time and rate, and what a paused game does to them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "support/log_capture.h"
#include "support/marked_clip.h"

namespace kilat {
namespace {

using testing::kFrame;

using testing::marked_clip;

// Attaches animation controllers to objects in a live world and checks the state, frame index and
// normalized time after measured steps. Several tests share hero_controller(), whose graph mixes
// boolean, number, any-state and exit-time transitions; the rest build small graphs where exact
// times or order matter. Time moves in two ways: world.step(kFrame) goes through the animation
// system and the time scale, while advance(t) drives one animator directly with a chosen time. The
// log is declared before the world, so it is destroyed after it, and tests count its lines to show
// which misuse is reported.
class AnimatorTest : public ::testing::Test {
 protected:
  // Each object gets the name "hero", which the test of unknown parameters looks for in the log.
  // The returned reference belongs to the world and must not be used once the animator or its
  // object is destroyed.
  Animator& attach(std::shared_ptr<AnimatorController> controller) {
    return world.create_object("hero").add<Animator>(std::move(controller));
  }
  testing::LogCapture log;
  World world;
};

// The hero's running, jumping and dying, roughly as scene setup builds it.
std::shared_ptr<AnimatorController> hero_controller() {
  auto c = std::make_shared<AnimatorController>();
  // States come before the transitions that name them, since a transition to an unknown state is
  // dropped. Conditions in one list must all hold: "lari" goes to "naik" only off the ground and
  // above 0.1. "mati" goes to "tergeletak" with no condition at all, by exit time alone.
  c->add_bool("stat_lari")
      .add_bool("stat_sentuh_tanah", true)
      .add_bool("stat_mati")
      .add_float("hero_velocity")
      .add_state("idle", marked_clip(2, 10, true))
      .add_state("lari", marked_clip(6, 12, true))
      .add_state("naik", marked_clip(2, 10, true))
      .add_state("turun", marked_clip(2, 10, true))
      .add_state("mati", marked_clip(5, 10, false))
      .add_state("tergeletak", marked_clip(1, 10, false))
      .add_transition_from_any("mati", {AnimatorCondition::is_true("stat_mati")})
      .add_transition("mati", "tergeletak", {}, ExitTime::On)
      .add_transition("idle", "lari", {AnimatorCondition::is_true("stat_lari")})
      .add_transition("lari", "naik",
                      {AnimatorCondition::is_false("stat_sentuh_tanah"),
                       AnimatorCondition::greater("hero_velocity", 0.1f)})
      .add_transition("naik", "turun", {AnimatorCondition::less("hero_velocity", 0)})
      .add_transition("turun", "lari", {AnimatorCondition::is_true("stat_sentuh_tanah")});
  return c;
}

TEST_F(AnimatorTest, IsInTheDefaultStateFromTheStart) {
  // The first state added is the default, and it is in force as soon as the animator is attached,
  // before any step.
  Animator& first = attach(hero_controller());
  EXPECT_TRUE(first.is_state("idle"));
  EXPECT_EQ(first.current_state(), "idle");
  EXPECT_EQ(first.frame_index(), 0u);

  auto named = hero_controller();
  named->set_default_state("lari");
  Animator& second = attach(named);
  EXPECT_TRUE(second.is_state("lari"));
  EXPECT_FALSE(second.is_state("idle"));
  EXPECT_TRUE(second.get_bool("stat_sentuh_tanah"));  // first values
  EXPECT_EQ(second.get_float("hero_velocity"), 0);
}

TEST_F(AnimatorTest, TransitionsFollowBooleanAndNumberConditions) {
  Animator& a = attach(hero_controller());
  // The rows run in order on one animator, so each expected state also depends on the row before.
  // Both comparisons are strict: 0.1 does not pass "greater than 0.1", and 0 at the top does not
  // pass "less than 0".
  struct Step {
    const char* what;
    bool lari, on_ground;
    float velocity;
    const char* state;
  };
  const Step steps[] = {
      {"standing", false, true, 0, "idle"},
      {"running", true, true, 0, "lari"},
      {"jump, not yet rising fast enough", true, false, 0.1f, "lari"},
      {"rising", true, false, 3, "naik"},
      {"still rising", true, false, 0.5f, "naik"},
      {"at the top", true, false, 0, "naik"},
      {"falling", true, false, -2, "turun"},
      {"landed", true, true, -2, "lari"},
      {"a number is not greater than itself", true, false, 0.1f, "lari"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // All three values are written before the step, so a single advance judges the whole row.
    a.set_bool("stat_lari", s.lari);
    a.set_bool("stat_sentuh_tanah", s.on_ground);
    a.set_float("hero_velocity", s.velocity);
    world.step(kFrame);
    EXPECT_EQ(a.current_state(), s.state);
  }
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(AnimatorTest, TakesOneTransitionPerAdvanceInDeclarationOrder) {
  auto c = std::make_shared<AnimatorController>();
  // Both transitions out of "a" hold at once, and the one declared first wins, so "d" is not
  // reached. The transition from "b" to "c" has neither condition nor exit time and could fire
  // immediately; stopping at "b" shows that an advance takes one transition at most.
  c->add_bool("go", true)
      .add_state("a", marked_clip(1, 10, true))
      .add_state("b", marked_clip(1, 10, true))
      .add_state("c", marked_clip(1, 10, true))
      .add_state("d", marked_clip(1, 10, true))
      .add_transition("a", "b", {AnimatorCondition::is_true("go")})
      .add_transition("a", "d", {AnimatorCondition::is_true("go")})
      .add_transition("b", "c");
  Animator& a = attach(c);
  a.advance(kFrame);
  EXPECT_EQ(a.current_state(), "b");
  a.advance(kFrame);
  EXPECT_EQ(a.current_state(), "c");
}

TEST_F(AnimatorTest, ExitTimeWaitsForANonLoopingClipToEnd) {
  Animator& a = attach(hero_controller());
  a.set_bool("stat_mati", true);
  a.advance(kFrame);
  ASSERT_TRUE(a.is_state("mati"));
  a.set_bool("stat_mati", false);  // the hero clears it once "mati" plays
  // "mati" lasts 5 / 10 = 0.5 s, counted from zero after the advance that entered it. The total
  // here is 0.3 s, so frame 3, and then 0.49 s, which still waits. Had the entering 1/60 s been
  // counted, 0.49 s would already have passed the end.
  a.advance(0.3f);
  EXPECT_TRUE(a.is_state("mati"));
  EXPECT_EQ(a.frame_index(), 3u);
  a.advance(0.19f);
  EXPECT_TRUE(a.is_state("mati"));
  a.advance(0.01f);  // 0.5 s: five frames at 10 per second have played
  EXPECT_TRUE(a.is_state("tergeletak"));
}

TEST_F(AnimatorTest, ExitTimeStaysOpenAfterTheEndAndWaitsForLoopsToComplete) {
  auto c = std::make_shared<AnimatorController>();
  c->add_bool("next")
      .add_state("once", marked_clip(4, 10, false))
      .add_state("loop", marked_clip(4, 10, true))
      .add_state("done", marked_clip(1, 10, true))
      .add_transition("once", "loop", {AnimatorCondition::is_true("next")}, ExitTime::On)
      .add_transition("loop", "done", {AnimatorCondition::is_false("next")}, ExitTime::On);
  Animator& a = attach(c);
  a.advance(1);  // the clip has long ended
  EXPECT_TRUE(a.is_state("once"));
  a.set_bool("next", true);
  // A zero advance still evaluates transitions. The non-looping clip ended at 0.4 s and its exit
  // stays open, so setting the parameter is enough to leave.
  a.advance(0);
  ASSERT_TRUE(a.is_state("loop"));
  // The condition now holds, so only the exit time keeps the animator here. Time in the loop runs
  // 0.25, 0.35, 0.45, 0.55, 0.75, 0.85 s against ends at 0.4 and 0.8 s. The exit opens just in the
  // advance that crosses an end: the chance at 0.45 s is lost to the failing condition, and the
  // next comes at 0.85 s.
  a.set_bool("next", false);
  a.advance(0.25f);  // mid-loop: waits for the loop to complete
  EXPECT_TRUE(a.is_state("loop"));
  a.advance(0.1f);
  EXPECT_TRUE(a.is_state("loop"));
  a.set_bool("next", true);
  a.advance(0.1f);  // 0.45 s: the first loop (0.4 s) is complete, but the condition fails
  EXPECT_TRUE(a.is_state("loop"));
  a.set_bool("next", false);
  a.advance(0.1f);  // a loop done long ago does not count: this one must complete too
  EXPECT_TRUE(a.is_state("loop"));
  a.advance(0.2f);
  EXPECT_TRUE(a.is_state("loop"));
  a.advance(0.1f);  // 0.85 s: the second loop is complete
  EXPECT_TRUE(a.is_state("done"));
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartTheCurrentState) {
  Animator& a = attach(hero_controller());
  a.set_bool("stat_mati", true);  // stays set: any-state keeps holding
  a.advance(kFrame);
  ASSERT_TRUE(a.is_state("mati"));
  // A restart would throw the normalized time back towards zero, so requiring it to grow on every
  // advance catches a state that re-enters itself.
  float before = a.normalized_time();
  for (int i = 0; i < 10; ++i) {
    a.advance(kFrame);
    EXPECT_GT(a.normalized_time(), before);
    before = a.normalized_time();
  }
  EXPECT_TRUE(a.is_state("mati"));
  a.advance(0.5f);  // and leaves it by its own exit-time transition
  EXPECT_TRUE(a.is_state("tergeletak"));
  a.advance(kFrame);  // from where the any-state transition fires again
  EXPECT_TRUE(a.is_state("mati"));
}

TEST_F(AnimatorTest, SelectsFramesByTimeAndRateLoopingOrHeld) {
  auto c = std::make_shared<AnimatorController>();
  c->add_state("loop", marked_clip(4, 10, true)).add_state("held", marked_clip(4, 10, false));
  // A copy of the controller lets the two animators differ in their default state alone; changing
  // the shared one would move both.
  auto held = std::make_shared<AnimatorController>(*c);
  held->set_default_state("held");
  Animator& looping = attach(c);
  Animator& clamped = attach(held);
  struct Case {
    int frames;  // of 1/60 s, counted from the start
    std::size_t looping, held;
  };
  // At 10 frames per second a clip frame lasts 6 steps. After 24 steps (0.4 s) the loop is back at
  // 0 while the held clip stays at 3; after 300 steps 50 clip frames have passed, and 50 % 4 = 2.
  const Case cases[] = {{0, 0, 0},  {5, 0, 0},  {6, 1, 1},  {17, 2, 2},
                        {18, 3, 3}, {24, 0, 3}, {30, 1, 3}, {300, 2, 3}};
  // The count carries over from row to row, so the rows must be in ascending order of frames.
  int stepped = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.frames);
    for (; stepped < k.frames; ++stepped) world.step(kFrame);
    EXPECT_EQ(looping.frame_index(), k.looping);
    EXPECT_EQ(clamped.frame_index(), k.held);
  }
  // Normalized time keeps counting whole plays instead of wrapping: 5 s / 0.4 s = 12.5. The
  // tolerance covers the rounding of 300 summed steps.
  EXPECT_NEAR(looping.normalized_time(), 300.0f / 60 / 0.4f, 1e-3f);
}

TEST_F(AnimatorTest, WritesTheFrameIntoTheSpriteRenderer) {
  auto c = std::make_shared<AnimatorController>();
  c->add_bool("hit")
      .add_state("walk", marked_clip(3, 10, true, 1))
      .add_state("hurt", marked_clip(2, 10, true, 100))
      .add_transition("walk", "hurt", {AnimatorCondition::is_true("hit")});
  GameObject& bear = world.create_object("bear");
  // The renderer is added before the animator, so the first frame can be written as soon as the
  // animator arrives, without a step.
  auto& renderer = bear.add<SpriteRenderer>();
  Animator& a = bear.add<Animator>(c);
  EXPECT_EQ(renderer.sprite.source.x, 1);  // shown from the start
  // 12 steps are 0.2 s, which is the third frame; the marks of this clip start at 1, hence 3.
  for (int i = 0; i < 12; ++i) world.step(kFrame);
  EXPECT_EQ(renderer.sprite.source.x, 3);
  a.set_bool("hit", true);
  // The transition and the new state's first frame both land in this one step.
  world.step(kFrame);
  EXPECT_EQ(renderer.sprite.source.x, 100);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesFramesButTakesTransitions) {
  Animator& a = attach(hero_controller());
  a.set_bool("stat_lari", true);
  // The first step enters "lari" and the other six play 0.1 s of it, so at 12 frames per second
  // the clip stands on frame 1. A reset to the start would therefore show.
  for (int i = 0; i < 7; ++i) world.step(kFrame);
  ASSERT_TRUE(a.is_state("lari"));
  const std::size_t frame = a.frame_index();
  const float played = a.normalized_time();
  world.time().time_scale = 0;
  for (int i = 0; i < 60; ++i) world.step(kFrame);
  EXPECT_EQ(a.frame_index(), frame);
  EXPECT_EQ(a.normalized_time(), played);
  a.set_bool("stat_mati", true);
  world.step(kFrame);
  EXPECT_TRUE(a.is_state("mati"));
  for (int i = 0; i < 120; ++i) world.step(kFrame);
  EXPECT_TRUE(a.is_state("mati"));  // its clip cannot end while time stands
}

TEST_F(AnimatorTest, StandsStillWhenDisabledOrInactive) {
  Animator& a = attach(hero_controller());
  a.set_bool("stat_lari", true);
  // The condition for "lari" already holds, so staying in "idle" can only come from the animator
  // not being advanced.
  a.set_enabled(false);
  world.step(kFrame);
  EXPECT_TRUE(a.is_state("idle"));
  a.set_enabled(true);
  a.object().set_active(false);
  world.step(kFrame);
  EXPECT_TRUE(a.is_state("idle"));
  a.object().set_active(true);
  world.step(kFrame);
  EXPECT_TRUE(a.is_state("lari"));
}

TEST_F(AnimatorTest, UnknownOrMismatchedParametersLogOneLineAndAreIgnored) {
  Animator& a = attach(hero_controller());
  a.set_bool("no_such", true);
  EXPECT_FALSE(a.get_bool("no_such"));
  // A mismatched write is not converted: 5 does not turn the boolean true, and the mismatched read
  // gives 0.
  a.set_float("stat_lari", 5);  // a boolean, not a number
  EXPECT_FALSE(a.get_bool("stat_lari"));
  EXPECT_EQ(a.get_float("stat_lari"), 0);
  a.set_bool("hero_velocity", true);
  EXPECT_EQ(a.get_float("hero_velocity"), 0);
  // Each wrong call logs its own line, reads included: "no_such" is written and read, "stat_lari"
  // is written and read as a number, and "hero_velocity" is wrongly written once. That makes 2 + 2
  // + 1 = 5.
  EXPECT_EQ(log.count("\"no_such\""), 2u);
  EXPECT_EQ(log.count("\"stat_lari\""), 2u);
  EXPECT_EQ(log.count("\"hero_velocity\""), 1u);
  EXPECT_EQ(log.lines.size(), 5u);
  EXPECT_TRUE(log.contains("\"hero\""));  // names the object
}

TEST_F(AnimatorTest, ParametersNamedFromOneReusedBufferReachTheirOwnValues) {
  // A caller may name parameters from one buffer rewritten between calls: the same address then
  // holds another name (of the same length here, "stat_lari" against "stat_mati").
  Animator& a = attach(hero_controller());
  std::string name = "stat_lari";
  a.set_bool(name, true);
  // The buffer now reads "stat_mati". A lookup that remembered only the address would return the
  // true just stored for "stat_lari".
  name.replace(5, 4, "mati");
  EXPECT_FALSE(a.get_bool(name));
  a.set_bool(name, true);
  name = "no_such__";
  EXPECT_FALSE(a.get_bool(name));
  name = "stat_lari";
  EXPECT_TRUE(a.get_bool(name));
  EXPECT_TRUE(a.get_bool("stat_mati"));
  a.set_bool("stat_mati", false);
  name.replace(5, 4, "mati");
  EXPECT_FALSE(a.get_bool(name));
  EXPECT_EQ(log.count("\"no_such__\""), 1u);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(AnimatorTest, BuildMistakesAreLoggedAndLeftOut) {
  auto c = std::make_shared<AnimatorController>();
  // One line is logged for each of eight mistakes: a repeated parameter, a repeated state, an
  // unknown default, an unknown target, an unknown source, a missing parameter, a number condition
  // on a boolean and a boolean condition on a number. The chain goes on after each of them.
  c->add_bool("flag")
      .add_bool("flag", true)
      .add_float("speed")
      .add_state("a", marked_clip(1, 10, true))
      .add_state("b", marked_clip(1, 10, true))
      .add_state("a", marked_clip(3, 10, true))
      .set_default_state("nowhere")
      .add_transition("a", "nowhere")
      .add_transition("nowhere", "b")
      .add_transition("a", "b", {AnimatorCondition::is_true("missing")})
      .add_transition("a", "b", {AnimatorCondition::greater("flag", 0)})
      .add_transition_from_any("b", {AnimatorCondition::is_true("speed")});
  EXPECT_EQ(log.lines.size(), 8u);
  EXPECT_EQ(c->parameters().size(), 2u);
  EXPECT_EQ(c->states().size(), 2u);
  EXPECT_TRUE(c->transitions().empty());
  Animator& a = attach(c);
  // The first declaration wins: "flag" keeps false, and below, state "a" keeps its one-frame clip
  // instead of the three-frame one.
  EXPECT_FALSE(a.get_bool("flag"));
  // Had a transition been kept with just its bad condition removed, it would be unconditional and
  // this step would move to "b".
  world.step(kFrame);
  EXPECT_TRUE(a.is_state("a"));
  EXPECT_EQ(a.controller().states()[0].clip.frames.size(), 1u);
}

TEST_F(AnimatorTest, ControllerWithoutStatesIsHarmless) {
  Animator& a = attach(std::make_shared<AnimatorController>());
  world.step(kFrame);
  // With no state there is no current frame either, so callers must expect a null pointer. The
  // empty name returned here does not count as a state that is_state("") matches.
  EXPECT_EQ(a.current_state(), "");
  EXPECT_FALSE(a.is_state(""));
  EXPECT_EQ(a.current_frame(), nullptr);
  EXPECT_EQ(a.normalized_time(), 0);
}

TEST_F(AnimatorTest, SystemForgetsRemovedAnimators) {
  Animator& a = attach(hero_controller());
  Animator& b = attach(hero_controller());
  attach(hero_controller());
  EXPECT_EQ(world.animation().animator_count(), 3u);
  // One animator goes by itself and another with its whole object. The count is read after the
  // next step, and neither reference may be used from here on.
  world.destroy(a);
  world.destroy(b.object());
  world.step(kFrame);
  EXPECT_EQ(world.animation().animator_count(), 1u);
  world.step(kFrame);  // the one left still advances
}

}  // namespace
}  // namespace kilat
