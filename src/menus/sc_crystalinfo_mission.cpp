/*
 * Shows two stored totals as text and leaves for the main menu. start() fills both texts and keeps
 * the audio player that closing uses, so it must run before close_menu_upgrade(). The
 * "update_info_crystal" message rewrites the crystal text alone.
 */
#include "menus/sc_crystalinfo_mission.h"

#include "platform/audio/audio_player.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_text.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_crystalinfo_mission::start() {
  update_info_crystal();
  update_info_souls();
  scSFX = object().get<AudioPlayer>();
}

void sc_crystalinfo_mission::frame_step() {
  if (input().back_pressed()) close_menu_upgrade();
}

void sc_crystalinfo_mission::update_info_crystal() {
  teksInfoCrystal = object().get<UiText>();
  teksInfoCrystal->text = std::to_string(world().prefs().get_int(keys::kTotalCrystal));
}

void sc_crystalinfo_mission::update_info_souls() {
  teksInfoSoul = find(objects::kTxtSouls)->get<UiText>();
  teksInfoSoul->text = std::to_string(world().prefs().get_int(keys::kTotalSoul));
}

void sc_crystalinfo_mission::close_menu_upgrade() {
  scSFX->clip = soClose;
  // Only a stored 1 is audible; with another number the clip plays at volume 0.
  scSFX->volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
  scSFX->play();
  backto_mainmenu();
}

Routine sc_crystalinfo_mission::backto_mainmenu() {
  co_await wait(0.5f);
  world().load_scene(scenes::kMainMenu);
}
