#pragma once
// The menu music on "sound_cont": it survives scene loads, so the music goes on without a break
// between the main menu, the shop, the missions and the equipment screen. The copy that a freshly
// loaded main menu brings removes itself while an older player lives; the main menu destroys the
// player before a run.
#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"

namespace kilat {
class AudioPlayer;
}

class sc_audio_mainmenu : public kilat::Script {
 public:
  kilat::ClipPtr musicbg;

  KILAT_MESSAGES(kilat::receive<&sc_audio_mainmenu::cek_nyala_music_awal>("cek_nyala_music_awal"))

  void loaded() override;
  void start() override;
  /// The music's volume from "stat_music": it keeps playing, silent, while switched off.
  void cek_nyala_music_awal();

 private:
  kilat::AudioPlayer* source = nullptr;
};
