/*
 * Maps window events to and from their names and applies them to the focus and minimised flags.
 */
#include "platform/app/window_state.h"

#include <array>

namespace kilat {
namespace {
// In the order of WindowEvent, since both lookups cast between index and enumerator: "minimized"
// is index 2, WindowEvent::Minimized.
constexpr std::array<std::string_view, 4> kNames = {"focus-lost", "focus-gained", "minimized",
                                                    "restored"};
}  // namespace

std::optional<WindowEvent> window_event_from_name(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<WindowEvent>(i);
  return std::nullopt;
}

std::string_view window_event_name(WindowEvent event) {
  return kNames[static_cast<std::size_t>(event)];
}

// Leaves was_away_ alone, so a loss and a regain of focus within one frame cancel out.
void WindowState::apply(WindowEvent event) {
  switch (event) {
    case WindowEvent::FocusLost:
      focused_ = false;
      break;
    case WindowEvent::FocusGained:
      focused_ = true;
      break;
    case WindowEvent::Minimized:
      minimized_ = true;
      break;
    case WindowEvent::Restored:
      minimized_ = false;
      break;
  }
}

}  // namespace kilat
