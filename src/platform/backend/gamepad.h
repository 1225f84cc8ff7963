#pragma once
// Game controllers through SDL's game-controller API, plugged in and out while the game runs.
// A pad's buttons stand for game keys, so the run and the menus need nothing of their own:
//   A: jump (Space), also presses the focused button   X: air kick (Left Control)
//   RB: shuriken control, held (J)                     LB: sword control, held (K)
//   Start, B: pause / back (Escape)                    D-pad: arrow keys
// A pad pulled out releases what it held, so no control sticks.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/input/input.h"

union SDL_Event;
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL's own name for it

namespace kilat {

class Gamepads {
 public:
  /// Opens the pads already plugged in (SDL's game-controller subsystem must be started).
  explicit Gamepads(Input& input);
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;
  ~Gamepads();

  /// Takes a controller event (plugged, pulled, button); false for any other event.
  bool handle(const SDL_Event& event);
  [[nodiscard]] std::size_t connected() const { return pads_.size(); }

  /// The game key that a controller button stands for; Key::Count for none.
  [[nodiscard]] static Key key_for_button(int button);

 private:
  static constexpr std::size_t kButtons = 21;  // SDL_CONTROLLER_BUTTON_MAX in SDL 2.26
  struct Pad {
    _SDL_GameController* controller = nullptr;
    int instance = -1;
    std::array<bool, kButtons> held{};
  };
  void open(int device_index);
  void close(int instance);

  Input& input_;
  std::vector<Pad> pads_;
};

}  // namespace kilat
