/*
 * Switches the run between playing and paused, keeping the pause canvas, the time scale and
 * statPauseGame in step. The back key flips the state, while losing the window can only pause.
 */
#include "screens/sc_pause_gameplay.h"

#include "platform/store/prefs_store.h"
#include "platform/ui/canvas.h"
#include "state/names.h"

using namespace kilat;

void sc_pause_gameplay::frame_step() {
  // One branch per frame: if both events came together, two toggles would cancel each other out.
  if (input().back_pressed()) {
    panggil_pause_proses();
  } else if (input().window().went_away() && !statPauseGame && !death_screen_up()) {
    panggil_pause_proses();  // a run left alone would go on unseen
  }
}

bool sc_pause_gameplay::death_screen_up() {
  // Asks the canvas itself, so no separate flag has to follow deaths and revives.
  return find(objects::kCanvasDeath)->get<Canvas>()->shown();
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
