#pragma once
// The back button of the menu screens without a close handler of their own: a close sound, then
// the main menu half a second later.
#include "platform/audio_clip.h"
#include "platform/script.h"

namespace kilat {
class AudioPlayer;
}

class sc_backmenu : public kilat::Script {
 public:
  kilat::ClipPtr soClose;

  void start() override;
  void func_backtomenu();

 private:
  kilat::Routine backto_mainmenu();

  kilat::AudioPlayer* scSFX = nullptr;
};
