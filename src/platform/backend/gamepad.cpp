/*
 * Turns controller buttons into game keys queued on Input. The constructor and the added event
 * both open pads, button events are matched to a pad by its instance id, and a removed event
 * closes it. Each pad remembers which buttons are down, so that closing it can queue the missing
 * releases. The Input is held by reference and must outlive this object.
 */
#include "platform/backend/gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/os/log.h"

namespace kilat {

// handle drops buttons past the end of `held`, so a longer SDL list stops the build here. Raise
// kButtons together with this number.
static_assert(SDL_CONTROLLER_BUTTON_MAX <= 21, "room for every controller button");

Gamepads::Gamepads(Input& input) : input_(input) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) open(i);
}

Gamepads::~Gamepads() {
  for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
}

Key Gamepads::key_for_button(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Key::Space;
    case SDL_CONTROLLER_BUTTON_X:
      return Key::LeftControl;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return Key::J;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return Key::K;
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_B:
      return Key::Escape;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::Right;
    default:
      // Buttons without a game key, such as Y, end here, and the callers pass Key::Count on to the
      // queue.
      return Key::Count;
  }
}

bool Gamepads::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added pad `which` is a device index, but for a removed one it is the instance id.
      // Mixing them up would open or close the wrong pad.
      open(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      close(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto pad = std::find_if(pads_.begin(), pads_.end(),
                              [&](const Pad& p) { return p.instance == event.cbutton.which; });
      const int button = event.cbutton.button;
      // Events of unknown pads still count as taken, so the caller looks no further.
      if (pad == pads_.end() || button < 0 || button >= static_cast<int>(kButtons)) return true;
      const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
      pad->held[static_cast<std::size_t>(button)] = down;
      input_.queue_pad_key(key_for_button(button), down);
      return true;
    }
    default:
      return false;
  }
}

void Gamepads::open(int device_index) {
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(device_index);
  // Device indices shift as pads come and go, so pads are compared by instance id.
  if (std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instance == instance; }))
    return;  // the pads of the start are announced again as added
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (controller == nullptr) {
    log_line(std::string("game controller could not open: ") + SDL_GetError());
    return;
  }
  const char* name = SDL_GameControllerName(controller);
  log_line(std::string("game controller connected: ") + (name != nullptr ? name : "unnamed"));
  pads_.push_back({controller, instance, {}});
}

void Gamepads::close(int instance) {
  auto pad = std::find_if(pads_.begin(), pads_.end(),
                          [&](const Pad& p) { return p.instance == instance; });
  if (pad == pads_.end()) return;
  // Releases go out before the entry is erased, since `held` goes with it. A pad pulled with A
  // down queues Space up.
  for (std::size_t b = 0; b < kButtons; ++b)
    if (pad->held[b]) input_.queue_pad_key(key_for_button(static_cast<int>(b)), false);
  SDL_GameControllerClose(pad->controller);
  pads_.erase(pad);
  log_line("game controller disconnected");
}

}  // namespace kilat
