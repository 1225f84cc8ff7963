// A joining thread asks its body to stop and waits for it, whether destroyed or assigned over.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/os/joining_thread.h"

namespace kilat {
namespace {

// Runs until asked to stop, then says it has returned.
JoiningThread until_stopped(std::atomic<bool>& returned) {
  return JoiningThread([&returned](const JoiningThread::StopFlag& stop) {
    while (!stop) std::this_thread::yield();
    returned = true;
  });
}

TEST(JoiningThread, DestroyingAsksTheBodyToStopAndWaitsForIt) {
  std::atomic<bool> returned{false};
  { const JoiningThread thread = until_stopped(returned); }
  EXPECT_TRUE(returned);
}

TEST(JoiningThread, AssigningOverStopsTheOldBodyAndKeepsTheNewRunning) {
  std::atomic<bool> first{false}, second{false};
  JoiningThread thread = until_stopped(first);
  thread = until_stopped(second);
  EXPECT_TRUE(first) << "the old body was waited for";
  EXPECT_FALSE(second);
  thread = JoiningThread();
  EXPECT_TRUE(second);
}

TEST(JoiningThread, AMovedThreadStopsOnlyOnceItsNewOwnerGoes) {
  std::atomic<bool> returned{false};
  JoiningThread outer;
  {
    JoiningThread inner = until_stopped(returned);
    outer = std::move(inner);
  }
  EXPECT_FALSE(returned) << "the moved-from one owned nothing";
  outer.stop_and_join();
  EXPECT_TRUE(returned);
}

}  // namespace
}  // namespace kilat
