// Pointer dispatch: which presses reach a button, the order of press, release and click, several
// fingers at once, the topmost widget taking a press, and callbacks that fail or change the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/test_ui_graphics.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_text.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using testing::at_reference;
using testing::kFrame;
using testing::make_button;
using testing::pointer;

// Feeds pointer events to a world, steps it by whole frames and compares the callbacks that ran
// with the expected order. Most of the state is shared through the fixture: watch makes a button
// append to events, and take hands that record over and empties it, so each check sees only what
// happened since the last one. The tests that go through a table of ways to block a button build a
// fresh world per row instead. A pointer event must be followed by a step before its effect is
// checked.
class UiButtonTest : public ::testing::Test {
 protected:
  UiButtonTest() : canvas_object(world.create_object("Canvas")) {
    canvas = &canvas_object.add<Canvas>();
  }
  /// Records the button's callbacks as "name.press", "name.release", "name.click".
  void watch(UiButton& button, const std::string& name) {
    // The name is captured by value because the callbacks run long after watch has returned, when
    // the string made from the caller's literal is gone.
    button.on_press = [this, name] { events.push_back(name + ".press"); };
    button.on_release = [this, name] { events.push_back(name + ".release"); };
    button.on_click = [this, name] { events.push_back(name + ".click"); };
  }
  // Swapping leaves events empty, so a second call without new callbacks returns an empty list.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }
  // Down and Up are both handed over before the single step, so a whole tap, press to click, has
  // to work within one frame.
  void tap(Vec2 reference_point, int finger = 0) {
    pointer(world, finger, PointerPhase::Down, at_reference(reference_point));
    pointer(world, finger, PointerPhase::Up, at_reference(reference_point));
    world.step(kFrame);
  }

  // Declared before the world, so it is built first and destroyed last and covers everything the
  // world logs during its life.
  testing::LogCapture log;
  // Must stay above canvas_object: members are initialised in declaration order, and the
  // constructor calls create_object on this world to bind that reference.
  World world;
  GameObject& canvas_object;
  Canvas* canvas;
  std::vector<std::string> events;
};

// Every gate of a press: the canvas, the button's image, the interactable flag, the object and
// its parents being active, the button component itself.
TEST_F(UiButtonTest, UiButtonPressGates) {
  struct Case {
    const char* what;
    // The first six flags are the gates in the order of the table's columns; clicks is the
    // expected outcome, for the press and for pressable() as well as for the click.
    bool canvas_on, image_on, interactable, object_active, parent_active, button_on, clicks;
  };
  // Apart from the first row, each row turns off exactly one gate, so a failure points at that
  // gate.
  const Case cases[] = {
      {"all on", true, true, true, true, true, true, true},
      {"canvas off", false, true, true, true, true, true, false},
      {"image off", true, false, true, true, true, true, false},
      {"not interactable", true, true, false, true, true, true, false},
      {"object inactive", true, true, true, false, true, true, false},
      {"parent inactive", true, true, true, true, false, true, false},
      {"button component off", true, true, true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A world per row keeps a switched-off canvas or object from leaking into the next row.
    World w;
    GameObject& root = w.create_object("Canvas");
    Canvas& cv = root.add<Canvas>();
    GameObject& group = w.create_object("group", &root);
    UiButton& button = make_button(w, group, "btn", {200, 200});
    int presses = 0, clicks = 0;
    button.on_press = [&] { ++presses; };
    button.on_click = [&] { ++clicks; };
    cv.set_enabled(c.canvas_on);
    button.object().get<UiImage>()->set_enabled(c.image_on);
    button.interactable = c.interactable;
    button.object().set_active(c.object_active);
    // Only the parent's flag changes here; the button's own object stays set to active, so the row
    // shows that inactivity reaches down from the parent.
    group.set_active(c.parent_active);
    button.set_enabled(c.button_on);

    pointer(w, 0, PointerPhase::Down, at_reference({200, 200}));
    pointer(w, 0, PointerPhase::Up, at_reference({200, 200}));
    w.step(kFrame);
    // A closed gate stops the press itself, not just the click that would follow it.
    EXPECT_EQ(presses, c.clicks ? 1 : 0);
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
    EXPECT_EQ(button.pressable(), c.clicks);
  }
}

TEST_F(UiButtonTest, UiButtonHeldAcrossFramesPressesThenReleasesThenClicks) {
  UiButton& button = make_button(world, canvas_object, "btn", {300, 300});
  watch(button, "btn");
  pointer(world, 0, PointerPhase::Down, at_reference({300, 300}));
  world.step(kFrame);
  EXPECT_EQ(take(), (std::vector<std::string>{"btn.press"}));
  EXPECT_TRUE(button.held());
  // The tint follows the hold: pressed_tint while a finger is down, and the default colour again
  // once it has gone up.
  EXPECT_EQ(button.tint(), button.pressed_tint);

  // Ten units right and ten down is still on the button. Neither the move nor the two frames after
  // it may repeat the press or end the hold.
  pointer(world, 0, PointerPhase::Move, at_reference({310, 290}));
  world.step(kFrame);
  world.step(kFrame);
  EXPECT_TRUE(take().empty());

  // The finger goes up where it moved to, not where it went down; being over the button is enough
  // for the click.
  pointer(world, 0, PointerPhase::Up, at_reference({310, 290}));
  world.step(kFrame);
  EXPECT_EQ(take(), (std::vector<std::string>{"btn.release", "btn.click"}));
  EXPECT_FALSE(button.held());
  EXPECT_EQ(button.tint(), Color{});
}

TEST_F(UiButtonTest, UiButtonClickNeedsTheFingerOverTheButtonWhenItGoesUp) {
  struct Case {
    const char* what;
    Vec2 up_at;
    bool clicks;
  };
  // The button is centred on x 300: 40 units to the side still counts as inside, 51 no longer
  // does, so its right edge lies between the two.
  const Case cases[] = {
      {"up inside", {340, 260}, true},
      {"up just outside", {351, 300}, false},
      {"up far away", {1000, 600}, false},
  };
  UiButton& button = make_button(world, canvas_object, "btn", {300, 300});
  watch(button, "btn");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pointer(world, 0, PointerPhase::Down, at_reference({300, 300}));
    pointer(world, 0, PointerPhase::Move, at_reference({900, 100}));  // wanders off and back
    pointer(world, 0, PointerPhase::Up, at_reference(c.up_at));
    world.step(kFrame);
    // The release comes in every row, wherever the finger ends; only the click depends on the
    // position of the Up.
    std::vector<std::string> expected{"btn.press", "btn.release"};
    if (c.clicks) expected.push_back("btn.click");
    EXPECT_EQ(take(), expected);
  }
}

// Hold the shuriken control and press jump: each finger keeps its own button.
TEST_F(UiButtonTest, UiButtonTwoFingersHoldTwoButtonsAndReleaseIndependently) {
  UiButton& shuriken = make_button(world, canvas_object, "shuriken", {1100, 150});
  UiButton& jump = make_button(world, canvas_object, "jump", {150, 150});
  watch(shuriken, "shuriken");
  watch(jump, "jump");

  // The finger numbers are ids, not positions in a list: 3 and 7 leave gaps, and each Up ends the
  // hold begun by the Down with the same id.
  pointer(world, 3, PointerPhase::Down, at_reference({1100, 150}));
  world.step(kFrame);
  pointer(world, 7, PointerPhase::Down, at_reference({150, 150}));
  world.step(kFrame);
  EXPECT_TRUE(shuriken.held());
  EXPECT_TRUE(jump.held());

  // The finger that came last leaves first, so this Up must end jump's hold without touching the
  // older one on shuriken.
  pointer(world, 7, PointerPhase::Up, at_reference({150, 150}));
  world.step(kFrame);
  EXPECT_TRUE(shuriken.held());
  EXPECT_FALSE(jump.held());

  pointer(world, 3, PointerPhase::Up, at_reference({1100, 150}));
  world.step(kFrame);
  EXPECT_EQ(take(), (std::vector<std::string>{"shuriken.press", "jump.press", "jump.release",
                                              "jump.click", "shuriken.release", "shuriken.click"}));
}

// Each finger runs its own press, release and click on the shared button, while held() stays true
// until the last of them has gone up. The callbacks can therefore run twice in what a player sees
// as one hold.
TEST_F(UiButtonTest, UiButtonTwoFingersOnOneButtonEachReleaseIt) {
  UiButton& button = make_button(world, canvas_object, "btn", {300, 300});
  watch(button, "btn");
  pointer(world, 1, PointerPhase::Down, at_reference({300, 300}));
  pointer(world, 2, PointerPhase::Down, at_reference({320, 300}));
  pointer(world, 1, PointerPhase::Up, at_reference({300, 300}));
  world.step(kFrame);
  EXPECT_TRUE(button.held());  // finger 2 still holds it
  pointer(world, 2, PointerPhase::Up, at_reference({320, 300}));
  world.step(kFrame);
  EXPECT_FALSE(button.held());
  EXPECT_EQ(take(), (std::vector<std::string>{"btn.press", "btn.press", "btn.release", "btn.click",
                                              "btn.release", "btn.click"}));
}

// A held control must not stick: whatever blocks the button meanwhile, the Up still releases it
// (but gives no click).
TEST_F(UiButtonTest, UiButtonBlockedWhileHeldStillReleases) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture; they get the button
    // and canvas of the row's own world as arguments.
    void (*block)(UiButton&, Canvas&);
  };
  const Case cases[] = {
      {"image hidden", [](UiButton& b, Canvas&) { b.object().get<UiImage>()->set_enabled(false); }},
      {"not interactable", [](UiButton& b, Canvas&) { b.interactable = false; }},
      {"canvas hidden", [](UiButton&, Canvas& c) { c.set_enabled(false); }},
      {"object inactive", [](UiButton& b, Canvas&) { b.object().set_active(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    GameObject& root = w.create_object("Canvas");
    Canvas& cv = root.add<Canvas>();
    UiButton& button = make_button(w, root, "sword", {600, 100});
    std::vector<std::string> seen;
    button.on_press = [&] { seen.emplace_back("press"); };
    button.on_release = [&] { seen.emplace_back("release"); };
    button.on_click = [&] { seen.emplace_back("click"); };
    pointer(w, 0, PointerPhase::Down, at_reference({600, 100}));
    // This step lets the press take effect before the block is applied; blocked earlier, the
    // button would never be held.
    w.step(kFrame);
    c.block(button, cv);
    pointer(w, 0, PointerPhase::Up, at_reference({600, 100}));
    w.step(kFrame);
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release"}));
    EXPECT_FALSE(button.held());
  }
}

// The buttons are centred at x 400 and 420, and every tap lands at 410, inside both. Which one
// answers is thus decided by drawing order alone, and the test changes that order step by step.
TEST_F(UiButtonTest, UiButtonTopmostTakesThePress) {
  // Two canvases with overlapping buttons: the higher sort_order wins although it was made first.
  GameObject& front_root = canvas_object;
  canvas->sort_order = 5;
  GameObject& back_root = world.create_object("Canvas_back");
  back_root.add<Canvas>().sort_order = 0;
  UiButton& front = make_button(world, front_root, "front", {400, 400});
  UiButton& back = make_button(world, back_root, "back", {420, 400});
  watch(front, "front");
  watch(back, "back");
  tap({410, 400});
  EXPECT_EQ(take(), (std::vector<std::string>{"front.press", "front.release", "front.click"}));

  // Hiding the front canvas lets the press through to the one under it.
  canvas->set_enabled(false);
  tap({410, 400});
  EXPECT_EQ(take(), (std::vector<std::string>{"back.press", "back.release", "back.click"}));

  // Equal sort orders: the canvas made later draws later and takes the press.
  canvas->set_enabled(true);
  // Both canvases now have order 0. The fixture made its canvas before this test made Canvas_back,
  // so the back one now counts as later and wins.
  canvas->sort_order = 0;
  tap({410, 400});
  EXPECT_EQ(take(), (std::vector<std::string>{"back.press", "back.release", "back.click"}));

  // In one canvas the later sibling draws over the earlier one.
  UiButton& later = make_button(world, back_root, "later", {410, 400});
  watch(later, "later");
  tap({410, 400});
  EXPECT_EQ(take(), (std::vector<std::string>{"later.press", "later.release", "later.click"}));
}

TEST_F(UiButtonTest, UiButtonChildGraphicPassesThePressToItsButton) {
  UiButton& button = make_button(world, canvas_object, "btn_jutsu1", {640, 360});
  watch(button, "btn");
  // Parented to the button's own object: a press that lands on this child is passed up to the
  // button instead of being stopped by it.
  GameObject& label = world.create_object("txtNoJutsu", &button.object());
  label.add<UiRawImage>();  // a raycast target drawn over its button
  tap({640, 360});
  EXPECT_EQ(take(), (std::vector<std::string>{"btn.press", "btn.release", "btn.click"}));
}

TEST_F(UiButtonTest, UiButtonGraphicOverItBlocksUnlessNotARaycastTarget) {
  UiButton& button = make_button(world, canvas_object, "btn", {640, 360});
  watch(button, "btn");
  // Made after the button under the same canvas, so it draws over it; being a sibling and not a
  // child, it has no button above it to pass a press to.
  GameObject& cover = world.create_object("backdrop", &canvas_object);
  cover.add<UiRawImage>();
  cover.get<UiRect>()->stretch();
  tap({640, 360});
  EXPECT_TRUE(take().empty());
  // The two queries differ on purpose: no button can be reached here, yet the pointer is over the
  // interface, because the backdrop catches it.
  EXPECT_EQ(world.ui().button_at(at_reference({640, 360})), nullptr);
  EXPECT_TRUE(world.ui().pointer_over_ui(at_reference({640, 360})));

  cover.get<UiRawImage>()->raycast_target = false;
  GameObject& caption = world.create_object("caption", &canvas_object);
  caption.add<UiText>("over the button");  // texts are no raycast targets unless asked
  tap({640, 360});
  EXPECT_EQ(take(), (std::vector<std::string>{"btn.press", "btn.release", "btn.click"}));
  // At this point, away from the button, only the stretched backdrop lies under the pointer, and
  // it no longer counts as interface.
  EXPECT_FALSE(world.ui().pointer_over_ui(at_reference({100, 100})));
}

TEST_F(UiButtonTest, UiButtonFailedLookupInACallbackIsLoggedAndTheFrameGoesOn) {
  UiButton& broken = make_button(world, canvas_object, "btnBroken", {200, 200});
  UiButton& fine = make_button(world, canvas_object, "btnFine", {600, 200});
  // Uses the result of a lookup that finds nothing. The log must name both the callback with its
  // button and the object that was sought.
  broken.on_click = [this] { (void)world.find("no_such_object")->name(); };
  watch(fine, "fine");
  pointer(world, 0, PointerPhase::Down, at_reference({200, 200}));
  pointer(world, 0, PointerPhase::Up, at_reference({200, 200}));
  // The second button is tapped by another finger in the same frame, so it shows that the failure
  // does not cost the remaining events their turn.
  pointer(world, 1, PointerPhase::Down, at_reference({600, 200}));
  pointer(world, 1, PointerPhase::Up, at_reference({600, 200}));
  world.step(kFrame);
  EXPECT_TRUE(log.contains("UiButton.on_click on \"btnBroken\""));
  EXPECT_TRUE(log.contains("no_such_object"));
  EXPECT_EQ(take(), (std::vector<std::string>{"fine.press", "fine.release", "fine.click"}));
}

// "Load the main menu at once" from a button destroys the button inside its own callback.
TEST_F(UiButtonTest, UiButtonCallbackThatReplacesTheSceneIsSafe) {
  int built = 0;
  world.register_scene("main_menu", [&](World&) { ++built; });
  UiButton& button = make_button(world, canvas_object, "btnStartMenu", {200, 200});
  bool clicked = false;
  // The scene is replaced in on_release, the callback just before on_click, so the click due next
  // would belong to a button that no longer exists. It must not run, hence clicked stays false.
  button.on_release = [this] { world.load_scene_now("main_menu"); };
  button.on_click = [&] { clicked = true; };
  UiButton& other = make_button(world, canvas_object, "btnOther", {600, 200});
  // Finger 1 takes hold of the other button first, so that a second hold is open when the scene
  // changes under it.
  pointer(world, 1, PointerPhase::Down, at_reference({600, 200}));
  pointer(world, 0, PointerPhase::Down, at_reference({200, 200}));
  world.step(kFrame);
  EXPECT_TRUE(other.held());
  pointer(world, 0, PointerPhase::Up, at_reference({200, 200}));
  pointer(world, 1, PointerPhase::Up, at_reference({600, 200}));  // its button is gone by now
  world.step(kFrame);
  EXPECT_EQ(built, 1);
  EXPECT_FALSE(clicked);
  // Looked up by name, since the references button and other must not be used once the old scene
  // is gone.
  EXPECT_EQ(world.find("btnOther").get(), nullptr);
}

TEST_F(UiButtonTest, UiButtonDestroyedWhileHeldDropsTheFinger) {
  UiButton& button = make_button(world, canvas_object, "btn", {200, 200});
  watch(button, "btn");
  pointer(world, 0, PointerPhase::Down, at_reference({200, 200}));
  world.step(kFrame);
  // Destroying the held button sends no release or click: the final record holds only its press.
  world.destroy(button.object());
  world.step(kFrame);
  // Placed where the old button was, so the Up lands on it. It gets no release or click, because
  // the finger never went down on it.
  UiButton& replacement = make_button(world, canvas_object, "btn2", {200, 200});
  watch(replacement, "btn2");
  pointer(world, 0, PointerPhase::Up, at_reference({200, 200}));
  world.step(kFrame);
  EXPECT_EQ(take(), (std::vector<std::string>{"btn.press"}));
}

TEST_F(UiButtonTest, UiButtonScaledToNothingTakesNoPress) {
  UiButton& button = make_button(world, canvas_object, "btnStartGames", {640, 360});
  watch(button, "btn");
  // With no width or height left there is nothing to hit, although the button, its image and its
  // object are all still on.
  button.object().local_scale = {0, 0, 1};  // a menu button before its grow-in tween
  tap({640, 360});
  EXPECT_TRUE(take().empty());
  button.object().local_scale = {1, 1, 1};
  tap({640, 360});
  EXPECT_EQ(take(), (std::vector<std::string>{"btn.press", "btn.release", "btn.click"}));
}

TEST_F(UiButtonTest, UiButtonPointerSpaceFollowsTheScreenSize) {
  // On a 2560×1440 window the same reference layout lies at twice the pixels.
  world.ui().set_screen_size(2560, 1440);
  UiButton& button = make_button(world, canvas_object, "btn", {100, 100}, {50, 50});
  watch(button, "btn");
  // Output pixels count y from the top, reference units from the bottom, so 1440 - 200 is 200
  // pixels up. Halved, the point is (100, 100), the button's centre. Taken without the scale, x
  // 200 would miss a button that spans only 75 to 125.
  pointer(world, 0, PointerPhase::Down, {200, 1440 - 200});
  pointer(world, 0, PointerPhase::Up, {200, 1440 - 200});
  world.step(kFrame);
  EXPECT_EQ(take(), (std::vector<std::string>{"btn.press", "btn.release", "btn.click"}));
}

}  // namespace
}  // namespace kilat
