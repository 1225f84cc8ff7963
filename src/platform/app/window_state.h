#pragma once
// Whether the window is in front of the player: focused and not minimised. Window events are
// queued like keys and applied at the head of the next frame, so "went away" and "came back"
// hold for exactly one frame, in windowed and headless runs alike.
#include <optional>
#include <string_view>

namespace kilat {

enum class WindowEvent { FocusLost, FocusGained, Minimized, Restored };

/// The event's name in input files: "focus-lost", "focus-gained", "minimized", "restored".
[[nodiscard]] std::optional<WindowEvent> window_event_from_name(std::string_view name);
[[nodiscard]] std::string_view window_event_name(WindowEvent event);

class WindowState {
 public:
  /// Applies one event at once; `begin_frame` first, then the frame's events.
  void apply(WindowEvent event);
  /// Starts a frame: the edges of the previous one are dropped.
  void begin_frame() { was_away_ = away(); }

  [[nodiscard]] bool focused() const { return focused_; }
  [[nodiscard]] bool minimized() const { return minimized_; }
  /// Out of the player's sight or hands: unfocused or minimised.
  [[nodiscard]] bool away() const { return !focused_ || minimized_; }
  /// Became away in this frame.
  [[nodiscard]] bool went_away() const { return away() && !was_away_; }
  /// Back in front of the player in this frame.
  [[nodiscard]] bool came_back() const { return !away() && was_away_; }

 private:
  bool focused_ = true;
  bool minimized_ = false;
  bool was_away_ = false;
};

}  // namespace kilat
