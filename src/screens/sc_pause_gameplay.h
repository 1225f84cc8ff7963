#pragma once
// The pause screen on "Canvas_pause": the back key or the pause and resume buttons stop and
// restart the game's time, and losing the window pauses a running game; its menu button leaves
// for the main menu.
#include "platform/core/script.h"

class sc_pause_gameplay : public kilat::Script {
 public:
  KILAT_FIELDS(KILAT_FIELD(sc_pause_gameplay, statPauseGame))
  bool statPauseGame = false;

  void frame_step() override;
  /// Pauses, or resumes when paused.
  void panggil_pause_proses();
  /// Leaves for the main menu at once; the run record is not saved.
  void back_to_menu();

 private:
  /// The death screen is up: losing the window does not pause over it. The sign panel is
  /// paused over like the run, and its timer waits.
  bool death_screen_up();
};
