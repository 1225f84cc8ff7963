// Tweens: eases, delays, replacement of a running tween, completion messages, scaled time, "from"
// tweens, shakes and the end of a tween whose object goes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/animation/tween.h"
#include "platform/animation/tween_system.h"
#include "platform/core/script.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using testing::kFrame;

// Receives completion messages: a number, nothing, or an integer.
class Listener : public Script {
 public:
  // The message name a tween is given picks the handler, and the handler's parameter decides the
  // form of the argument: a complete_arg of 2 lands as the float 2 in numbers under "done" and as
  // the int 2 in indices under "index".
  KILAT_MESSAGES(receive<&Listener::on_done>("done"), receive<&Listener::on_plain>("plain"),
                 receive<&Listener::on_index>("index"))
  void on_done(float value) { numbers.push_back(value); }
  void on_plain() { ++plain; }
  void on_index(int value) { indices.push_back(value); }
  std::vector<float> numbers;
  int plain = 0;
  std::vector<int> indices;
};

// Gives a test a world with one object to tween and one listener for completions. The tests pick
// between two clocks: advance() drives the tweens alone, frames() steps the whole world and so
// also honours time_scale and carries out destructions.
class TweenTest : public ::testing::Test {
 protected:
  // Both references point into world, so world must stay declared above them: members are built in
  // declaration order, and create_object() needs a finished world.
  TweenTest()
      : box(world.create_object("box")), listener(world.create_object("hq").add<Listener>()) {}
  /// Tween time alone, in exact steps.
  void advance(float seconds) { world.tweens().advance(seconds); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  // With a linear ease the progress equals the share of time passed, so expected positions can be
  // worked out by hand: 0 to 10 over 1 s is 5 after 0.5 s.
  TweenOptions linear(float time) { return {.time = time, .ease = Ease::Linear}; }

  // Declared before world and therefore destroyed after it, so the capture is in place for the
  // world's whole life.
  testing::LogCapture log;
  World world;
  GameObject& box;
  Listener& listener;
};

TEST(TweenEase, ValuesAtStartMiddleAndEnd) {
  struct Case {
    Ease ease;
    float at_half;
  };
  // The middle values follow from the curves: OutCubic gives 1 - 0.5^3 = 0.875 and OutExpo 1 -
  // 2^-5 = 1 - 1/32. OutBack is above 1 at half time because it overshoots its goal and comes
  // back.
  const Case cases[] = {
      {Ease::Linear, 0.5f},    {Ease::OutCubic, 0.875f},    {Ease::OutExpo, 1 - 1.0f / 32},
      {Ease::InOutSine, 0.5f}, {Ease::OutBack, 1.0876975f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_FLOAT_EQ(ease(c.ease, 0), 0);
    EXPECT_NEAR(ease(c.ease, 0.5f), c.at_half, 1e-5f);
    EXPECT_EQ(ease(c.ease, 1), 1.0f);  // exactly, so that a tween lands on its value
    // Input outside 0 to 1 is held at the nearer end, so a step that runs past a tween's time
    // cannot carry it beyond its value.
    EXPECT_FLOAT_EQ(ease(c.ease, -0.5f), 0);
    EXPECT_EQ(ease(c.ease, 2), 1.0f);
  }
}

TEST_F(TweenTest, DefaultsAreOneSecondOfOutExpo) {
  tween::move_to(box, {.x = 10});
  advance(0.5f);
  // With no options given, half a second is half the time, and OutExpo is then at 0.96875, so x is
  // about 9.69. A linear default would give 5 and a longer default time a smaller x.
  EXPECT_NEAR(box.position().x, 10 * ease(Ease::OutExpo, 0.5f), 1e-4f);
  advance(0.5f);
  EXPECT_EQ(box.position().x, 10);
}

TEST_F(TweenTest, DelayWaitsAndStartsFromWhereTheObjectIsThen) {
  // A waiting tween already counts as running although it has not touched the object yet.
  tween::move_to(box, {.x = 10}, {.time = 1, .delay = 0.5f, .ease = Ease::Linear});
  advance(0.25f);
  EXPECT_EQ(box.position().x, 0);
  EXPECT_TRUE(world.tweens().is_running(box, TweenKind::Move));
  box.local_position.x = 2;  // moved by someone else during the delay
  advance(0.25f + 0.5f);     // the delay ends, then half the time
  // The start is read when the delay ends, so half of the way from 2 to 10 is 6; a start stored at
  // the call would give 5. The single step of 0.75 s also shows that time left over from the delay
  // goes into the tween.
  EXPECT_NEAR(box.position().x, 6, 1e-5f);
  advance(0.5f);
  EXPECT_EQ(box.position().x, 10);
}

TEST_F(TweenTest, ANewTweenReplacesTheRunningOneWhichSendsNothing) {
  tween::move_to(box, {.x = 10},
                 {.time = 1,
                  .ease = Ease::Linear,
                  .complete_target = listener.object(),
                  .complete_message = "done",
                  .complete_arg = 1});
  advance(0.5f);
  // Same object and same kind, but another goal and argument, so this takes the place of the
  // running move instead of joining it.
  tween::move_to(box, {.x = -10},
                 {.time = 1,
                  .ease = Ease::Linear,
                  .complete_target = listener.object(),
                  .complete_message = "done",
                  .complete_arg = 2});
  advance(0.5f);
  EXPECT_NEAR(box.position().x, 5 + (-15) * 0.5f, 1e-5f);  // from where the first one left it
  advance(0.5f);
  EXPECT_EQ(box.position().x, -10);
  // One entry, the argument of the second tween. The first was cut off half way, and its 1 must
  // not turn up even after its full second has passed.
  EXPECT_EQ(listener.numbers, (std::vector<float>{2}));
  EXPECT_EQ(world.tweens().running_count(), 0u);
}

// Starting a tween equal in every respect to the running one of its kind leaves the running one
// alone; a difference in one respect is enough to replace it. Each case changes one thing, so a
// field left out of the comparison fails under its own name.
TEST_F(TweenTest, OnlyAnIdenticalTweenIsDropped) {
  struct Case {
    const char* name;
    TweenDirection direction;
    Axes values;
    TweenOptions options;
    bool dropped;
  };
  const Obj hq = listener.object();
  const TweenOptions base{.time = 1,
                          .ease = Ease::Linear,
                          .complete_target = hq,
                          .complete_message = "done",
                          .complete_arg = 1};
  // Works on a copy, so base stays as it is for the first tween of each case and the result
  // differs from it in just the option that change() sets.
  auto with = [&](auto change) {
    TweenOptions o = base;
    change(o);
    return o;
  };
  const Case cases[] = {
      {"identical", TweenDirection::To, {.x = 10}, base, true},
      {"other value", TweenDirection::To, {.x = 20}, base, false},
      {"other axis given", TweenDirection::To, {.x = 10, .y = 0}, base, false},
      {"from instead of to", TweenDirection::From, {.x = 10}, base, false},
      {"other time",
       TweenDirection::To,
       {.x = 10},
       with([](TweenOptions& o) { o.time = 2; }),
       false},
      {"other delay",
       TweenDirection::To,
       {.x = 10},
       with([](TweenOptions& o) { o.delay = 0.1f; }),
       false},
      {"other ease",
       TweenDirection::To,
       {.x = 10},
       with([](TweenOptions& o) { o.ease = Ease::OutCubic; }),
       false},
      {"other message",
       TweenDirection::To,
       {.x = 10},
       with([](TweenOptions& o) { o.complete_message = "plain"; }),
       false},
      {"other argument",
       TweenDirection::To,
       {.x = 10},
       with([](TweenOptions& o) { o.complete_arg = 2; }),
       false},
      {"no argument",
       TweenDirection::To,
       {.x = 10},
       with([](TweenOptions& o) { o.complete_arg.reset(); }),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The box and the listener serve every case. Without this reset the box would start at the 10
    // where an earlier case left it, and the move would have no way to go.
    box.local_position = {};
    listener.numbers.clear();
    // Calls the system directly because here the direction is data; the helpers such as move_to()
    // fix it by their name.
    world.tweens().start(box, TweenKind::Move, TweenDirection::To, {.x = 10}, base);
    advance(0.5f);
    world.tweens().start(box, TweenKind::Move, c.direction, c.values, c.options);
    // The first tween stands at 5 after half a second, so going on takes it to 7.5. A replacement
    // starts afresh from there: the one with another argument goes from 5 to 10 and is at 6.25,
    // the one with time 2 at 5.625.
    advance(0.25f);
    // The first tween, going on, is at three quarters of its way.
    EXPECT_EQ(std::abs(box.position().x - 7.5f) < 1e-4f, c.dropped) << box.position().x;
    // Long enough for the slowest case, which takes 2 s and has had 0.25 s. The list has to be
    // empty again, or the next case would meet a leftover tween.
    advance(2);
    EXPECT_EQ(world.tweens().running_count(), 0u);
    if (c.dropped) {
      // One message rather than two: the dropped tween leaves no completion of its own behind.
      EXPECT_EQ(listener.numbers, (std::vector<float>{1}));
    }
  }
}

// A move, a scale and a rotation of one object run side by side, since replacement works within a
// kind. An axis that was not given is not written at all.
TEST_F(TweenTest, KindsActTogetherAndLeaveAxesNotGiven) {
  box.local_position = {0, 3, 1};
  tween::move_to(box, {.x = 4}, linear(1));
  tween::scale_to(box, {.x = 2}, linear(1));
  tween::rotate_to(box, {.z = 90}, linear(1));
  advance(0.5f);
  EXPECT_NEAR(box.position().x, 2, 1e-5f);
  EXPECT_NEAR(box.local_scale.x, 1.5f, 1e-5f);
  EXPECT_NEAR(box.local_rotation.z, 45, 1e-4f);
  box.local_position.y = 7;  // another mover owns y meanwhile
  advance(0.5f);
  // The 7 written half way survives. A tween that kept the whole start vector and wrote it back
  // would return y to 3.
  EXPECT_EQ(box.position(), (Vec3{4, 7, 1}));
  EXPECT_EQ(box.local_scale, (Vec3{2, 1, 1}));
  EXPECT_EQ(box.local_rotation, (Vec3{0, 0, 90}));
}

// Three objects are needed because three scale tweens on one object would replace each other and
// leave one completion.
TEST_F(TweenTest, CompletionCarriesANumberOrNothing) {
  GameObject& a = world.create_object("a");
  GameObject& b = world.create_object("b");
  GameObject& c = world.create_object("c");
  const Obj hq = listener.object();
  tween::scale_to(
      a, {.x = 0},
      {.time = 0.1f, .complete_target = hq, .complete_message = "done", .complete_arg = 3});
  tween::scale_to(b, {.x = 0}, {.time = 0.1f, .complete_target = hq, .complete_message = "plain"});
  tween::scale_to(
      c, {.x = 0},
      {.time = 0.1f, .complete_target = hq, .complete_message = "index", .complete_arg = 2});
  // The tenth of a second must still be running after five frames and be over after eight. The gap
  // between the two checks leaves room for rounding in the summed frame times.
  frames(5);
  EXPECT_TRUE(listener.numbers.empty());
  frames(3);
  EXPECT_EQ(listener.numbers, (std::vector<float>{3}));
  EXPECT_EQ(listener.plain, 1);
  EXPECT_EQ(listener.indices, (std::vector<int>{2}));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(TweenTest, TimeZeroTakesItsValuesAtOnceAndCompletesAtTheNextAdvance) {
  box.local_scale = {2, 3, 4};
  tween::scale_to(box, {.x = 0, .y = 0},
                  {.time = 0, .complete_target = listener.object(), .complete_message = "plain"});
  // The given axes are set inside the call itself, and z, not given, keeps its 4. The message
  // waits for the next advance, so the caller is not re-entered from its own call.
  EXPECT_EQ(box.local_scale, (Vec3{0, 0, 4}));
  EXPECT_EQ(listener.plain, 0);
  world.time().time_scale = 0;  // even a paused game finishes what needs no time
  world.step(kFrame);
  EXPECT_EQ(listener.plain, 1);
  EXPECT_EQ(world.tweens().running_count(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroFreezesATween) {
  tween::move_to(box, {.x = 10},
                 {.time = 0.5f, .complete_target = listener.object(), .complete_message = "plain"});
  frames(10);
  const float x = box.position().x;
  EXPECT_GT(x, 0);
  world.time().time_scale = 0;
  frames(120);
  // Compared exactly: 120 frames at scale zero must add nothing, not even a rounding error.
  EXPECT_EQ(box.position().x, x);
  EXPECT_EQ(listener.plain, 0);
  // The progress made before the freeze is kept, so the tween goes on from x and still sends its
  // completion once.
  world.time().time_scale = 1;
  frames(25);
  EXPECT_EQ(box.position().x, 10);
  EXPECT_EQ(listener.plain, 1);
}

TEST_F(TweenTest, WaitsWhileItsObjectIsInactive) {
  tween::move_to(box, {.x = 10}, linear(1));
  advance(0.5f);
  box.set_active(false);
  // Five seconds would finish the tween several times over. Time passed while the object is
  // inactive is not counted, so the box stays at 5 and still needs its remaining half second
  // afterwards.
  advance(5);
  EXPECT_NEAR(box.position().x, 5, 1e-5f);
  box.set_active(true);
  advance(0.5f);
  EXPECT_EQ(box.position().x, 10);
}

TEST_F(TweenTest, FromTweenShowsItsValuesAtOnceAndReturnsExactly) {
  box.local_position = {3, 1, 0.25f};
  box.local_scale = {2, 2, 1};
  // A "from" tween takes the present value as its goal, here y = 1, and jumps to the given one.
  // The goal has to be noted before the jump, or the 1 would be lost.
  tween::move_from(box, {.y = 30}, {.time = 0.5f, .delay = 1});
  tween::scale_from(box, {.x = 0, .y = 0}, {.time = 0.1f, .delay = 1});
  EXPECT_EQ(box.position(), (Vec3{3, 30, 0.25f}));  // also during the delay
  EXPECT_EQ(box.local_scale, (Vec3{0, 0, 1}));
  advance(1);
  // The delay has just run out and no tween time has passed, so y is still at the given value.
  EXPECT_EQ(box.position().y, 30);
  advance(0.25f);
  EXPECT_GT(box.position().y, 1);
  EXPECT_LT(box.position().y, 30);
  advance(0.25f);
  // By now 1.5 s have passed: the move ends at this very step, while the scale ended at 1.1 s.
  // Both must land on the old values without a rounding error.
  EXPECT_EQ(box.position(), (Vec3{3, 1, 0.25f}));
  EXPECT_EQ(box.local_scale, (Vec3{2, 2, 1}));
}

TEST_F(TweenTest, RotateFromGoesBackToThePresentRotation) {
  box.local_rotation = {0, 0, 15};
  // No options, so the default second without delay applies; the 65 frames below have to cover it.
  tween::rotate_from(box, {.z = 180});
  EXPECT_EQ(box.local_rotation.z, 180);
  frames(65);
  EXPECT_EQ(box.local_rotation, (Vec3{0, 0, 15}));
}

TEST_F(TweenTest, ShakeStaysWithinItsDyingAmountAndEndsAtTheStart) {
  const Vec3 start{1, 2, 3};
  box.local_position = start;
  tween::shake_position(box, {2, 2, 0}, {.time = 0.5f});
  bool moved = false;
  // A step of 1/64 s has no rounding error in binary, so step 32 ends the half second exactly. The
  // other eight steps check that the box then stays at its start.
  for (int i = 1; i <= 40; ++i) {
    advance(1.0f / 64);
    // The allowed offset shrinks in a straight line to zero: at step 16 left is 0.5, so with an
    // amount of 2 the box may be at most 1 away.
    const float left = std::max(0.0f, 1 - static_cast<float>(i) / 32);
    const Vec3 p = box.position();
    EXPECT_LE(std::abs(p.x - start.x), 2 * left + 1e-5f) << i;
    EXPECT_LE(std::abs(p.y - start.y), 2 * left + 1e-5f) << i;
    EXPECT_EQ(p.z, start.z);
    // Without this flag a shake that never moves the box would pass every bound above.
    moved = moved || p.x != start.x;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(box.position(), start);
}

TEST_F(TweenTest, AReplacedShakeStillEndsAtTheStart) {
  const Vec3 start{1, 2, 3};
  box.local_position = start;
  tween::shake_position(box, {2, 2, 0}, {.time = 0.5f});
  advance(0.1f);
  // At this point the box is pushed off its start. The new shake has to end at the rest position
  // of the first one; taking the present position instead would leave the box displaced a little
  // more with each replacement.
  tween::shake_position(box, {1, 1, 0}, {.time = 0.5f});
  advance(0.25f);
  tween::shake_position(box, {1, 1, 0}, {.time = 0.5f});  // identical: goes on
  // Completes the half second of the second shake. Had the identical call restarted it, half of
  // its time would be left here and the box would still be shaking.
  advance(0.25f);
  EXPECT_EQ(box.position(), start);
}

TEST_F(TweenTest, ATweenOfADestroyedObjectEndsSilently) {
  GameObject& during_delay = world.create_object("late");
  const Obj hq = listener.object();
  tween::move_to(box, {.x = 10},
                 {.time = 0.2f, .complete_target = hq, .complete_message = "plain"});
  // Still inside its one second delay when its object goes, while the move of box is already under
  // way. Both states have to end without a message.
  tween::move_to(during_delay, {.x = 10},
                 {.time = 0.2f, .delay = 1, .complete_target = hq, .complete_message = "plain"});
  frames(3);
  world.destroy(box);
  world.destroy(during_delay);
  // Enough for both tweens to reach their end, 1.2 s for the delayed one, so a completion that was
  // still owed would be sent here.
  advance(5);  // in the frame of their destruction: they are gone for tweens already
  frames(2);
  EXPECT_EQ(listener.plain, 0);
  EXPECT_EQ(world.tweens().running_count(), 0u);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(TweenTest, NothingIsSentToAGoneTarget) {
  tween::move_to(box, {.x = 1},
                 {.time = 0.1f, .complete_target = listener.object(), .complete_message = "plain"});
  world.destroy(listener.object());
  advance(1);  // the target is marked for destruction: it receives nothing more
  EXPECT_EQ(box.position().x, 1);
  // Read before the next frame: destroy() has only marked the listener's object so far, and the
  // reference may dangle once a step carries the destruction out.
  EXPECT_EQ(listener.plain, 0);
  frames(1);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(TweenTest, AMissingObjectRaisesALookupError) {
  // The macro covers the whole expression, so the error may come from find() or from the use of
  // what it returns.
  EXPECT_THROW(tween::move_to(world.find("nowhere"), {.x = 1}), LookupError);
}

// Splashes pop in one after another; the last one's completion starts a tween on every text, from
// inside the advance that sends it, so that the list of tweens grows under the advance.
class Sequence : public Script {
 public:
  KILAT_MESSAGES(receive<&Sequence::splash_done>("splash_done"),
                 receive<&Sequence::text_done>("text_done"))
  void splash_done(int index) {
    // Every splash reports its index and the last one alone goes on: with five splashes that is 4.
    // The cast keeps the comparison signed, so an empty list gives -1 rather than a huge number.
    if (index != static_cast<int>(splashes.size()) - 1) return;
    // The delays stagger the texts by 0.3 s: the first starts at once, the fortieth after 11.7 s.
    for (std::size_t j = 0; j < texts.size(); ++j)
      tween::scale_to(texts[j], {.x = 1, .y = 1},
                      {.time = 0.2f,
                       .delay = 0.3f * static_cast<float>(j),
                       .ease = Ease::OutCubic,
                       .complete_target = object(),
                       .complete_message = "text_done"});
  }
  void text_done() { ++texts_done; }
  std::vector<Obj> splashes;
  std::vector<Obj> texts;
  int texts_done = 0;
};

TEST_F(TweenTest, CompletionsMayStartTweensWhileTweensAdvance) {
  auto& sequence = world.create_object("canvas").add<Sequence>();
  // Forty tweens join the list during a single send. An advance that held a reference into its
  // list across that send could be left pointing at storage that has moved.
  for (int j = 0; j < 40; ++j) {
    GameObject& text = world.create_object("text");
    text.local_scale = {0, 0, 1};
    sequence.texts.emplace_back(text);
  }
  for (int i = 0; i < 5; ++i) {
    GameObject& splash = world.create_object("splash");
    splash.local_scale = {1.5f, 1.5f, 1};
    tween::scale_from(splash, {.x = 0, .y = 0},
                      {.time = 0.1f,
                       .delay = 0.2f * static_cast<float>(i),
                       .complete_target = sequence.object(),
                       .complete_message = "splash_done",
                       .complete_arg = i});
    // The list must be complete before the first completion, since splash_done() compares with its
    // size. That holds because nothing completes until the frames below run.
    sequence.splashes.emplace_back(splash);
  }
  // The last splash ends after 0.8 + 0.1 s and the last text 11.7 + 0.2 s later, about 12.8 s in
  // all. At 60 frames a second this runs for 14 s.
  frames(60 * 14);
  EXPECT_EQ(sequence.texts_done, 40);
  for (const Obj& text : sequence.texts) EXPECT_EQ(text->local_scale, (Vec3{1, 1, 1}));
  for (const Obj& splash : sequence.splashes) EXPECT_EQ(splash->local_scale, (Vec3{1.5f, 1.5f, 1}));
}

TEST_F(TweenTest, TheIndexStaysRightAfterEndedTweensAreSwept) {
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 30; ++i) {
    GameObject& b = world.create_object("b");
    // The times run from 0.1 s to 3 s in list order, so the tweens that end first sit at the front
    // and their removal shifts all the others.
    tween::move_to(b, {.x = 10}, linear(0.1f * static_cast<float>(i + 1)));
    boxes.push_back(&b);
  }
  // Between 1.0 and 1.1 s, so rounding in the times cannot change which tweens have ended.
  advance(1.05f);  // the first ten have ended and the rest moved down the list
  ASSERT_EQ(world.tweens().running_count(), 20u);
  for (int i = 10; i < 30; ++i) {
    GameObject& b = *boxes[static_cast<std::size_t>(i)];
    EXPECT_TRUE(world.tweens().is_running(b, TweenKind::Move));
    // The time comes from the same expression as at the start and is therefore the same float,
    // which the test for an identical tween needs.
    tween::move_to(b, {.x = 10}, linear(0.1f * static_cast<float>(i + 1)));  // identical: dropped
    tween::move_to(b, {.y = 5}, linear(0.5f));                               // replaces it
  }
  // Neither the dropped nor the replacing calls change the count. A lookup that still pointed at
  // the old places would hit another box's tween or add a second one.
  EXPECT_EQ(world.tweens().running_count(), 20u);
  const float x = boxes[20]->position().x;
  advance(0.5f);
  for (int i = 10; i < 30; ++i) {
    EXPECT_EQ(boxes[static_cast<std::size_t>(i)]->position().y, 5);
    EXPECT_FALSE(world.tweens().is_running(*boxes[static_cast<std::size_t>(i)], TweenKind::Move));
  }
  EXPECT_EQ(boxes[20]->position().x, x);  // the replaced move to x went no further
}

}  // namespace
}  // namespace kilat
