/*
 * Plays the close clip, then loads `tujuan` after half a second; the first press sets `pergi`,
 * which stays set here, so later presses return before touching the sound.
 */
#include "menus/sc_backmenu.h"

#include "platform/audio/audio_player.h"
#include "platform/store/prefs_store.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_backmenu::start() {
  scSFX = object().get<AudioPlayer>();
  scSFX->volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
}

void sc_backmenu::func_backtomenu() {
  if (pergi) return;
  pergi = true;
  scSFX->clip = soClose;
  scSFX->play();
  backto_mainmenu();
}

Routine sc_backmenu::backto_mainmenu() {
  co_await wait(0.5f);
  world().load_scene(tujuan);
}
