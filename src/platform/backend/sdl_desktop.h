#pragma once
// A windowed run's devices through SDL: video, events, timer and game controllers started
// together, the window's events told in the engine's terms, fullscreen, the clock and the
// system's link opener. Headless runs start none of it.
#include <memory>
#include <string>

#include "platform/app/window_state.h"
#include "platform/input/input.h"

union SDL_Event;

namespace kilat {

class Gamepads;
class SdlGraphics;

/// What the window and the devices say; the app queues it for the next frame (and records it).
class DesktopEvents {
 public:
  DesktopEvents() = default;
  DesktopEvents(const DesktopEvents&) = delete;
  DesktopEvents& operator=(const DesktopEvents&) = delete;
  virtual ~DesktopEvents() = default;
  /// A device_key code went down or up (key repeats are not told).
  virtual void device_key(int code, bool down) = 0;
  /// A mouse press, drag or release, or a finger, in output pixels.
  virtual void pointer(const PointerEvent& event) = 0;
  /// The mouse moving with no button held: only the buttons' hover depends on it.
  virtual void hover(const PointerEvent& event) = 0;
  virtual void wheel(float notches) = 0;
  virtual void window(WindowEvent event) = 0;
  /// The window was resized or uncovered: the picture must be drawn again.
  virtual void window_changed() = 0;
  /// F11 or Alt+Enter, which the game never sees as keys.
  virtual void fullscreen_asked() = 0;
};

class SdlDesktop {
 public:
  /// Starts SDL for a window; nullptr and the reason when it cannot, or, when it `needs_display`,
  /// when the only video drivers left show nothing (no display).
  static std::unique_ptr<SdlDesktop> start(std::string& why, bool needs_display = true);
  SdlDesktop(const SdlDesktop&) = delete;
  SdlDesktop& operator=(const SdlDesktop&) = delete;
  /// Stops SDL: the window and the sound device must be closed already.
  ~SdlDesktop();

  /// A resizable window no smaller than `min_width` by `min_height`; nullptr and the reason when
  /// it cannot open. The desktop reads the window's size from it until it goes.
  std::unique_ptr<SdlGraphics> open_window(const std::string& title, int width, int height,
                                           int min_width, int min_height, std::string& why);
  /// Opens the controllers plugged in now; later ones arrive as events. Their buttons go to
  /// `input` as game keys.
  void open_gamepads(Input& input);
  /// Tells every waiting event; false once the player closes the game.
  bool poll(DesktopEvents& events);

  [[nodiscard]] bool fullscreen() const;
  void set_fullscreen(bool on);
  /// Seconds since SDL started.
  [[nodiscard]] static double seconds();
  /// Hands a link to the system (browser, store app); a log line when it cannot.
  static void open_url(const std::string& url);

 private:
  SdlDesktop() = default;
  bool handle(const SDL_Event& e, DesktopEvents& events);
  [[nodiscard]] Vec2 to_output(int x, int y) const;

  SdlGraphics* graphics_ = nullptr;
  std::unique_ptr<Gamepads> pads_;
  bool mouse_down_ = false;
};

}  // namespace kilat
