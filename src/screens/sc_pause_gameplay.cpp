#include "screens/sc_pause_gameplay.h"

#include "platform/canvas.h"
#include "platform/prefs_store.h"
#include "state/names.h"

using namespace kilat;

void sc_pause_gameplay::frame_step() {
  if (input().back_pressed()) panggil_pause_proses();
}

void sc_pause_gameplay::panggil_pause_proses() {
  Canvas& canvas = *find(objects::kCanvasPause)->get<Canvas>();
  if (statPauseGame) {
    canvas.set_enabled(false);
    time().time_scale = 1;
    statPauseGame = false;
  } else {
    canvas.set_enabled(true);
    time().time_scale = 0;
    statPauseGame = true;
    world().prefs().request_flush();  // a paused game may be closed
  }
}

void sc_pause_gameplay::back_to_menu() {
  world().load_scene(scenes::kMainMenu);
}
