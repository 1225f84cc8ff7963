#pragma once
// The controls screen: the run's six keys, each on a button that shows its key now. Pressing one
// waits for the next key pressed, which takes that control (the control that had the key gets
// the old one); Escape gives up the wait, and reserved keys are passed over. A switch for the
// "reduce flashing" setting and a button for the game's own keys; the back key or button
// returns to the equipment screen, where the controls screen is opened.
#include <string>

#include "platform/core/script.h"

namespace kilat {
class UiText;
}

class sc_atur_kontrol : public kilat::Script {
 public:
  /// The row (0..5, in the order of KeyBindings::table()) waiting for its key, or -1.
  int menunggu = -1;

  void start() override;
  void frame_step() override;
  /// Row `i` waits for its new key.
  void pilih_tombol(int i);
  /// Turns "reduce flashing" on or off.
  void ubah_kedip();
  /// The game's own keys again.
  void kembalikan_default();

 private:
  void tampilkan();
  kilat::UiText& label_of(const std::string& button) const;
  long mulai_menunggu = 0;  // the frame the wait began: its own key press is not an answer
};
