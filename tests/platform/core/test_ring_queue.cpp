// The routines' wake-up queue keeps its order through every wrap of the ring and every growth,
// also a growth while the front has wrapped past the ring's end: checked against std::deque.
#include <gtest/gtest.h>

#include <deque>

#include "platform/core/random.h"
#include "platform/core/ring_queue.h"

namespace kilat {
namespace {

TEST(RingQueue, KeepsFirstInFirstOutThroughWrapsAndGrowth) {
  RingQueue<int> ring;
  std::deque<int> model;
  Random draws(7);
  int next = 0;
  // Bursts of pushes and pops of changing sizes: the ring fills, wraps, grows and drains.
  for (int burst = 0; burst < 400; ++burst) {
    const int pushes = draws.range_int(0, 150);
    const int pops = draws.range_int(0, 150);
    for (int i = 0; i < pushes; ++i) {
      ring.push_back(next);
      model.push_back(next++);
      ASSERT_EQ(ring.back(), model.back());
    }
    for (int i = 0; i < pops && !model.empty(); ++i) {
      ASSERT_EQ(ring.front(), model.front());
      ring.pop_front();
      model.pop_front();
    }
    ASSERT_EQ(ring.size(), model.size());
    ASSERT_EQ(ring.empty(), model.empty());
  }
  while (!model.empty()) {
    ASSERT_EQ(ring.front(), model.front());
    ring.pop_front();
    model.pop_front();
  }
  ring.push_back(-1);
  ring.clear();
  EXPECT_TRUE(ring.empty());
  ring.push_back(5);
  EXPECT_EQ(ring.front(), 5);
  EXPECT_EQ(ring.back(), 5);
}

}  // namespace
}  // namespace kilat
