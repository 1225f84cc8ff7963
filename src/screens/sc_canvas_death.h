#pragma once
// The death screen on "Canvas_death": shown 1 s after each death, it offers a revive for
// Resurrection Hearts at a price that doubles with every revive of the run, or ends the run.
#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"

namespace kilat {
class Animator;
class AudioPlayer;
class UiText;
}  // namespace kilat

class sc_canvas_death : public kilat::Script {
 public:
  KILAT_MESSAGES(kilat::receive<&sc_canvas_death::load_info_canvas_death>("load_info_canvas_death"))
  KILAT_FIELDS(KILAT_FIELD(sc_canvas_death, hargaRevive))

  kilat::Animator* animHero = nullptr;
  /// Hearts that the next revive costs; 1 again at every load of the run.
  std::int32_t hargaRevive = 1;
  // The screen's own sounds, from scene setup: a swell on a revive, a click on the way out.
  kilat::AudioPlayer* scSFX = nullptr;
  kilat::ClipPtr clipRevive;
  kilat::ClipPtr clipKlikbutton;
  /// Shown while the hearts owned do not pay for a revive, so that the greyed button says why.
  kilat::UiText* txtKurangHati = nullptr;

  void start() override;
  /// The hero has died: the price, the stock and whether a revive is affordable.
  void load_info_canvas_death();
  /// Spends the price in hearts and puts the hero back into the run.
  void revive_hero();
  /// Saves the run record and leaves for the game-over screen.
  void gotoGameOverScene();
  /// Doubles the price, stopping at the largest price the store can hold.
  void naikkan_harga_revive();

 private:
  bool menyerah = false;  // the player has given up; the scene is going
  void tampilkan_harga();
  void tampilkan_stock(std::int32_t hearts);
};
