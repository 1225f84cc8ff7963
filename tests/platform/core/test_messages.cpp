// Messages by name: argument conversion, the missing-receiver log, routines started by message.
#include <gtest/gtest.h>

#include "platform/core/script.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using testing::kFrame;

// The value fields start at -1, which none of the messages sent here carries, so a field still at
// -1 means that its method was not called.
class Receiver1 : public Script {
 public:
  // Only the names listed here can be sent to this script. The parameter type of each method
  // decides how the argument is converted.
  KILAT_MESSAGES(receive<&Receiver1::plain>("plain"), receive<&Receiver1::number>("number"),
                 receive<&Receiver1::whole>("whole"), receive<&Receiver1::later>("later"))
  int plains = 0;
  float last_number = -1;
  int last_whole = -1;
  int later_runs_started = 0;
  int later_runs_finished = 0;
  void plain() { ++plains; }
  void number(float v) { last_number = v; }
  void whole(int v) { last_whole = v; }
  // One counter on each side of the wait tells a run that has begun from one that has been resumed
  // and finished.
  Routine later() {
    ++later_runs_started;
    co_await wait(0.1f);
    ++later_runs_finished;
  }
};

// A second script on the same object receives only some of the operations.
class Receiver2 : public Script {
 public:
  KILAT_MESSAGES(receive<&Receiver2::plain>("plain"))
  int plains = 0;
  void plain() { ++plains; }
};

class MessageTest : public ::testing::Test {
 protected:
  testing::LogCapture log;
  World world;
  // Members are initialised in the order they are declared: the object needs the world, and both
  // scripts need the object, so these lines must stay in this order.
  GameObject& target = world.create_object("target");
  Receiver1& r1 = target.add<Receiver1>();
  Receiver2& r2 = target.add<Receiver2>();
};

TEST_F(MessageTest, ReachesEveryScriptOfTheObjectThatReceivesIt) {
  EXPECT_TRUE(world.send(target, "plain"));
  EXPECT_EQ(r1.plains, 1);
  EXPECT_EQ(r2.plains, 1);
}

// Each case also checks the field its message should leave alone. Sending -2.7 to "whole" gives
// -2, where rounding down would give -3, and last_number stays at -1.
TEST_F(MessageTest, ArgumentsConvertToTheParameterType) {
  struct Case {
    const char* message;
    MsgArg arg;
    float number;
    int whole;
  };
  const Case cases[] = {
      {"number", MsgArg{-3}, -3.0f, -1},    // integer to number
      {"number", MsgArg{0.3f}, 0.3f, -1},   // number stays
      {"whole", MsgArg{4}, -1.0f, 4},       // integer stays
      {"whole", MsgArg{-2.7f}, -1.0f, -2},  // number to integer truncates toward zero
  };
  for (const Case& c : cases) {
    // Without this reset a value from an earlier case would linger: the 0.3 of the second would
    // still be in last_number when the third expects -1.
    r1.last_number = -1;
    r1.last_whole = -1;
    world.send(target, c.message, c.arg);
    EXPECT_FLOAT_EQ(r1.last_number, c.number) << c.message;
    EXPECT_EQ(r1.last_whole, c.whole) << c.message;
  }
}

TEST_F(MessageTest, AMissingArgumentArrivesAsZeroAndIsLogged) {
  world.send(target, "number");
  // Zero rather than the initial -1 shows that the method was still called despite the missing
  // argument.
  EXPECT_FLOAT_EQ(r1.last_number, 0.0f);
  EXPECT_TRUE(log.contains("\"number\" to \"target\" carries no argument"));
}

// Both sends answer false; Optional silences only the log. The second count searches for the bare
// name, so a line in other words would be noticed too.
TEST_F(MessageTest, NoReceiverIsLoggedUnlessMarkedOptional) {
  EXPECT_FALSE(world.send(target, "nobody_has_this"));
  EXPECT_EQ(log.count("message \"nobody_has_this\" has no receiver on \"target\""), 1u);
  EXPECT_FALSE(world.send(target, "nobody_has_this", {}, Receiver::Optional));
  EXPECT_EQ(log.count("nobody_has_this"), 1u);
}

// An empty handle throws, whereas an existing object without a receiver only makes send answer
// false.
TEST_F(MessageTest, SendingToAMissingObjectRaisesALookupError) {
  Obj nothing = world.find("ghost");
  EXPECT_THROW(world.send(nothing, "plain"), LookupError);
}

// The second send neither replaces nor waits for the run already under way; both runs wait side by
// side and both finish.
TEST_F(MessageTest, EachMessageToARoutineStartsANewRun) {
  world.send(target, "later");
  world.send(target, "later");
  EXPECT_EQ(r1.later_runs_started, 2);  // first steps run inside the sends
  EXPECT_EQ(r1.later_runs_finished, 0);
  // Six frames would come to just the 0.1 s of the wait, where rounding could decide; the seventh
  // brings about 0.117 s.
  for (int i = 0; i < 7; ++i) world.step(kFrame);  // 7/60 s > 0.1 s
  EXPECT_EQ(r1.later_runs_finished, 2);
}

}  // namespace
}  // namespace kilat
