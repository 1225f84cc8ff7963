/*
 * Keeps a steady load on a running level. start() looks up the level and the hero, and
 * frame_step() then fills newly appeared chunks with enemies, replaces soul pickups that are gone
 * and logs the totals once. newest_chunk_ remembers how far the filling has got. The three lists
 * hold handles to bears, bats and souls, and are pruned before their sizes are relied on.
 */
#include "scenes/bench/bench_workload.h"

#include <algorithm>

#include "hero/sc_hero.h"
#include "platform/log.h"
#include "state/names.h"

using namespace kilat;

namespace {

// Enemies are recognised by object name, so preBear and preBat must produce objects with these
// names, or the counts for the newest chunk miss them.
constexpr std::string_view kBear = "bear";
constexpr std::string_view kBat = "bat";
constexpr float kChunkLength = 25;

// A handle can still resolve while its object waits to be destroyed, so both states count as gone.
bool gone(const Obj& o) {
  const GameObject* object = o.get();
  return object == nullptr || object->destroy_pending();
}

}  // namespace

// frame_step() uses both handles without a check, so the scene needs a level and a hero by then.
void bench_workload::start() {
  level_ = find(objects::kObjLevel);
  hero_ = find(objects::kHero);
}

void bench_workload::frame_step() {
  // Invulnerable as just after a hit: hits are dropped and never stop the level.
  hero_->get<sc_hero>()->delayKebal = 0;
  // Chunks come before the log line below, which would otherwise report the bears and bats as
  // missing on the first frame.
  adopt_new_chunks();
  top_up_souls();
  if (!logged_) {
    logged_ = true;
    log_line(scene_label + ": " + std::to_string(chunk_count()) + " chunks, " +
             std::to_string(bear_count()) + " bears, " + std::to_string(bat_count()) + " bats, " +
             std::to_string(soul_count()) + " souls");
  }
}

int bench_workload::chunk_count() const {
  return static_cast<int>(level_->child_count());
}

// New chunks are appended after the newest one; each is filled once, when it first appears.
void bench_workload::adopt_new_chunks() {
  const auto& chunks = level_->children();
  std::size_t first_new = 0;
  // Searches from the back, where the last known chunk normally is. With six chunks, a match at
  // index 4 gives first_new = 5 and one chunk is filled; a match at index 5 gives 6 and none is.
  // On the first frame nothing matches, so all are filled.
  for (std::size_t i = chunks.size(); i-- > 0;)
    if (Obj(chunks[i]) == newest_chunk_) {
      first_new = i + 1;
      break;
    }
  for (std::size_t i = first_new; i < chunks.size(); ++i) fill_chunk(*chunks[i]);
  if (!chunks.empty()) newest_chunk_ = Obj(chunks.back());
  prune(bears_);
  prune(bats_);
}

// Counts the enemies the chunk already has and creates just the shortfall: with one bear present
// and two wanted, one is added, at spots[1]. A chunk that has more keeps them.
void bench_workload::fill_chunk(GameObject& chunk) {
  int bears = 0, bats = 0;
  for (GameObject* child : chunk.children()) {
    if (child->name() == kBear) {
      bears_.emplace_back(*child);
      ++bears;
    } else if (child->name() == kBat) {
      bats_.emplace_back(*child);
      ++bats;
    }
  }
  const Vec3 spots[] = {chunk.find_child(objects::kEnemySpot1)->position(),
                        chunk.find_child(objects::kEnemySpot2)->position(),
                        chunk.find_child(objects::kEnemySpot3)->position()};
  auto place = [&](const Template& t, Vec3 at, std::vector<Obj>& into) {
    Obj made = create(t, at);
    made->set_parent(&chunk);
    into.push_back(made);
  };
  for (; bears < bears_per_chunk; ++bears) place(preBear, spots[bears % 3], bears_);
  // Rows of bats two units apart from the spots, as the streamer lays them out.
  for (; bats < bats_per_chunk; ++bats)
    place(preBat, spots[bats % 3] + Vec3{2.0f * static_cast<float>(bats / 3 % 4), 0, 0}, bats_);
}

// Pruning first makes the list's size equal the number of live souls, which the loop below
// compares with the target.
void bench_workload::top_up_souls() {
  prune(souls_);
  const Vec3 hero = hero_->position();
  while (static_cast<int>(souls_.size()) < souls) {
    const Vec3 at{hero.x + placement_.range_float(3, 14), hero.y + placement_.range_float(0, 4), 0};
    GameObject* under = nullptr;
    // The range is half open, so a soul on a seam belongs to one chunk: with chunks at 0 and 25, x
    // = 25 falls to the second.
    for (GameObject* chunk : level_->children()) {
      const float x0 = chunk->position().x;
      if (at.x >= x0 && at.x < x0 + kChunkLength) under = chunk;
    }
    Obj made = create(preSoul, at);
    made->set_parent(under);
    souls_.push_back(made);
  }
}

int bench_workload::bears_on_newest_chunk() const {
  return on_newest_chunk(kBear);
}

int bench_workload::bats_on_newest_chunk() const {
  return on_newest_chunk(kBat);
}

// Reads the chunk's own children instead of the lists, and gives 0 while no newest chunk is known.
int bench_workload::on_newest_chunk(std::string_view name) const {
  const GameObject* chunk = newest_chunk_.get();
  if (chunk == nullptr) return 0;
  return static_cast<int>(std::count_if(
      chunk->children().begin(), chunk->children().end(),
      [&](const GameObject* child) { return child->name() == name && !child->destroy_pending(); }));
}

// Skips gone handles without removing them, so the counts hold between prunes and the list stays
// unchanged.
int bench_workload::live(const std::vector<Obj>& list) {
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [](const Obj& o) { return !gone(o); }));
}

void bench_workload::prune(std::vector<Obj>& list) {
  std::erase_if(list, gone);
}
