#pragma once
// A world with its own preference store in a fresh folder, for benchmarks of real scenes.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/world.h"
#include "platform/store/prefs_store.h"
#include "scenes/scenes.h"

namespace kilat::bench {

class BenchWorld {
 public:
  explicit BenchWorld(std::string_view folder_name)
      : folder_(std::filesystem::temp_directory_path() / std::string(folder_name)) {
    std::filesystem::create_directories(folder_);
    prefs_ = std::make_unique<PrefsStore>((folder_ / "prefs.dat").string());
    world_ = std::make_unique<World>();
    world_->set_prefs(prefs_.get());
    world_->random().reseed(1);
    register_all_scenes(*world_);
  }
  BenchWorld(const BenchWorld&) = delete;
  BenchWorld& operator=(const BenchWorld&) = delete;
  ~BenchWorld() {
    world_.reset();
    prefs_.reset();  // its writer may still be finishing a file until it has gone
    std::filesystem::remove_all(folder_);
  }

  World& world() { return *world_; }
  /// Loads the scene and plays `frames` frames of 1/60 s.
  void start(std::string_view scene, int frames) {
    world_->load_scene_now(scene);
    for (int i = 0; i < frames; ++i) world_->step(1.0f / 60);
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<World> world_;
};

}  // namespace kilat::bench
