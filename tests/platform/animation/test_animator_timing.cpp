// Animators that sit still between frame changes: the frame and the exit time still come at the
// right advance, parameter writes are seen at once, and objects switched off and on resume where
// they stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Steps animators frame by frame and checks that pictures and transitions change in the exact step
// that elapsed time calls for, neither early nor late. Sprites carry a mark in source.x, so the
// renderer shows which clip and frame was written last. Expected steps are worked out from clip
// length, rate and time scale, and tests also write parameters, add renderers or switch objects
// off between frame changes, when an idle animator has to notice them. A controller from
// one_state() has no transitions, so there only time can change the frame.
std::shared_ptr<AnimatorController> one_state(const AnimationClip& c) {
  auto controller = std::make_shared<AnimatorController>();
  controller->add_state("main", c);
  return controller;
}

// Tests whose table rows must each start from time zero build their own World inside the loop; the
// others use this shared one. The log is declared first and so outlives the world.
class AnimatorTimingTest : public ::testing::Test {
 protected:
  // Holds references only, valid for as long as the world keeps the object and both components.
  struct Animated {
    GameObject& object;
    SpriteRenderer& renderer;
    Animator& animator;
  };
  Animated animated(std::shared_ptr<AnimatorController> controller, GameObject* parent = nullptr) {
    // The renderer goes on before the animator, so the animator finds it when it is added.
    GameObject& o = world.create_object("animated", parent);
    auto& r = o.add<SpriteRenderer>();
    return {o, r, o.add<Animator>(std::move(controller))};
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  testing::LogCapture log;
  World world;
};

TEST_F(AnimatorTimingTest, RendererShowsTheFrameOfTheMomentEveryFrame) {
  struct Case {
    int frames;
    float fps;
    bool loop;
    float time_scale;
  };
  // Rates that do not divide the frame rate, rates above it (frames skipped), held clips and
  // time scales that are not whole.
  const Case cases[] = {{4, 10, true, 1},    {4, 10, false, 1},   {6, 12, true, 1},
                        {5, 7.3f, true, 1},  {5, 7.3f, false, 1}, {3, 60, true, 1},
                        {7, 144, true, 1},   {2, 1, true, 0.37f}, {4, 24, true, 2.5f},
                        {6, 9, false, 0.6f}, {1, 10, true, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.frames << " frames at " << k.fps << " fps, loop "
                                      << k.loop << ", time scale " << k.time_scale);
    World w;
    GameObject& o = w.create_object("animated");
    auto& r = o.add<SpriteRenderer>();
    Animator& a = o.add<Animator>(one_state(marked_clip(k.frames, k.fps, k.loop)));
    w.time().time_scale = k.time_scale;
    // The expected time is summed separately in double precision, so the check does not repeat the
    // animator's own arithmetic.
    double t = 0;
    // 900 steps are 15 s at normal speed, many plays of most clips. At 144 frames per second each
    // step covers 2.4 clip frames, so the seven-frame loop shows 2, 4, 0 and skips those between.
    for (int i = 1; i <= 900; ++i) {
      w.step(kFrame);
      t += kFrame * k.time_scale;
      // Summed frame times land a hair short of round values; the slack lets them count.
      auto expected = static_cast<int>(std::floor(t * k.fps + 1e-6));
      // A loop wraps and a held clip stops at its last frame: after 0.5 s at 10 frames per second
      // the count is 5, giving 1 for a four-frame loop and 3 when held.
      expected = k.loop ? expected % k.frames : std::min(expected, k.frames - 1);
      ASSERT_EQ(r.sprite.source.x, static_cast<float>(expected)) << "after frame " << i;
      ASSERT_EQ(a.frame_index(), static_cast<std::size_t>(expected)) << "after frame " << i;
    }
  }
}

TEST_F(AnimatorTimingTest, TheSpriteIsWrittenOnlyWhenTheFrameChanges) {
  Animated bat = animated(one_state(marked_clip(3, 10, true, 1)));
  steps(2);
  bat.renderer.sprite.source.y = 7;  // a script's own touch, left alone while the frame holds
  // Five steps are 0.083 s, still the first frame. The sixth reaches 0.1 s and replaces the whole
  // source rectangle, which is why y falls back to 0 below.
  steps(3);
  EXPECT_EQ(bat.renderer.sprite.source.y, 7);
  EXPECT_EQ(bat.renderer.sprite.source.x, 1);
  steps(1);  // 0.1 s: the second frame
  EXPECT_EQ(bat.renderer.sprite.source.y, 0);
  EXPECT_EQ(bat.renderer.sprite.source.x, 2);
}

TEST_F(AnimatorTimingTest, ARendererAddedAfterTheAnimatorGetsTheFrame) {
  GameObject& o = world.create_object("late");
  o.add<Animator>(one_state(marked_clip(1, 10, false, 5)));  // one frame: it never changes
  steps(3);
  // No frame change will ever trigger a write for this clip, so the next step has to notice the
  // new renderer by itself.
  auto& r = o.add<SpriteRenderer>();
  world.step(kFrame);
  EXPECT_EQ(r.sprite.source.x, 5);
}

TEST_F(AnimatorTimingTest, ExitTimeFiresInTheAdvanceThatEndsThePlay) {
  struct Case {
    const char* what;
    int frames;
    float fps;
    bool loop;
    int write_at;  // frame after which "go" is set
    int fires_at;  // frame in which the transition is taken
  };
  // Four frames at 10 per second end after 0.4 s, which is 24 steps. Three at 7 end after 0.4286
  // s, or 25.7 steps, so the 26th is the first to reach the end. A loop written after step 24 has
  // just missed an end and waits for 48, while a held clip past its end leaves in the very next
  // step.
  const Case cases[] = {
      {"looping, first play", 4, 10, true, 0, 24},
      {"held, at its end", 4, 10, false, 0, 24},
      {"looping at a rate that does not divide 60", 3, 7, true, 0, 26},
      {"held at a rate that does not divide 60", 3, 7, false, 0, 26},
      {"looping, written mid-play: waits for the next end", 4, 10, true, 30, 48},
      {"looping, written just after an end", 4, 10, true, 24, 48},
      {"held, written long after its end: at once", 4, 10, false, 100, 101},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = std::make_shared<AnimatorController>();
    c->add_bool("go")
        .add_state("play", marked_clip(k.frames, k.fps, k.loop))
        .add_state("after", marked_clip(1, 10, true, 50))
        .add_transition("play", "after", {AnimatorCondition::is_true("go")}, ExitTime::On);
    World w;
    GameObject& o = w.create_object("animated");
    auto& r = o.add<SpriteRenderer>();
    Animator& a = o.add<Animator>(c);
    // Zero means not taken yet. The loop stops at the first firing, or after 200 steps, in which
    // case the comparison below fails.
    int fired = 0;
    for (int i = 1; i <= 200 && fired == 0; ++i) {
      // Steps count from 1, so the write falls between step write_at and the one after it; 0 means
      // before the first step.
      if (i - 1 == k.write_at) a.set_bool("go", true);
      w.step(kFrame);
      if (a.is_state("after")) fired = i;
    }
    EXPECT_EQ(fired, k.fires_at);
    // 50 is the mark of "after", so the sprite has to change in the same step as the state.
    EXPECT_EQ(r.sprite.source.x, 50);
  }
}

TEST_F(AnimatorTimingTest, AParameterWriteIsSeenInTheNextAdvanceEvenMidFrame) {
  auto c = std::make_shared<AnimatorController>();
  // A clip frame lasts 30 steps, while the whole script takes 6 rows of 3 steps, or 18. No clip
  // frame can run out in that time, so every change of picture comes from a parameter.
  c->add_bool("hit")
      .add_float("speed")
      .add_state("walk", marked_clip(3, 2, true, 1))  // half a second per frame
      .add_state("hurt", marked_clip(2, 2, true, 100))
      .add_state("run", marked_clip(2, 2, true, 200))
      .add_transition("walk", "hurt", {AnimatorCondition::is_true("hit")})
      .add_transition("hurt", "walk", {AnimatorCondition::is_false("hit")})
      .add_transition("walk", "run", {AnimatorCondition::greater("speed", 3)});
  Animated bear = animated(c);
  struct Step {
    const char* what;
    bool hit;
    float speed;
    const char* state;
    float shown;
  };
  const Step script[] = {
      {"walking", false, 0, "walk", 1},
      {"hit", true, 0, "hurt", 100},
      {"the same value again changes nothing", true, 0, "hurt", 100},
      {"healed", false, 0, "walk", 1},
      {"a number below the threshold", false, 2.5f, "walk", 1},
      {"a number above it", false, 3.5f, "run", 200},
  };
  for (const Step& s : script) {
    SCOPED_TRACE(s.what);
    steps(2);  // well inside a frame of the clip
    // Both parameters are written on every row, often with the value they already had. Repeating
    // true leaves "hurt" in place, and 2.5 stays below the threshold of 3.
    bear.animator.set_bool("hit", s.hit);
    bear.animator.set_float("speed", s.speed);
    world.step(kFrame);
    EXPECT_EQ(bear.animator.current_state(), s.state);
    EXPECT_EQ(bear.renderer.sprite.source.x, s.shown);
  }
}

TEST_F(AnimatorTimingTest, ASwitchedOffAnimatorResumesWhereItStood) {
  struct Case {
    const char* what;
    // A plain function pointer suffices because the lambdas in the table capture nothing. Passing
    // true switches off and false switches back on.
    void (*off)(GameObject& object, Animator& animator, bool off);
  };
  const Case cases[] = {
      {"object inactive", [](GameObject& o, Animator&, bool off) { o.set_active(!off); }},
      {"parent inactive", [](GameObject& o, Animator&, bool off) { o.parent()->set_active(!off); }},
      {"animator disabled", [](GameObject&, Animator& a, bool off) { a.set_enabled(!off); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    World w;
    GameObject& chunk = w.create_object("chunk");
    GameObject& o = w.create_object("bat", &chunk);
    auto& r = o.add<SpriteRenderer>();
    auto c = one_state(marked_clip(4, 10, true));
    // "dead" is added second, so "main" remains the default state.
    c->add_bool("dead").add_state("dead", marked_clip(1, 10, true, 9));
    c->add_transition("main", "dead", {AnimatorCondition::is_true("dead")});
    Animator& a = o.add<Animator>(c);
    for (int i = 0; i < 9; ++i) w.step(kFrame);  // 0.15 s: frame 1, halfway to frame 2
    ASSERT_EQ(r.sprite.source.x, 1);
    // Kept to compare exactly: 100 steps while switched off must add nothing at all.
    const float played = a.normalized_time();
    k.off(o, a, true);
    for (int i = 0; i < 100; ++i) w.step(kFrame);
    EXPECT_EQ(a.normalized_time(), played);
    EXPECT_EQ(r.sprite.source.x, 1);
    k.off(o, a, false);
    // Together with the 9 steps before the pause this makes 11, or 0.183 s, one step short of the
    // third frame.
    for (int i = 0; i < 2; ++i) w.step(kFrame);
    EXPECT_EQ(r.sprite.source.x, 1);
    w.step(kFrame);  // 12 frames of its own time: 0.2 s
    EXPECT_EQ(r.sprite.source.x, 2);
    // A write made while it is off takes effect in its first advance back.
    k.off(o, a, true);
    // The value is stored although the animator is off; the transition it allows waits until
    // advancing resumes.
    a.set_bool("dead", true);
    w.step(kFrame);
    EXPECT_TRUE(a.is_state("main"));
    k.off(o, a, false);
    w.step(kFrame);
    EXPECT_TRUE(a.is_state("dead"));
    EXPECT_EQ(r.sprite.source.x, 9);
  }
}

TEST_F(AnimatorTimingTest, AnAnimatorRemovedThisFrameNoLongerAdvances) {
  Animated bat = animated(one_state(marked_clip(3, 10, true, 1)));
  steps(5);
  // Only the animator is destroyed, so the object and renderer can still be read. Had it advanced
  // once more, the sixth step would have shown mark 2.
  world.destroy(bat.animator);
  world.step(kFrame);  // 0.1 s, but the animator is on its way out
  EXPECT_EQ(bat.renderer.sprite.source.x, 1);
  EXPECT_EQ(world.animation().animator_count(), 0u);
}

TEST_F(AnimatorTimingTest, TransitionsFromAnyStateAndOwnOnesKeepTheirOrder) {
  struct Case {
    const char* what;
    bool any_first;
    const char* taken;
  };
  const Case cases[] = {{"any state added first", true, "by_any"},
                        {"own added first", false, "by_own"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = std::make_shared<AnimatorController>();
    c->add_bool("go", true)
        .add_state("start", marked_clip(1, 10, true))
        .add_state("by_any", marked_clip(1, 10, true))
        .add_state("by_own", marked_clip(1, 10, true));
    // The two lambdas add the same pair of transitions in either order, so declaration order is
    // the sole difference between the rows.
    const auto any = [&] {
      c->add_transition_from_any("by_any", {AnimatorCondition::is_true("go")});
    };
    const auto own = [&] {
      c->add_transition("start", "by_own", {AnimatorCondition::is_true("go")});
    };
    if (k.any_first) {
      any();
      own();
    } else {
      own();
      any();
    }
    World w;
    Animator& a = w.create_object("o").add<Animator>(c);
    // Both transitions hold in this single advance and the one declared first is taken; coming
    // from any state gives no priority.
    a.advance(kFrame);
    EXPECT_EQ(a.current_state(), k.taken);
  }
}

TEST_F(AnimatorTimingTest, AStateAddedAfterAnAnyStateTransitionCanTakeIt) {
  auto c = std::make_shared<AnimatorController>();
  // The any-state transition is declared while "dead" is the only state, yet it must also apply to
  // "alive", added later. "dead" came first and would be the default, so the default is set
  // explicitly.
  c->add_bool("dead")
      .add_state("dead", marked_clip(1, 10, true))
      .add_transition_from_any("dead", {AnimatorCondition::is_true("dead")})
      .add_state("alive", marked_clip(1, 10, true))
      .set_default_state("alive");
  Animated hero = animated(c);
  // A few quiet steps come first, so the write has to wake an animator that has settled in
  // "alive".
  steps(3);
  EXPECT_TRUE(hero.animator.is_state("alive"));
  hero.animator.set_bool("dead", true);
  world.step(kFrame);
  EXPECT_TRUE(hero.animator.is_state("dead"));
}

}  // namespace
}  // namespace kilat
