/*
 * Ties each scene name to the function that builds it, covering the run, the menus, the controller
 * test and the two bench scenes. A new scene needs its builder's header above and a line below.
 */
#include "scenes/scenes.h"

#include "platform/core/world.h"
#include "scenes/bench/bench_scenes.h"
#include "scenes/menus/controls_menu.h"
#include "scenes/menus/equipment_menu.h"
#include "scenes/menus/game_over.h"
#include "scenes/menus/main_menu.h"
#include "scenes/menus/mission_menu.h"
#include "scenes/menus/shop_menu.h"
#include "scenes/run/game_level.h"
#include "scenes/test/test_controllers.h"
#include "state/names.h"

// The builders are passed as functions and not called, so nothing is built here. Names come from
// the shared scenes constants, except the controls menu and the benches, whose names live in kit.
void register_all_scenes(kilat::World& world) {
  world.register_scene(std::string(scenes::kGameLevel), kit::build_game_level);
  world.register_scene(std::string(scenes::kTestControllers), kit::build_test_controllers);
  world.register_scene(std::string(scenes::kMainMenu), kit::build_main_menu);
  world.register_scene(std::string(scenes::kShopMenu), kit::build_shop_menu);
  world.register_scene(std::string(scenes::kMissionMenu), kit::build_mission_menu);
  world.register_scene(std::string(scenes::kEquipmentMenu), kit::build_equipment_menu);
  world.register_scene(std::string(scenes::kGameOver), kit::build_game_over);
  world.register_scene(std::string(kit::kControlsMenu), kit::build_controls_menu);
  world.register_scene(std::string(kit::kBenchHeavy), kit::build_bench_heavy);
  world.register_scene(std::string(kit::kBenchLight), kit::build_bench_light);
}
