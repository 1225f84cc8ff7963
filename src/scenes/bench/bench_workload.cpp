/*
 * Keeps a fixed load of bears, bats and souls on the streamed level and measures what a frame of
 * it costs. start() fills each chunk but the first and creates the souls under that first one;
 * after that tanah_tambahan() has to run for each appended chunk, to fill it and move the souls
 * along. frame_step() only counts frames, takes a snapshot after the warm-up and has the
 * difference logged at the end. The counting methods walk the objects anew at each call, so there
 * is no tally to keep in step.
 */
#include "scenes/bench/bench_workload.h"

#include <cstdio>

#include "hero/sc_hero.h"
#include "platform/os/log.h"
#include "scenes/bench/bench_soul.h"
#include "scenes/run/chunks.h"
#include "state/names.h"
#include "world/sc_teks_distance.h"

using namespace kilat;

namespace {

// fill_chunk() and the counters know bears and bats by these names alone, so what preBear and
// preBat create must carry them.
constexpr std::string_view kBear = "bear";
constexpr std::string_view kBat = "bat";
// Chunk-local places, above the flat surface.
constexpr float kBearX[] = {14, 20};
constexpr float kBatHeights[] = {1.5f, 3};
constexpr int kBatColumns = 11;
constexpr float kCopyStep = 0.5f;  // along x, between the copies of a scaled workload
// Souls start within 2 units of this point, taken from the hero's place and the surface.
constexpr Vec2 kSoulCentre{8, 4};
constexpr float kSoulSpread = 2;

bool gone(const GameObject& o) {
  return o.destroy_pending();
}

}  // namespace

void bench_workload::start() {
  // Floats are 64 apart at -1e9: the hero's one more frame since its last hit never adds up.
  find(objects::kHero)->get<sc_hero>()->delayKebal = -1e9f;
  find(objects::kTxtDistance)->get<sc_teks_distance>()->waktu_muncul_boss = 0;
  GameObject& level = object();
  for (std::size_t i = 1; i < level.child_count(); ++i) fill_chunk(level.child(i));
  GameObject& first = level.child(0);
  const Vec3 hero = find(objects::kHero)->position();
  for (int i = 0; i < souls; ++i) {
    // dx is drawn before dy from a fixed seed, so the pattern is the same in each run. With the
    // hero at x = 0 the souls start at x from 6 to 10, and 2 to 6 above the surface.
    const float dx = placement_.range_float(-kSoulSpread, kSoulSpread);
    const float dy = placement_.range_float(-kSoulSpread, kSoulSpread);
    const Vec3 at{hero.x + kSoulCentre.x + dx, kit::kSurface + kSoulCentre.y + dy, 0};
    Obj made = create(preSoul, at);
    made->set_parent(&first);
    // Makes the anchor equal to the starting place, so a soul has nowhere to go until the hero
    // moves.
    made->get<bench_soul>()->home_offset = at - hero;
    souls_.push_back(made);
  }
  log_line(scene_label + ": " + std::to_string(chunk_count()) + " chunks, " +
           std::to_string(bear_count()) + " bears, " + std::to_string(bat_count()) + " bats, " +
           std::to_string(soul_count()) + " souls");
}

void bench_workload::frame_step() {
  ++frame_;
  // frame_ is raised first, so this is the 600th step and the log comes on the 4200th, with 3600
  // whole frames between.
  if (frame_ == kWarmupFrames) {
    warm_at_ = std::chrono::steady_clock::now();
    warm_ = world().counts();
  }
  if (frame_ == kWarmupFrames + kMeasuredFrames) log_counts();
}

void bench_workload::tanah_tambahan() {
  GameObject& level = object();
  // Relies on the streamer having appended the new chunk as the last child and not yet removed the
  // one at index 0.
  fill_chunk(level.child(level.child_count() - 1));
  // The oldest chunk is leaving: the souls move to the next one, where they are.
  GameObject& leaving = level.child(0);
  GameObject& next = level.child(1);
  for (Obj& soul : souls_)
    if (soul->parent() == &leaving) soul->set_parent(&next);
}

void bench_workload::fill_chunk(GameObject& chunk) {
  for (GameObject* child : chunk.children())
    if (child->name() == kBear || child->name() == kBat) world().destroy(*child);
  const Vec3 origin = chunk.position();
  auto place = [&](const Template& t, float x, float height) {
    create(t, origin + Vec3{x, kit::kSurface + height, 0})->set_parent(&chunk);
  };
  for (int copy = 0; copy < scale; ++copy) {
    // With scale 2 the bears stand at 14, 20, 14.5 and 20.5. Bats are 2 apart, so copy 4, shifted
    // by 2, is the first to fall on places already taken.
    const float shift = kCopyStep * static_cast<float>(copy);
    for (float x : kBearX) place(preBear, x + shift, 0);
    for (float height : kBatHeights)
      for (int column = 0; column < kBatColumns; ++column)
        place(preBat, 2 + 2 * static_cast<float>(column) + shift, height);
  }
}

// Per frame over the measured frames; waiting as the souls' frame steps find it.
void bench_workload::log_counts() {
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - warm_at_)
          .count();
  const FrameCounts& now = world().counts();
  const auto text = [](const char* format, double value) {
    char out[32];
    std::snprintf(out, sizeof out, format, value);
    return std::string(out);
  };
  // Subtracts as integers before dividing: 1200 to 37200 over 3600 frames prints as 10.00.
  // soul_contacts below is no such rate but the total since the souls were made.
  const auto per_frame = [&](std::uint64_t from, std::uint64_t to) {
    return text("%.2f", static_cast<double>(to - from) / kMeasuredFrames);
  };
  log_line(scene_label + " per frame: ms_per_frame=" + text("%.4f", ms / kMeasuredFrames) +
           " routines_started=" + per_frame(warm_.routines_started, now.routines_started) +
           " routines_resumed=" + per_frame(warm_.routines_resumed, now.routines_resumed) +
           " routines_waiting=" + std::to_string(world().routines().waiting()) +
           " contacts_delivered=" + per_frame(warm_.contacts_delivered, now.contacts_delivered) +
           " bodies_moved=" + per_frame(warm_.bodies_moved, now.bodies_moved) +
           " soul_contacts=" + std::to_string(soul_contacts()));
}

int bench_workload::chunk_count() const {
  int n = 0;
  for (const GameObject* chunk : object().children()) n += gone(*chunk) ? 0 : 1;
  return n;
}

// A chunk marked for destruction hides its children too, even those not marked themselves.
int bench_workload::count_on_chunks(std::string_view name) const {
  int n = 0;
  for (const GameObject* chunk : object().children())
    for (const GameObject* child : chunk->children())
      if (!gone(*chunk) && !gone(*child) && child->name() == name) ++n;
  return n;
}

int bench_workload::bear_count() const {
  return count_on_chunks(kBear);
}

int bench_workload::bat_count() const {
  return count_on_chunks(kBat);
}

int bench_workload::soul_count() const {
  int n = 0;
  for (const Obj& soul : souls_) n += soul.get() != nullptr && !gone(*soul) ? 1 : 0;
  return n;
}

int bench_workload::soul_contacts() const {
  int n = 0;
  for (const Obj& soul : souls_)
    if (soul.get() != nullptr) n += soul->get<bench_soul>()->contacts;
  return n;
}
