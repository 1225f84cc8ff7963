#pragma once
// The workload of the benchmark scenes, held on the level streamer's object "obj_level" on top of
// the real run, laid out as the Godot peer benchmark lays out its own: every chunk after the first
// one carries two bears and 22 bats in two rows, put there as the streamer appends the chunk in
// place of its own draws, and the souls hover around their anchors, carried by the oldest chunk
// and handed to the next one before it goes. The hero is invulnerable and the boss never comes.
// Over the peer's measured frames (after its warm-up), the wall time per frame and the engine's
// per-frame counts are logged once, at their end, timed from the same point of the frame as the
// peer times its own.
#include <chrono>
#include <string>
#include <vector>

#include "platform/core/frame_counts.h"
#include "platform/core/random.h"
#include "platform/core/script.h"

class bench_workload : public kilat::Script {
 public:
  KILAT_MESSAGES(kilat::receive<&bench_workload::tanah_tambahan>("tanah_tambahan"))

  static constexpr int kBearsPerChunk = 2;
  static constexpr int kBatsPerChunk = 22;
  static constexpr int kWarmupFrames = 600;
  static constexpr int kMeasuredFrames = 3600;

  std::string scene_label;  // names the scene in the log lines
  int souls = 0;
  int scale = 1;  // copies of each chunk's bears and bats
  kilat::Template preBear;
  kilat::Template preBat;
  kilat::Template preSoul;

  void start() override;
  void frame_step() override;
  /// Answers the streamer's append, which it follows on the same object: fills the new chunk
  /// and takes the souls off the chunk that is leaving.
  void tanah_tambahan();

  /// The workload as it stands, not counting what is marked for destruction.
  [[nodiscard]] int chunk_count() const;
  [[nodiscard]] int bear_count() const;
  [[nodiscard]] int bat_count() const;
  [[nodiscard]] int soul_count() const;
  /// Contacts the souls have met.
  [[nodiscard]] int soul_contacts() const;

 private:
  void fill_chunk(kilat::GameObject& chunk);
  void log_counts();
  [[nodiscard]] int count_on_chunks(std::string_view name) const;

  kilat::Random placement_{12345};  // its own draws: the game's stay as in a normal run
  std::vector<kilat::Obj> souls_;
  kilat::FrameCounts warm_;
  std::chrono::steady_clock::time_point warm_at_;
  int frame_ = 0;
};
