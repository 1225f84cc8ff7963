#pragma once
// A headless run of the real "game_level" scene, with its own preference store in a fresh
// folder and the log captured. Tests step frames of exactly 1/60 s.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/store/prefs_store.h"
#include "scenes/scenes.h"
#include "state/names.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "world/sc_obj_level.h"

namespace kilat::testing {

class RunFixture : public ::testing::Test {
 protected:
  RunFixture() {
    prefs = std::make_unique<PrefsStore>(
        (std::filesystem::path(folder_.path()) / "prefs.dat").string());
    world.set_prefs(prefs.get());
    world.random().reseed(1);
    register_all_scenes(world);
  }

  /// Sets keys (before the scene loads, as the shop would have), then loads the run.
  void start_run() { world.load_scene_now(scenes::kGameLevel); }
  /// Loads the run, plays its first frame, then takes every bear and bat off its chunks.
  void start_run_without_enemies() {
    start_run();
    frames(1);
    for (GameObject* chunk : object(objects::kObjLevel).children())
      for (GameObject* child : chunk->children())
        if (child->name() == "bear" || child->name() == "bat") world.destroy(*child);
  }
  /// Loads the run on flat chunks only and takes every enemy off them after its first frame.
  void start_flat_run_without_enemies() {
    start_run();
    auto& streamer = script<sc_obj_level>(objects::kObjLevel);
    for (auto& entry : streamer.levelGame) entry = streamer.levelGame.at(0);
    frames(1);
    for (Obj enemy : world.find_all_with_tag(tags::kEnemy)) world.destroy(enemy);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  /// A key pressed in one frame and released in the next.
  void press(Key key) {
    world.input().queue_key(key, true);
    world.step(kFrame);
    world.input().queue_key(key, false);
    world.step(kFrame);
  }
  GameObject& object(std::string_view name) { return *world.find(name); }
  template <class T>
  T& script(std::string_view name) {
    return *world.find(name)->get<T>();
  }

  // Removed after everything else has gone: the store's writer thread may still be finishing a
  // file until the store itself is destroyed.
  TempFolder folder_{"kilat-run-"};
  LogCapture log;
  std::unique_ptr<PrefsStore> prefs;
  World world;  // after the store: it goes first
};

}  // namespace kilat::testing
