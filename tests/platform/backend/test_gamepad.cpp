// Game controllers, with SDL's virtual joystick standing in for a pad: plugged in while the game
// runs, each button as its game key, a pad pulled out while a control is held releases it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/backend/gamepad.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

// Feeds a virtual pad through SDL's own event queue into Gamepads and reads the outcome from Input
// as game keys. A test attaches the pad or changes a button, and pump() then delivers the queued
// events and begins the next input frame, so nothing shows in Input before that call. Each test
// makes its Gamepads as a local on top of the fixture's Input, so it is gone before TearDown
// detaches the pads and shuts the subsystem down.
class GamepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  void TearDown() override {
    // Runs from the last index down, because detaching a device moves the ones after it to lower
    // indices.
    for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
      if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  // A virtual pad with every button and axis of a game controller; its device index.
  static int plug_in() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // One bit for each button: shifting 1 by the count and subtracting 1 sets exactly that many
    // low bits. The axis mask works the same way.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Kilat test pad";
    return SDL_JoystickAttachVirtualEx(&desc);
  }

  // Delivers what SDL has queued, then starts the next frame of input.
  void pump(Gamepads& pads) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) pads.handle(e);
    // Comes after the events, so that a press delivered above counts as pressed in the frame now
    // beginning.
    input.begin_frame();
  }

  static void set_button(int button, bool down) {
    // SDL finds only joysticks that are already open by this id, so Gamepads must have taken up
    // the pad through a pump, or at its construction, first.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad_instance());
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
  }
  static SDL_JoystickID pad_instance() {
    // Device indices shift as pads come and go, so the instance id is looked up anew each time; -1
    // means there is no virtual pad.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickIsVirtual(i)) return SDL_JoystickGetDeviceInstanceID(i);
    return -1;
  }

  testing::LogCapture log;
  Input input;
};

TEST_F(GamepadTest, APadPluggedInWhileRunningPlaysEveryControl) {
  Gamepads pads(input);
  EXPECT_EQ(pads.connected(), 0u);
  ASSERT_GE(plug_in(), 0) << SDL_GetError();
  pump(pads);
  ASSERT_EQ(pads.connected(), 1u);
  EXPECT_TRUE(log.contains("game controller connected: "));

  struct Case {
    SDL_GameControllerButton button;
    Key key;
    const char* why;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, Key::Space, "jump; presses the focused button in menus"},
      {SDL_CONTROLLER_BUTTON_X, Key::LeftControl, "air kick"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::J, "shuriken control, held"},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::K, "sword control, held"},
      {SDL_CONTROLLER_BUTTON_START, Key::Escape, "pause"},
      {SDL_CONTROLLER_BUTTON_B, Key::Escape, "back"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up, "menu focus"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down, "menu focus"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left, "menu focus"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right, "menu focus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each control goes through three frames: pressed, still held, released. Letting go before the
    // next case matters because Start and B share Escape.
    set_button(c.button, true);
    pump(pads);
    EXPECT_TRUE(input.key_pressed(c.key));
    EXPECT_EQ(input.last_device(), Device::Pad);
    pump(pads);
    EXPECT_TRUE(input.key_held(c.key)) << "held while the button is";
    set_button(c.button, false);
    pump(pads);
    EXPECT_TRUE(input.key_released(c.key));
  }
  set_button(SDL_CONTROLLER_BUTTON_Y, true);
  pump(pads);
  // Goes through every key, so a stray mapping of Y to any of them would show.
  for (int k = 0; k < static_cast<int>(Key::Count); ++k)
    EXPECT_FALSE(input.key_pressed(static_cast<Key>(k))) << "Y does nothing";
}

TEST_F(GamepadTest, PullingThePadOutReleasesWhatItHeld) {
  Gamepads pads(input);
  const int device = plug_in();
  ASSERT_GE(device, 0) << SDL_GetError();
  pump(pads);
  set_button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
  pump(pads);
  ASSERT_TRUE(input.key_held(Key::J));
  // The button is still down here and no button-up was set, so the release expected below has to
  // come from the disconnection.
  SDL_JoystickDetachVirtual(device);
  pump(pads);
  EXPECT_EQ(pads.connected(), 0u);
  EXPECT_TRUE(input.key_released(Key::J)) << "a charge must not stick on";
  EXPECT_TRUE(log.contains("game controller disconnected"));
}

TEST_F(GamepadTest, APadPresentAtStartIsOpenedOnce) {
  // Attached before Gamepads exists, so the constructor has to find the pad itself, without an
  // event.
  ASSERT_GE(plug_in(), 0) << SDL_GetError();
  Gamepads pads(input);
  EXPECT_EQ(pads.connected(), 1u);
  pump(pads);  // SDL announces it as added as well
  EXPECT_EQ(pads.connected(), 1u);
}

}  // namespace
}  // namespace kilat
