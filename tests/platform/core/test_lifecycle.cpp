// Order of loaded, start, physics and frame steps, for scene objects and for objects created
// while a frame runs; destruction at the end of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/script.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using testing::kFrame;

std::vector<std::string>* g_events = nullptr;

void record(const Script& s, const std::string& what) {
  g_events->push_back(s.object().name() + "." + what + "@" +
                      std::to_string(s.world().time().frame_count));
}

class Recorder : public Script {
 public:
  void loaded() override { record(*this, "loaded"); }
  void start() override { record(*this, "start"); }
  void frame_step() override { record(*this, "frame"); }
  void physics_step() override { record(*this, "physics"); }
};

// Creates one child object with a Recorder during its first frame step.
class Spawner : public Recorder {
 public:
  void frame_step() override {
    Recorder::frame_step();
    if (spawned_) return;
    spawned_ = true;
    Template t{"spawned", [](GameObject& root) { root.add<Recorder>(); }};
    create(t, {});
    record(*this, "after-create");
  }

 private:
  bool spawned_ = false;
};

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() { g_events = &events; }
  ~LifecycleTest() override { g_events = nullptr; }
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }
  std::vector<std::string> events;
  testing::LogCapture log;
  World world;
};

TEST_F(LifecycleTest, SceneScriptsAllLoadBeforeAnyStarts) {
  world.register_scene("s", [](World& w) {
    w.create_object("a").add<Recorder>();
    w.create_object("b").add<Recorder>();
  });
  world.load_scene_now("s");
  EXPECT_EQ(take(), (std::vector<std::string>{"a.loaded@0", "b.loaded@0"}));
  world.step(kFrame);  // 1/60 s: no physics step yet, so the starts run at the frame phase
  EXPECT_EQ(take(), (std::vector<std::string>{"a.start@1", "b.start@1", "a.frame@1", "b.frame@1"}));
  world.step(kFrame);  // 2/60 s holds one 0.02 s physics step
  EXPECT_EQ(take(),
            (std::vector<std::string>{"a.physics@2", "b.physics@2", "a.frame@2", "b.frame@2"}));
}

TEST_F(LifecycleTest, StartPrecedesTheFirstPhysicsStepWhenThatComesFirst) {
  world.create_object("a").add<Recorder>();
  take();
  world.step(0.025f);
  EXPECT_EQ(take(), (std::vector<std::string>{"a.start@1", "a.physics@1", "a.frame@1"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringAFrameLoadsAtOnceAndJoinsTheNextPhase) {
  world.create_object("spawner").add<Spawner>();
  take();
  world.step(kFrame);
  // Loaded runs inside create(); the new object takes no frame step in the frame that made it.
  EXPECT_EQ(take(), (std::vector<std::string>{"spawner.start@1", "spawner.frame@1",
                                              "spawned.loaded@1", "spawner.after-create@1"}));
  world.step(kFrame);
  EXPECT_EQ(take(),
            (std::vector<std::string>{"spawned.start@2", "spawner.physics@2", "spawned.physics@2",
                                      "spawner.frame@2", "spawned.frame@2"}));
}

// The engine walks only the scripts that have each step; those it skips still load and start,
// and the rest keep their creation order.
TEST_F(LifecycleTest, ScriptsWithOnlySomeStepsKeepTheirOrderAndTheirStarts) {
  struct PhysicsOnly : public Script {
    void start() override { record(*this, "start"); }
    void physics_step() override { record(*this, "physics"); }
  };
  struct FrameOnly : public Script {
    void frame_step() override { record(*this, "frame"); }
  };
  struct NoSteps : public Script {
    void start() override { record(*this, "start"); }
  };
  world.create_object("p").add<PhysicsOnly>();
  world.create_object("f").add<FrameOnly>();
  world.create_object("n").add<NoSteps>();
  world.create_object("r").add<Recorder>();
  take();
  world.step(0.025f);
  EXPECT_EQ(take(), (std::vector<std::string>{"p.start@1", "n.start@1", "r.start@1", "p.physics@1",
                                              "r.physics@1", "f.frame@1", "r.frame@1"}));
}

TEST_F(LifecycleTest, InactiveObjectsNeitherStartNorStepUntilActivated) {
  GameObject& parent = world.create_object("parent");
  GameObject& child = world.create_object("child", &parent);
  child.add<Recorder>();
  parent.set_active(false);
  take();
  world.step(kFrame);
  EXPECT_TRUE(take().empty());
  parent.set_active(true);
  world.step(kFrame);
  EXPECT_EQ(take(),
            (std::vector<std::string>{"child.start@2", "child.physics@2", "child.frame@2"}));
}

// Destroys its target (and counts its own steps) in its frame step.
class Destroyer : public Script {
 public:
  Obj target;
  bool found_during_frame = false;
  void frame_step() override {
    if (!target) return;
    destroy(target);
    found_during_frame = static_cast<bool>(find("victim"));
  }
};

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
  GameObject& victim = world.create_object("victim");
  GameObject& child = world.create_object("victim_child", &victim);
  child.add<Recorder>();
  Obj victim_handle = victim;
  Obj child_handle = child;
  // Created after the victim, so the victim's child steps before the destroyer in each walk.
  auto& destroyer = world.create_object("destroyer").add<Destroyer>();
  world.step(kFrame);
  take();
  destroyer.target = victim_handle;
  world.advance(kFrame);
  EXPECT_TRUE(destroyer.found_during_frame);  // still there until the end of the frame
  EXPECT_TRUE(victim_handle);
  world.finish_frame();
  EXPECT_FALSE(victim_handle);
  EXPECT_FALSE(child_handle);
  EXPECT_FALSE(world.find("victim_child"));
  take();
  world.step(kFrame);
  EXPECT_TRUE(take().empty());  // nothing reaches the destroyed child afterwards
}

TEST_F(LifecycleTest, ObjectsMarkedForDestructionAreSkippedByTheRestOfTheFrame) {
  auto& destroyer = world.create_object("destroyer").add<Destroyer>();
  GameObject& later = world.create_object("victim");
  later.add<Recorder>();
  world.step(kFrame);
  take();
  destroyer.target = later;
  world.step(kFrame);
  // The victim steps after the destroyer in the walk; marked, it is skipped.
  for (const std::string& e : take()) EXPECT_EQ(e.find("victim.frame"), std::string::npos) << e;
}

TEST_F(LifecycleTest, AChildMovedOutOfADestroyedParentStillGoes) {
  GameObject& parent = world.create_object("parent");
  GameObject& child = world.create_object("child", &parent);
  Obj child_handle = child;
  world.destroy(parent);
  child.set_parent(nullptr);  // marked with its parent, then taken out from under it
  world.finish_frame();
  EXPECT_FALSE(child_handle);
  EXPECT_EQ(world.object_count(), 0u);
}

// A pickup collected in the frame in which its chunk hands it on to the next one: destroyed on
// its own, then moved. It goes once; going twice tore down its physics body twice.
TEST_F(LifecycleTest, AnObjectDestroyedAndThenMovedGoesOnce) {
  struct Detaches : Component {
    int* count;
    explicit Detaches(int* c) : count(c) {}
    void on_detach() override { ++*count; }
  };
  int detached = 0;
  GameObject& from = world.create_object("from");
  GameObject& to = world.create_object("to");
  GameObject& moved = world.create_object("moved", &from);
  moved.add<Detaches>(&detached);
  Obj handle = moved;
  world.destroy(moved);
  moved.set_parent(&to);
  world.finish_frame();
  EXPECT_FALSE(handle);
  EXPECT_EQ(detached, 1);
  EXPECT_EQ(world.object_count(), 2u);
}

TEST_F(LifecycleTest, AnObjectPutUnderADestroyedParentGoesWithItAndNothingOfItRunsAgain) {
  // Both ways in: made as the child, and made free then re-parented (a pickup handed to a chunk
  // that was marked earlier in the same frame).
  GameObject& parent = world.create_object("parent");
  world.destroy(parent);
  world.create_object("made_under", &parent).add<Recorder>();
  Obj moved = world.create(Template{"moved", [](GameObject& root) { root.add<Recorder>(); }}, {});
  moved->set_parent(&parent);
  EXPECT_TRUE(moved->destroy_pending());
  world.finish_frame();
  EXPECT_FALSE(moved);
  EXPECT_EQ(world.object_count(), 0u);
  take();
  world.step(kFrame);  // their starts were due: they must not reach freed scripts
  EXPECT_TRUE(take().empty());
  EXPECT_TRUE(world.find_all_scripts<Recorder>().empty());
}

// Many namesakes and siblings going in one frame: the rest keep their order, the lookups by name
// and by tag find the right survivors, and nothing of the gone remains anywhere.
TEST_F(LifecycleTest, ManyGoingAtOnceLeaveTheRestInOrderAndFindable) {
  GameObject& parent = world.create_object("parent");
  std::vector<GameObject*> kids;
  for (int i = 0; i < 12; ++i) {
    GameObject& kid = world.create_object("soul", &parent);
    kid.set_tag(i % 3 == 0 ? "keep" : "drop");
    world.create_object("spark", &kid);
    kids.push_back(&kid);
  }
  std::vector<Obj> kept;
  for (int i = 0; i < 12; ++i) {
    if (i % 3 == 0) {
      kept.emplace_back(*kids[i]);
    } else {
      world.destroy(Obj(*kids[i]));
    }
  }
  const Obj first_gone(*kids[1]);
  kids[0]->set_active(false);  // the first namesake left is inactive: find passes it by
  world.step(kFrame);
  EXPECT_EQ(first_gone.get(), nullptr);
  ASSERT_EQ(parent.child_count(), kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(&parent.child(i), kept[i].get());
  EXPECT_EQ(world.find("soul").get(), kept[1].get());
  EXPECT_EQ(world.find_all_with_tag("keep").size(), 3u);  // the inactive one is not listed
  EXPECT_TRUE(world.find_all_with_tag("drop").empty());
  EXPECT_EQ(world.object_count(), 1u + 2 * kept.size());
  world.destroy(Obj(parent));
  world.step(kFrame);
  EXPECT_EQ(world.object_count(), 0u);
  EXPECT_EQ(world.find("spark").get(), nullptr);
}

// A handle's slot and generation, which only the world reads; the test reads them to know that
// a new object really sits in the slot a destroyed one left.
struct HandleBits {
  World* world;
  std::uint32_t index;
  std::uint32_t generation;
};
static_assert(sizeof(HandleBits) == sizeof(Obj) && std::is_trivially_copyable_v<Obj>);
HandleBits bits_of(const Obj& handle) {
  HandleBits bits{};
  std::memcpy(&bits, &handle, sizeof bits);
  return bits;
}

TEST_F(LifecycleTest, HandlesOfReusedSlotsStayStale) {
  // Three objects in turn in one slot: each handle reaches its own object only, and a stale one
  // neither reads, destroys nor messages the object that took its slot.
  std::vector<Obj> old;
  for (const char* name : {"first", "second", "third"}) {
    SCOPED_TRACE(name);
    GameObject& made = world.create_object(name);
    const Obj handle(made);
    for (const Obj& gone : old) {
      EXPECT_EQ(bits_of(gone).index, bits_of(handle).index) << "the freed slot is taken again";
      EXPECT_NE(bits_of(gone).generation, bits_of(handle).generation);
      EXPECT_FALSE(gone);
      EXPECT_EQ(gone.get(), nullptr);
      EXPECT_FALSE(gone == handle);
      EXPECT_THROW((void)gone->name(), LookupError);
      EXPECT_THROW(world.send(gone, "anything"), LookupError);
      world.destroy(gone);
      EXPECT_FALSE(made.destroy_pending());
    }
    world.finish_frame();
    ASSERT_EQ(handle.get(), &made) << "a stale handle's destroy reached the slot's new object";
    world.destroy(handle);
    world.finish_frame();
    old.push_back(handle);
  }
}

TEST_F(LifecycleTest, SlotsFreedWithAParentGoToNewObjectsThatOldHandlesNeverReach) {
  GameObject& parent = world.create_object("parent");
  const std::vector<Obj> gone = {Obj(parent), Obj(world.create_object("child", &parent)),
                                 Obj(world.create_object("grandchild", &parent.child(0)))};
  world.destroy(gone[0]);
  world.finish_frame();
  std::vector<Obj> fresh;
  for (int i = 0; i < 3; ++i) fresh.emplace_back(world.create_object("new"));
  for (const Obj& old : gone) {
    EXPECT_EQ(old.get(), nullptr);
    const bool reused = std::any_of(fresh.begin(), fresh.end(), [&](const Obj& now) {
      return bits_of(now).index == bits_of(old).index;
    });
    EXPECT_TRUE(reused) << "slot " << bits_of(old).index << " stayed empty";
  }
  for (const Obj& now : fresh) EXPECT_EQ(now->name(), "new");
  EXPECT_EQ(world.object_count(), 3u);
}

TEST_F(LifecycleTest, TemplatesArePlacedBeforeTheirScriptsLoad) {
  Vec3 seen{};
  Template t{"thing", [&seen](GameObject& root) {
               struct Peek : Script {
                 Vec3* out;
                 explicit Peek(Vec3* o) : out(o) {}
                 void loaded() override { *out = object().position(); }
               };
               root.add<Peek>(&seen);
             }};
  GameObject& parent = world.create_object("parent");
  parent.local_position = {10, 0, 0};
  Obj made = world.create(t, {3, 4, 0});
  EXPECT_EQ(seen, (Vec3{3, 4, 0}));
  made->set_parent(&parent);  // keeps its world position
  EXPECT_EQ(made->position(), (Vec3{3, 4, 0}));
  EXPECT_EQ(made->local_position, (Vec3{-7, 4, 0}));
}

}  // namespace
}  // namespace kilat
