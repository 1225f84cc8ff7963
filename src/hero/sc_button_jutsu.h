#pragma once
// One of the six sign buttons: a press with the next number in order goes on (and the sixth casts
// the thunder a second later); any other press ends the jutsu a second later.
#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"

namespace kilat {
class AudioPlayer;
}

class sc_button_jutsu : public kilat::Script {
 public:
  kilat::ClipPtr sfxJutsuMove, sfxJutsuEnd, sfxJutsuBenar, sfxJutsuSalah, sfxJutsuWord;
  kilat::AudioPlayer* scJutsuSfx = nullptr;
  kilat::AudioPlayer* scJutsuWord = nullptr;

  void start() override;
  /// The click of this button.
  void click_button_jutsu();

 private:
  /// A wrong press: the jutsu is over a second later.
  kilat::Routine selesai_jutsu();
  /// The sixth sign: the thunder comes a second later.
  kilat::Routine panggil_petir();
  void play(kilat::AudioPlayer* player, const kilat::ClipPtr& clip);
};
