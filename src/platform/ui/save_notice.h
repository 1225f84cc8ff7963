#pragma once
// Tells the player once per run of the program that progress is not being saved (the store
// could not read its file safely, its path is not a file, or a key of the game found the store
// full): at the next scene start the canvas that this script sits on shows for a few seconds
// of real time, paused or not, then hides.
#include "platform/core/script.h"

namespace kilat {

class SaveNotice : public Script {
 public:
  static constexpr float kShownSeconds = 5;

  void start() override;
  void frame_step() override;

 private:
  float seconds_left_ = 0;
};

}  // namespace kilat
