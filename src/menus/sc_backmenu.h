#pragma once
// The back button of the menu screens without a close handler of their own: a close sound, then
// the main menu (or the screen it is given) half a second later. Pressed once: a second press
// in the wait starts no second load.
#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"
#include "state/names.h"

namespace kilat {
class AudioPlayer;
}

class sc_backmenu : public kilat::Script {
 public:
  kilat::ClipPtr soClose;
  std::string_view tujuan = scenes::kMainMenu;

  void start() override;
  void func_backtomenu();

 private:
  kilat::Routine backto_mainmenu();

  kilat::AudioPlayer* scSFX = nullptr;
  bool pergi = false;
};
