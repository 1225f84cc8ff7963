#include "menus/sc_audio_mainmenu.h"

#include "platform/audio/audio_player.h"
#include "platform/store/prefs_store.h"
#include "state/keys.h"

using namespace kilat;

void sc_audio_mainmenu::loaded() {
  object().keep_across_scenes();
  // An older player came along from an earlier scene and plays on: this copy goes.
  if (world().find_all_scripts<sc_audio_mainmenu>().size() >= 2) destroy(object());
}

void sc_audio_mainmenu::start() {
  source = object().get<AudioPlayer>();
  source->loop = true;
  source->clip = musicbg;
  cek_nyala_music_awal();
  source->play();
}

void sc_audio_mainmenu::cek_nyala_music_awal() {
  if (source == nullptr) source = object().get<AudioPlayer>();  // a message before its start
  source->volume = world().prefs().get_int(keys::kStatMusic) != 0 ? 1.0f : 0.0f;
}
