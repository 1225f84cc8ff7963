#pragma once
// The game-over screen's canvas: blood splashes pop in one after another, then its texts and
// images (the buttons among them) grow in, each with its sound; its buttons start a new run or
// go back to the main menu, and so does the back key (the menu, at once); once a new run is
// chosen, nothing else is taken during its wait.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"

namespace kilat {
class AudioPlayer;
class UiImage;
class UiRawImage;
class UiText;
}  // namespace kilat

class sc_cvs_gameover : public kilat::Script {
 public:
  KILAT_MESSAGES(
      kilat::receive<&sc_cvs_gameover::munculkan_button>("munculkan_button"),
      kilat::receive<&sc_cvs_gameover::selesai_munculkan_button>("selesai_munculkan_button"))

  /// Popped in one after another; scene setup gives at least one.
  std::vector<kilat::UiRawImage*> arBlood;
  /// Hidden at first, grown in after the last splash, the texts and images of one index together.
  std::vector<kilat::UiText*> arText;
  std::vector<kilat::UiImage*> arImage;
  kilat::AudioPlayer* scMusicBg = nullptr;
  kilat::AudioPlayer* scSFX = nullptr;
  kilat::ClipPtr clipMusic;
  kilat::ClipPtr clipSFX;
  kilat::ClipPtr clipSword;
  kilat::ClipPtr clipKlikbutton;

  void loaded() override;
  void start() override;
  void frame_step() override;
  /// A blood splash has popped in; after the last one the texts and images grow in.
  void munculkan_button(float nomor);
  /// A text or an image has grown in.
  void selesai_munculkan_button();
  /// A new run, 0.7 s after the press; from then on the screen takes no other choice.
  void btnStartClick();
  /// The main menu, at once.
  void btnStartMenu();

 private:
  bool sedang_pergi = false;  // a new run is on its way
  kilat::Routine muat_game_level();
  void play_sfx(const kilat::ClipPtr& clip);
};
