#pragma once
// Keyboard, pointer and touch state of one frame. Events are queued as they arrive (from the
// devices, an input file or a test) and applied at the head of the next frame, so that "pressed
// this frame" and "released this frame" hold for exactly one frame.
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/app/window_state.h"
#include "platform/core/math.h"

namespace kilat {

enum class Key {
  Space,
  LeftControl,
  Period,
  Slash,
  Escape,
  Left,
  Right,
  Up,
  Down,
  A,
  D,
  W,
  S,
  Return,
  M,
  F3,
  J,
  K,
  Tab,
  Count
};

/// The key's name as written in input files ("Space", "LeftControl", ...); Key::Count if unknown.
Key key_from_name(std::string_view name);
std::string_view key_name(Key key);

class KeyBindings;

/// What the player last played with: keys, a game controller, the mouse (pointer 0, on a desktop
/// with a keyboard) or fingers.
enum class Device { Keyboard, Pad, Mouse, Touch };

enum class PointerPhase { Down, Move, Up };

/// A finger or the mouse (id 0). Positions are window pixels, origin at the top left.
struct PointerEvent {
  int id = 0;
  PointerPhase phase = PointerPhase::Down;
  Vec2 position;
};

struct Finger {
  int id = 0;
  Vec2 position;
};

class Input {
 public:
  Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input();

  void queue_key(Key key, bool down);
  void queue_pointer(PointerEvent event);
  /// Mouse wheel notches, positive away from the player (scrolls up).
  void queue_wheel(float notches) { queued_wheel_ += notches; }
  void queue_window(WindowEvent event);
  /// A physical key (a device_key code) went down or up: queues the game key it stands for now,
  /// and for a press also the physical key itself, which the controls screen listens to.
  void queue_device_key(int scancode, bool down);
  /// A game controller's button, as the game key it stands for.
  void queue_pad_key(Key key, bool down);
  /// Applies the queued events: edges of the previous frame are dropped, new ones hold now.
  void begin_frame();

  [[nodiscard]] bool key_held(Key key) const { return held_[index(key)]; }
  [[nodiscard]] bool key_pressed(Key key) const { return pressed_[index(key)]; }
  [[nodiscard]] bool key_released(Key key) const { return released_[index(key)]; }
  /// The device's back key: Escape on desktop.
  [[nodiscard]] bool back_pressed() const { return key_pressed(Key::Escape); }
  /// "Horizontal": −1 (Left or A) to 1 (Right or D); other names give 0.
  [[nodiscard]] float axis(std::string_view name) const;

  /// Pointer events of this frame, in arrival order.
  [[nodiscard]] const std::vector<PointerEvent>& pointer_events() const { return events_; }
  /// Wheel notches of this frame, positive away from the player.
  [[nodiscard]] float wheel() const { return wheel_; }
  /// Fingers down now.
  [[nodiscard]] const std::vector<Finger>& fingers() const { return fingers_; }
  /// Focus and minimised state of the window, with this frame's edges.
  [[nodiscard]] const WindowState& window() const { return window_; }
  /// Physical keys pressed this frame (device_key codes), in arrival order.
  [[nodiscard]] const std::vector<int>& physical_presses() const { return physical_; }
  /// Which physical keys stand for the run's keys; the app translates device keys through it.
  [[nodiscard]] KeyBindings& bindings() { return *bindings_; }
  /// The device of the latest press: keys, a pad, or a pointer (Keyboard until one arrives).
  /// Keys queued as bare game keys (input files, tests) leave it as it is.
  [[nodiscard]] Device last_device() const { return device_; }
  /// True when anything at all arrived for this frame: keys, pointers or window events.
  [[nodiscard]] bool had_events() const { return had_events_; }

 private:
  static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  struct KeyEvent {
    Key key;
    bool down;
  };
  std::vector<KeyEvent> queued_keys_;
  std::vector<PointerEvent> queued_pointer_;
  std::vector<PointerEvent> events_;
  std::vector<Finger> fingers_;
  std::vector<WindowEvent> queued_window_;
  WindowState window_;
  std::vector<int> queued_physical_;
  std::vector<int> physical_;
  bool had_events_ = false;
  Device device_ = Device::Keyboard;
  std::optional<Device> queued_device_;
  std::unique_ptr<KeyBindings> bindings_;
  std::array<bool, kKeys> held_{};
  std::array<bool, kKeys> pressed_{};
  std::array<bool, kKeys> released_{};
  float queued_wheel_ = 0;
  float wheel_ = 0;
};

}  // namespace kilat
