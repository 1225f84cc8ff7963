// The window's events in the engine's terms: keys without their repeats, the fullscreen keys
// kept from the game, the mouse as pointer 0 (a drag) or a hover, fingers in output pixels,
// touch's copies of the mouse dropped, window changes, and the player closing the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend/sdl_desktop.h"
#include "platform/backend/sdl_graphics.h"
#include "platform/input/device_key.h"

namespace kilat {
namespace {

// Each thing told, as one line.
class Told final : public DesktopEvents {
 public:
  // Kept in order of arrival, so comparing the whole list also catches extra, missing or misplaced
  // calls. It is not cleared between calls to tell().
  std::vector<std::string> lines;
  void device_key(int code, bool down) override {
    lines.push_back("key " + std::to_string(code) + (down ? " down" : " up"));
  }
  void pointer(const PointerEvent& event) override { lines.push_back("pointer " + of(event)); }
  void hover(const PointerEvent& event) override { lines.push_back("hover " + of(event)); }
  void wheel(float notches) override { lines.push_back("wheel " + std::to_string(notches)); }
  void window(WindowEvent event) override {
    lines.push_back("window " + std::to_string(static_cast<int>(event)));
  }
  void window_changed() override { lines.emplace_back("changed"); }
  void fullscreen_asked() override { lines.emplace_back("fullscreen"); }

 private:
  // Writes id, phase number and position, as in "0 <phase> 10,20". The coordinates are cut to
  // whole numbers, so fractions of a pixel do not show.
  static std::string of(const PointerEvent& e) {
    return std::to_string(e.id) + " " + std::to_string(static_cast<int>(e.phase)) + " " +
           std::to_string(static_cast<int>(e.position.x)) + "," +
           std::to_string(static_cast<int>(e.position.y));
  }
};

// The event starts zeroed, so fields not set here have a known value. A nonzero `repeat` marks a
// key press that comes from holding the key down.
SDL_Event key(Uint32 type, SDL_Scancode code, Uint16 mod = 0, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

// `which` names the mouse; SDL_TOUCH_MOUSEID there marks a mouse event that SDL made from a touch.
SDL_Event button(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// No button state is filled in, so whether a move is a drag must follow from the press that came
// before it.
SDL_Event motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = 7;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event window_event(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

class SdlDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver that the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // tests never need a display
    std::string why;
    // The false lets the desktop start on the dummy driver, which the default refuses, as the last
    // test shows.
    desktop_ = SdlDesktop::start(why, false);
    ASSERT_NE(desktop_, nullptr) << why;
    window_ = desktop_->open_window("Kilat test", 320, 180, 64, 36, why);
    ASSERT_NE(window_, nullptr) << why;
    // Pumping first brings the pending window events into the queue so that the flush can drop
    // them; otherwise they would turn up as lines in the first test's result.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own opening events
  }
  void TearDown() override {
    // The window goes before the desktop that opened it. The members are declared in the order
    // that gives the same sequence if they are destroyed without this.
    window_.reset();
    desktop_.reset();
  }
  // Pushes the events, then tells them; false once the player closed the game.
  bool tell(const std::vector<SDL_Event>& events) {
    // Works on a copy because SDL_PushEvent takes a pointer to a non-const event. SDL copies it
    // into its queue, so the loop variable may go away afterwards.
    for (SDL_Event e : events) SDL_PushEvent(&e);
    return desktop_->poll(told);
  }

  Told told;
  std::unique_ptr<SdlDesktop> desktop_;
  std::unique_ptr<SdlGraphics> window_;
};

TEST_F(SdlDesktopTest, KeysReachTheGameExceptRepeatsAndTheFullscreenKeys) {
  EXPECT_TRUE(tell({key(SDL_KEYDOWN, SDL_SCANCODE_SPACE),
                    key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 0, 1),  // held: repeats are not presses
                    key(SDL_KEYUP, SDL_SCANCODE_SPACE), key(SDL_KEYDOWN, SDL_SCANCODE_F11),
                    key(SDL_KEYUP, SDL_SCANCODE_F11),
                    key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT),  // Alt+Enter is no Enter
                    key(SDL_KEYUP, SDL_SCANCODE_RETURN, KMOD_LALT),
                    key(SDL_KEYDOWN, SDL_SCANCODE_RETURN)}));
  const std::string space = std::to_string(device_key::kSpace);
  // Eight events leave five lines. The repeat vanishes, F11 and Alt+Enter each ask for fullscreen
  // once on the way down and tell nothing on the way up, and the Return without Alt arrives as an
  // ordinary key.
  EXPECT_EQ(told.lines, (std::vector<std::string>{
                            "key " + space + " down", "key " + space + " up", "fullscreen",
                            "fullscreen", "key " + std::to_string(device_key::kReturn) + " down"}));
}

TEST_F(SdlDesktopTest, MouseDragsArePointerZeroAndFreeMovesOnlyHover) {
  const std::string down = std::to_string(static_cast<int>(PointerPhase::Down));
  const std::string move = std::to_string(static_cast<int>(PointerPhase::Move));
  const std::string up = std::to_string(static_cast<int>(PointerPhase::Up));
  // The first move comes before any press and is a hover; the second falls between press and
  // release and is a drag. The second release and the press marked as touch must leave no line.
  EXPECT_TRUE(tell({motion(5, 6), button(SDL_MOUSEBUTTONDOWN, 10, 20), motion(30, 40),
                    button(SDL_MOUSEBUTTONUP, 50, 60),
                    button(SDL_MOUSEBUTTONUP, 70, 80),  // no press of ours to end
                    button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)}));
  EXPECT_EQ(told.lines, (std::vector<std::string>{
                            "hover 0 " + move + " 5,6", "pointer 0 " + down + " 10,20",
                            "pointer 0 " + move + " 30,40", "pointer 0 " + up + " 50,60"}));
}

TEST_F(SdlDesktopTest, FingersAreLaidOutInOutputPixels) {
  // The output is 320 by 180, so (0.5, 0.25) becomes 160,45 and (1, 1) becomes 320,180. Finger 7
  // is told as pointer 8, which keeps it apart from the mouse's pointer 0.
  EXPECT_TRUE(tell({finger(SDL_FINGERDOWN, 0.5f, 0.25f), finger(SDL_FINGERUP, 1, 1)}));
  // An ASSERT, since the lines are indexed next and a short list would be read past its end.
  ASSERT_EQ(told.lines.size(), 2u);
  EXPECT_EQ(told.lines[0],
            "pointer 8 " + std::to_string(static_cast<int>(PointerPhase::Down)) + " 160,45");
  EXPECT_EQ(told.lines[1],
            "pointer 8 " + std::to_string(static_cast<int>(PointerPhase::Up)) + " 320,180");
}

TEST_F(SdlDesktopTest, WindowChangesAndClosing) {
  EXPECT_TRUE(
      tell({window_event(SDL_WINDOWEVENT_FOCUS_LOST), window_event(SDL_WINDOWEVENT_MINIMIZED),
            window_event(SDL_WINDOWEVENT_EXPOSED), window_event(SDL_WINDOWEVENT_RESTORED)}));
  // Builds the same text as Told::window, so the expected lines follow the enum's values instead
  // of repeating numbers.
  auto window = [](WindowEvent e) { return "window " + std::to_string(static_cast<int>(e)); };
  EXPECT_EQ(told.lines, (std::vector<std::string>{window(WindowEvent::FocusLost),
                                                  window(WindowEvent::Minimized), "changed",
                                                  window(WindowEvent::Restored)}));
  // Closing is reported through the return value of poll(), which tell() passes on, and not as a
  // line in `told`.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(tell({quit}));
}

TEST(SdlDesktop, RefusesADriverThatShowsNothing) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  std::string why;
  // Without the second argument, start() turns down the dummy driver: it returns null and puts the
  // reason into `why`.
  EXPECT_EQ(SdlDesktop::start(why), nullptr);
  EXPECT_NE(why.find("no display to open a window on"), std::string::npos) << why;
}

}  // namespace
}  // namespace kilat
