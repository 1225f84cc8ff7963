#pragma once
// The reference workload of the benchmark scenes, held on top of the real run: every ground
// chunk carries at least two bears and 22 bats (12 and 132 over six chunks), and the soul
// pickups in flight are topped up to their number every frame, each placed ahead of the hero
// on the chunk under it. The hero is kept invulnerable, so that no hit stops the level.
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "platform/script.h"

class bench_workload : public kilat::Script {
 public:
  static constexpr int kBearsPerChunk = 2;
  static constexpr int kBatsPerChunk = 22;

  std::string scene_label;  // names the scene in the log line
  int souls = 0;            // pickups kept in flight
  int bears_per_chunk = kBearsPerChunk;
  int bats_per_chunk = kBatsPerChunk;
  kilat::Template preBear;
  kilat::Template preBat;
  kilat::Template preSoul;

  void start() override;
  void frame_step() override;

  /// The workload as it stands: live, not marked for destruction.
  [[nodiscard]] int chunk_count() const;
  [[nodiscard]] int bear_count() const { return live(bears_); }
  [[nodiscard]] int bat_count() const { return live(bats_); }
  [[nodiscard]] int soul_count() const { return live(souls_); }
  /// Bears and bats on the chunk appended last.
  [[nodiscard]] int bears_on_newest_chunk() const;
  [[nodiscard]] int bats_on_newest_chunk() const;

 private:
  void adopt_new_chunks();
  void fill_chunk(kilat::GameObject& chunk);
  void top_up_souls();
  [[nodiscard]] static int live(const std::vector<kilat::Obj>& list);
  [[nodiscard]] int on_newest_chunk(std::string_view name) const;
  static void prune(std::vector<kilat::Obj>& list);

  kilat::Random placement_{20261224};  // its own draws: the game's stay as in a normal run
  kilat::Obj level_;
  kilat::Obj hero_;
  kilat::Obj newest_chunk_;
  std::vector<kilat::Obj> bears_;
  std::vector<kilat::Obj> bats_;
  std::vector<kilat::Obj> souls_;
  bool logged_ = false;
};
