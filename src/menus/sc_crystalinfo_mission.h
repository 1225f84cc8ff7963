#pragma once
// The mission screen's totals on "txtCrystal": crystals and souls, the crystal total refreshed
// after each claim; it also closes the screen, by its close button or the back key.
#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"

namespace kilat {
class AudioPlayer;
class UiText;
}  // namespace kilat

class sc_crystalinfo_mission : public kilat::Script {
 public:
  kilat::AudioPlayer* scSFX = nullptr;
  kilat::ClipPtr soClose;

  KILAT_MESSAGES(
      kilat::receive<&sc_crystalinfo_mission::update_info_crystal>("update_info_crystal"))

  void start() override;
  void frame_step() override;
  void update_info_crystal();
  void update_info_souls();
  /// The close sound, then the main menu half a second later.
  void close_menu_upgrade();

 private:
  kilat::Routine backto_mainmenu();

  kilat::UiText* teksInfoCrystal = nullptr;
  kilat::UiText* teksInfoSoul = nullptr;
};
