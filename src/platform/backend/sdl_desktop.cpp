/*
 * Runs SDL for a windowed game and translates its events. start brings SDL up, open_window
 * supplies the window, and poll then drains SDL's queue through handle, which offers each event to
 * the gamepads first and tells the rest to DesktopEvents. The window is owned by the caller and
 * only pointed to here, so it must be open before poll or the fullscreen calls and stay alive
 * through them. Pointer positions are converted to output pixels on the way.
 */
#include "platform/backend/sdl_desktop.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/backend/gamepad.h"
#include "platform/backend/sdl_graphics.h"
#include "platform/os/log.h"

namespace kilat {
namespace {

// SDL falls back to drivers that show nothing when there is no display; a window there would run
// unseen.
bool shows_nothing(const char* driver) {
  // A null driver becomes an empty name, which counts as showing nothing.
  const std::string_view d = driver != nullptr ? driver : "";
  return d.empty() || d == "offscreen" || d == "dummy" || d == "evdev";
}

std::optional<WindowEvent> window_event_of(const SDL_Event& e) {
  // The two app events are event types of their own, while the others are subtypes inside
  // SDL_WINDOWEVENT.
  if (e.type == SDL_APP_WILLENTERBACKGROUND) return WindowEvent::Minimized;
  if (e.type == SDL_APP_DIDENTERFOREGROUND) return WindowEvent::Restored;
  if (e.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowEvent::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowEvent::FocusGained;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return WindowEvent::Minimized;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return WindowEvent::Restored;
    default:
      return std::nullopt;
  }
}

// Finger ids from SDL are 64-bit; the mouse is pointer 0, so fingers start at 1.
int finger_id(SDL_FingerID id) {
  // The low 30 bits plus one always fit an int: id 0 gives 1, and 0x40000005 gives 6. Ids that
  // differ only in higher bits share a number.
  return static_cast<int>((id & 0x3fffffff) + 1);
}

}  // namespace

std::unique_ptr<SdlDesktop> SdlDesktop::start(std::string& why, bool needs_display) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a touch is a finger, not also a mouse
  // Sound starts with the mixer, which keeps a machine without a sound card to one log line.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER) != 0) {
    why = std::string("cannot start SDL: ") + SDL_GetError();
    return nullptr;
  }
  if (const char* driver = SDL_GetCurrentVideoDriver(); needs_display && shows_nothing(driver)) {
    why = std::string("no display to open a window on (SDL video driver \"") +
          (driver != nullptr ? driver : "") +
          "\"); set DISPLAY or WAYLAND_DISPLAY, or run with --headless";
    // No SdlDesktop exists yet whose destructor would stop SDL, so it is stopped here. The reason
    // is built first because the driver's name belongs to SDL's video system.
    SDL_Quit();
    return nullptr;
  }
  return std::unique_ptr<SdlDesktop>(new SdlDesktop());
}

SdlDesktop::~SdlDesktop() {
  // Members are destroyed after this body, so without the reset the controllers would be closed
  // after SDL had already stopped.
  pads_.reset();
  SDL_Quit();
}

std::unique_ptr<SdlGraphics> SdlDesktop::open_window(const std::string& title, int width,
                                                     int height, int min_width, int min_height,
                                                     std::string& why) {
  std::unique_ptr<SdlGraphics> graphics = SdlGraphics::open_window(title, width, height);
  if (!graphics) {
    why = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(graphics->window(), min_width, min_height);
  // A borrowed pointer: it is not cleared when the caller destroys the window.
  graphics_ = graphics.get();
  return graphics;
}

void SdlDesktop::open_gamepads(Input& input) {
  // The pads keep a reference to `input`, which must outlive them.
  pads_ = std::make_unique<Gamepads>(input);
}

bool SdlDesktop::poll(DesktopEvents& events) {
  bool open = true;
  SDL_Event e;
  // A quit does not end the loop: the events queued behind it are still told before false is
  // returned.
  while (SDL_PollEvent(&e))
    if (!handle(e, events)) open = false;
  return open;
}

// Mouse positions come in window points; on a high-density display the output has more
// pixels than that, and widgets are laid out in output pixels.
Vec2 SdlDesktop::to_output(int x, int y) const {
  // The starting 1s and the max below keep the division from meeting a zero size. With a window
  // 800 points wide and an output of 1600 pixels, x = 100 becomes 200.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(graphics_->window(), &ww, &wh);
  return {static_cast<float>(x) * static_cast<float>(graphics_->width()) /
              static_cast<float>(std::max(ww, 1)),
          static_cast<float>(y) * static_cast<float>(graphics_->height()) /
              static_cast<float>(std::max(wh, 1))};
}

// Tells one SDL event; false when the player closes the game.
bool SdlDesktop::handle(const SDL_Event& e, DesktopEvents& events) {
  const float w = static_cast<float>(graphics_->width());
  const float h = static_cast<float>(graphics_->height());
  // SDL lays out `which` at the same place in button and motion events, so reading it through
  // e.button serves all three types.
  const bool from_touch =
      (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION) &&
      e.button.which == SDL_TOUCH_MOUSEID;
  if (from_touch) return true;  // the finger events carry it already
  // Until open_gamepads has run there is nobody to take controller events, and they fall through
  // the switch without effect.
  if (pads_ && pads_->handle(e)) return true;
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key is told as one press, not as a stream of them.
      if (e.key.repeat != 0) break;
      const SDL_Scancode code = e.key.keysym.scancode;
      const bool down = e.type == SDL_KEYDOWN;
      const bool alt_enter = code == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0;
      if (code == SDL_SCANCODE_F11 || alt_enter) {
        // Only the press asks, so one stroke does not ask twice.
        if (down) events.fullscreen_asked();
        break;  // the game never sees it: Alt+Enter is no Enter
      }
      events.device_key(code, down);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        mouse_down_ = true;
        events.pointer({0, PointerPhase::Down, to_output(e.button.x, e.button.y)});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A release is told only after a press that was told, so the listener gets no stray Up.
      if (e.button.button == SDL_BUTTON_LEFT && mouse_down_) {
        mouse_down_ = false;
        events.pointer({0, PointerPhase::Up, to_output(e.button.x, e.button.y)});
      }
      break;
    case SDL_MOUSEMOTION:
      // mouse_down_ follows the left button alone, so moving with another button held is still a
      // hover.
      if (mouse_down_) {
        events.pointer({0, PointerPhase::Move, to_output(e.motion.x, e.motion.y)});
      } else {
        events.hover({0, PointerPhase::Move, to_output(e.motion.x, e.motion.y)});
      }
      break;
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports the opposite sign, so it is turned back: -1 when flipped is told
      // as 1. preciseY may be a fraction of a notch on smooth wheels.
      events.wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                               : e.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                          : PointerPhase::Move;
      // SDL gives finger positions as fractions of the window, so they are scaled by the output
      // size directly and skip to_output: 0.5 across 1600 pixels is 800.
      events.pointer({finger_id(e.tfinger.fingerId), phase, {e.tfinger.x * w, e.tfinger.y * h}});
      break;
    }
    default:
      if (const auto event = window_event_of(e)) events.window(*event);
      // Neither subtype has a WindowEvent of its own, so one event never makes both calls.
      // SIZE_CHANGED also comes when the program itself changes the size, as in a switch to
      // fullscreen.
      if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                        e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        events.window_changed();
      break;
  }
  return true;
}

bool SdlDesktop::fullscreen() const {
  // The desktop fullscreen flag contains this bit, so the test holds for both kinds of fullscreen.
  return (SDL_GetWindowFlags(graphics_->window()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlDesktop::set_fullscreen(bool on) {
  // Desktop fullscreen covers the screen at its current resolution instead of changing the display
  // mode; 0 returns to a window.
  if (SDL_SetWindowFullscreen(graphics_->window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    log_line(std::string("cannot change fullscreen: ") + SDL_GetError());
}

double SdlDesktop::seconds() {
  // The 64-bit millisecond count does not wrap after 49 days as a 32-bit one would. 1500 ticks
  // give 1.5.
  return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

void SdlDesktop::open_url(const std::string& url) {
  // The platform opens it; nothing here goes through a shell.
  if (SDL_OpenURL(url.c_str()) != 0) log_line("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace kilat
