/*
 * Holds the input events that arrive between frames and turns them into state that stays fixed for
 * one frame. The queue functions store what arrives; begin_frame() empties the queues into the
 * key, finger, window and wheel state that the accessors read. Physical keys pass through the
 * bindings first, then share one queue with pad buttons and keys from input files.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/input/key_bindings.h"

namespace kilat {
namespace {
// Entries stand in the order of enum Key, since both lookups below turn an index into a Key or
// back; a new key needs the same place in both.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "Space", "LeftControl", "Period", "Slash",  "Escape", "Left", "Right", "Up", "Down", "A",
    "D",     "W",           "S",      "Return", "M",      "F3",   "J",     "K",  "Tab"};
}  // namespace

Key key_from_name(std::string_view name) {
  for (std::size_t i = 0; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  return Key::Count;
}

std::string_view key_name(Key key) {
  return key == Key::Count ? std::string_view{} : kKeyNames[static_cast<std::size_t>(key)];
}

Input::Input() : bindings_(std::make_unique<KeyBindings>()) {}
Input::~Input() = default;

void Input::queue_key(Key key, bool down) {
  if (key != Key::Count) queued_keys_.push_back({key, down});
}

void Input::queue_pad_key(Key key, bool down) {
  if (down) queued_device_ = Device::Pad;
  queue_key(key, down);
}

void Input::queue_pointer(PointerEvent event) {
  if (event.phase == PointerPhase::Down)
    queued_device_ = event.id == 0 ? Device::Mouse : Device::Touch;
  queued_pointer_.push_back(event);
}

void Input::queue_window(WindowEvent event) {
  queued_window_.push_back(event);
}

void Input::queue_device_key(int scancode, bool down) {
  if (down) {
    queued_physical_.push_back(scancode);
    queued_device_ = Device::Keyboard;
  }
  queue_key(bindings_->key_for(scancode), down);
}

void Input::begin_frame() {
  had_events_ = !queued_keys_.empty() || !queued_pointer_.empty() || !queued_window_.empty();
  // The latest press queued decides the device; a frame without one keeps the previous device.
  if (queued_device_) device_ = *queued_device_;
  queued_device_.reset();
  window_.begin_frame();
  for (const WindowEvent e : queued_window_) window_.apply(e);
  queued_window_.clear();
  physical_.swap(queued_physical_);
  queued_physical_.clear();

  pressed_.fill(false);
  released_.fill(false);
  // Each event is compared with the state left by the one before it: a down and an up in one frame
  // set both edges and leave the key not held, while a repeated down gives no second press.
  for (const KeyEvent& e : queued_keys_) {
    const std::size_t i = index(e.key);
    if (e.down && !held_[i]) pressed_[i] = true;
    if (!e.down && held_[i]) released_[i] = true;
    held_[i] = e.down;
  }
  queued_keys_.clear();
  wheel_ = queued_wheel_;
  queued_wheel_ = 0;

  events_.swap(queued_pointer_);
  queued_pointer_.clear();
  // A move for an id that is not down is ignored, and a second down for a known id just moves that
  // finger.
  for (const PointerEvent& e : events_) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.id == e.id; });
    if (e.phase == PointerPhase::Up) {
      if (it != fingers_.end()) fingers_.erase(it);
    } else if (it != fingers_.end()) {
      it->position = e.position;
    } else if (e.phase == PointerPhase::Down) {
      fingers_.push_back({e.id, e.position});
    }
  }
}

float Input::axis(std::string_view name) const {
  if (name != "Horizontal") return 0;
  float value = 0;
  if (key_held(Key::Left) || key_held(Key::A)) value -= 1;
  if (key_held(Key::Right) || key_held(Key::D)) value += 1;
  return value;
}

}  // namespace kilat
