// The keyboard's focus over buttons and the scroll view: Tab and arrows move a focus that the
// first key shows and a pointer press hides, Enter and Space press like a tap, a screen laid over
// others keeps the focus among its own buttons, and a list scrolls by wheel, drag and keys, its
// hidden part taking no presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/test_ui_graphics.h"
#include "platform/ui/ui_scroll_view.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using testing::at_reference;
using testing::kFrame;
using testing::make_button;
using testing::pointer;

class UiFocusTest : public ::testing::Test {
 protected:
  UiFocusTest() : canvas_object(world.create_object("Canvas")) {
    canvas_object.add<Canvas>();
    for (const auto& [name, at] : std::vector<std::pair<std::string, Vec2>>{
             {"a", {200, 400}}, {"b", {640, 400}}, {"c", {1080, 400}}, {"d", {660, 150}}})
      watch(make_button(world, canvas_object, name, at), name);
    world.step(kFrame);
  }
  void watch(UiButton& button, const std::string& name) {
    buttons[name] = &button;
    button.on_press = [this, name] { events.push_back(name + ".press"); };
    button.on_release = [this, name] { events.push_back(name + ".release"); };
    button.on_click = [this, name] { events.push_back(name + ".click"); };
  }
  void key(Key k) {
    world.input().queue_key(k, true);
    world.step(kFrame);
    world.input().queue_key(k, false);
    world.step(kFrame);
  }
  // A dialog over the screen, its shade covering the buttons below, with "yes" and "no".
  GameObject& open_dialog() {
    GameObject& dialog = world.create_object("Dialog");
    dialog.add<Canvas>().sort_order = 10;
    GameObject& shade = world.create_object("shade", &dialog);
    shade.add<UiImage>();
    shade.get<UiRect>()->stretch();
    watch(make_button(world, dialog, "yes", {540, 300}), "yes");
    watch(make_button(world, dialog, "no", {740, 300}), "no");
    return dialog;
  }
  // The pad's A, down for a frame and up for the next.
  void pad_a() {
    world.input().queue_pad_key(Key::Space, true);
    world.step(kFrame);
    world.input().queue_pad_key(Key::Space, false);
    world.step(kFrame);
  }
  // A click on no button, which hides the focus.
  void click_away() {
    pointer(world, 0, PointerPhase::Down, at_reference({20, 20}));
    pointer(world, 0, PointerPhase::Up, at_reference({20, 20}));
    world.step(kFrame);
  }
  std::string focused() {
    const UiButton* b = world.ui().focus().focused();
    for (const auto& [name, button] : buttons)
      if (button == b) return name;
    return b == nullptr ? "none" : "other";
  }
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }

  testing::LogCapture log;
  World world;
  GameObject& canvas_object;
  std::map<std::string, UiButton*> buttons;
  std::vector<std::string> events;
};

TEST_F(UiFocusTest, TabWalksTheButtonsInOrderAndWraps) {
  EXPECT_EQ(focused(), "none");
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    key(Key::Tab);
    seen.push_back(focused());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d", "a"}));
  EXPECT_TRUE(take().empty());  // moving the focus presses nothing
}

TEST_F(UiFocusTest, ArrowsGoToTheNearestButtonThatWay) {
  struct Step {
    Key key;
    const char* to;
  };
  key(Key::Right);  // the first key shows the focus on the first button
  ASSERT_EQ(focused(), "a");
  for (const Step& s :
       {Step{Key::Right, "b"}, Step{Key::Right, "c"}, Step{Key::Right, "c"}, Step{Key::Down, "d"},
        Step{Key::Up, "b"}, Step{Key::Left, "a"}, Step{Key::Up, "a"}}) {
    key(s.key);
    EXPECT_EQ(focused(), s.to) << "after " << key_name(s.key);
  }
}

TEST_F(UiFocusTest, EnterAndSpacePressTheFocusedButtonLikeATap) {
  key(Key::Return);
  key(Key::Space);
  EXPECT_TRUE(take().empty()) << "no focus shown yet: Space is the run's jump";
  key(Key::Tab);
  key(Key::Return);
  EXPECT_EQ(take(), (std::vector<std::string>{"a.press", "a.release", "a.click"}));
  key(Key::Tab);
  key(Key::Space);
  EXPECT_EQ(take(), (std::vector<std::string>{"b.press", "b.release", "b.click"}));
}

// The main button answers Enter and a pad's A at once; the keyboard's Space stays the run's jump.
// The topmost screen's main button wins over the one below it.
TEST_F(UiFocusTest, MainButtonOfTheTopScreenAnswersEnterAndThePadAtOnce) {
  buttons["c"]->is_main = true;
  key(Key::Space);
  EXPECT_TRUE(take().empty());
  key(Key::Return);
  EXPECT_EQ(take(), (std::vector<std::string>{"c.press", "c.release", "c.click"}));
  pad_a();
  EXPECT_EQ(take(), (std::vector<std::string>{"c.press", "c.release", "c.click"}));
  EXPECT_EQ(focused(), "none") << "pressed, not shown";
  key(Key::Tab);
  EXPECT_EQ(focused(), "c") << "the focus starts on the main button";

  open_dialog();
  buttons["no"]->is_main = true;
  click_away();
  key(Key::Return);
  EXPECT_EQ(take(), (std::vector<std::string>{"no.press", "no.release", "no.click"}));
}

// A pad's A is also the run's jump: on a main button that spends something, the first A only
// shows the focus there, and Enter still presses at once.
TEST_F(UiFocusTest, APadsFirstAOnlyShowsTheFocusOnAMainButtonThatSpends) {
  buttons["c"]->is_main = true;
  buttons["c"]->pad_shows_first = true;
  pad_a();
  EXPECT_TRUE(take().empty()) << "not pressed";
  EXPECT_EQ(focused(), "c") << "shown instead";
  pad_a();
  EXPECT_EQ(take(), (std::vector<std::string>{"c.press", "c.release", "c.click"}));
  click_away();
  key(Key::Return);
  EXPECT_EQ(take(), (std::vector<std::string>{"c.press", "c.release", "c.click"}));
}

TEST_F(UiFocusTest, PointerPressHidesTheFocus) {
  key(Key::Tab);
  click_away();
  EXPECT_EQ(focused(), "none");
  key(Key::Return);
  EXPECT_TRUE(take().empty());
}

TEST_F(UiFocusTest, ButtonsThatCannotBePressedAreSkipped) {
  buttons["b"]->interactable = false;
  buttons["c"]->object().get<UiImage>()->set_enabled(false);
  key(Key::Tab);
  key(Key::Tab);
  EXPECT_EQ(focused(), "d");
  key(Key::Tab);
  EXPECT_EQ(focused(), "a");
}

// A dialog over the screen: its shade covers the buttons below, so the focus stays in the dialog,
// and where the focused button went away the next key starts again in the dialog.
TEST_F(UiFocusTest, ScreenOnTopKeepsTheFocus) {
  key(Key::Tab);
  ASSERT_EQ(focused(), "a");
  open_dialog();
  world.step(kFrame);
  EXPECT_EQ(focused(), "a") << "shown until a key moves it";
  key(Key::Right);
  EXPECT_EQ(focused(), "yes");
  key(Key::Tab);
  key(Key::Tab);
  EXPECT_EQ(focused(), "yes");  // a and the others are covered
  key(Key::Return);
  EXPECT_EQ(take(), (std::vector<std::string>{"yes.press", "yes.release", "yes.click"}));
}

TEST_F(UiFocusTest, MouseHoverFollowsTheMouseOverPressableButtons) {
  pointer(world, 0, PointerPhase::Move, at_reference({640, 400}));
  world.step(kFrame);
  EXPECT_EQ(world.ui().hovered(), buttons["b"]);
  pointer(world, 0, PointerPhase::Move, at_reference({640, 600}));
  world.step(kFrame);
  EXPECT_EQ(world.ui().hovered(), nullptr);
  pointer(world, 1, PointerPhase::Move, at_reference({200, 400}));  // a finger does not hover
  world.step(kFrame);
  EXPECT_EQ(world.ui().hovered(), nullptr);
}

// The hovered and the focused button draw once more, faintly, over themselves; the focus also
// draws its ring (two frames of four bars). A held button shows its pressed tint instead.
TEST_F(UiFocusTest, HoverAndFocusAreDrawn) {
  testing::RecordingGraphics graphics(1280, 720);
  auto draw = [&] {
    graphics.calls.clear();
    world.ui().draw(graphics);
    return graphics.calls.size();
  };
  const std::size_t plain = draw();
  pointer(world, 0, PointerPhase::Move, at_reference({640, 400}));
  world.step(kFrame);
  EXPECT_EQ(draw(), plain + 1);
  const Rect hovered = UiRect::placement_of(buttons["b"]->object(), 1280, 720).bounds();
  EXPECT_EQ(graphics.calls.back().corners[0].x, hovered.x);
  key(Key::Tab);  // the focus on a, the mouse still over b
  EXPECT_EQ(draw(), plain + 2 + 8);
  pointer(world, 0, PointerPhase::Down, at_reference({640, 400}));
  world.step(kFrame);
  EXPECT_EQ(draw(), plain) << "held: no highlight, and the pointer hid the focus";
}

// ---------------------------------------------------------------- the scroll view

class UiScrollTest : public UiFocusTest {
 protected:
  UiScrollTest() {
    // A window 400 high from y 100 to 500, over a list 1000 high with a button every 200.
    GameObject& window = world.create_object("window", &canvas_object);
    UiRect& w = window.add<UiRect>();
    w.anchor_min = w.anchor_max = {0, 0};
    w.pivot = {0.5f, 1};
    w.anchored_position = {640, 500};
    w.size = {400, 400};
    GameObject& content = world.create_object("content", &window);
    UiRect& c = content.add<UiRect>();
    c.anchor_min = c.anchor_max = c.pivot = {0.5f, 1};
    c.size = {400, 1000};
    view = &window.add<UiScrollView>();
    view->content = content;
    for (int i = 0; i < 5; ++i) {
      UiButton& b = make_button(world, content, "row" + std::to_string(i),
                                {200, 1000 - 100 - 200 * static_cast<float>(i)}, {300, 100});
      watch(b, "row" + std::to_string(i));
    }
    for (const char* gone : {"a", "b", "c", "d"}) buttons[gone]->interactable = false;
    world.step(kFrame);
  }
  UiScrollView* view = nullptr;
};

TEST_F(UiScrollTest, HiddenPartOfTheListTakesNoPresses) {
  // Row 2 lies at y 500 - 500 = 0 of the screen... below the window's bottom (y 100).
  pointer(world, 0, PointerPhase::Down, at_reference({640, 0 + 50}));
  pointer(world, 0, PointerPhase::Up, at_reference({640, 0 + 50}));
  world.step(kFrame);
  EXPECT_TRUE(take().empty());
  pointer(world, 0, PointerPhase::Down, at_reference({640, 400}));
  pointer(world, 0, PointerPhase::Up, at_reference({640, 400}));
  world.step(kFrame);
  EXPECT_EQ(take().back(), "row0.click");
}

TEST_F(UiScrollTest, WheelScrollsWhileTheMouseIsOverTheList) {
  pointer(world, 0, PointerPhase::Move, at_reference({640, 300}));
  world.input().queue_wheel(-2);  // toward the player: down the list
  world.step(kFrame);
  EXPECT_FLOAT_EQ(view->offset(), 2 * view->wheel_step);
  world.input().queue_wheel(-100);
  world.step(kFrame);
  EXPECT_FLOAT_EQ(view->offset(), 600);  // 1000 high in a 400 window
  pointer(world, 0, PointerPhase::Move, at_reference({100, 650}));
  world.input().queue_wheel(3);
  world.step(kFrame);
  EXPECT_FLOAT_EQ(view->offset(), 600);  // the mouse is elsewhere
}

TEST_F(UiScrollTest, DragScrollsAndTheDraggedPressClicksNothing) {
  pointer(world, 0, PointerPhase::Down, at_reference({640, 400}));
  world.step(kFrame);
  pointer(world, 0, PointerPhase::Move, at_reference({640, 405}));  // within the tap's slack
  world.step(kFrame);
  EXPECT_FLOAT_EQ(view->offset(), 0);
  pointer(world, 0, PointerPhase::Move, at_reference({640, 550}));
  world.step(kFrame);
  EXPECT_FLOAT_EQ(view->offset(), 150);
  pointer(world, 0, PointerPhase::Up, at_reference({640, 550}));
  world.step(kFrame);
  EXPECT_EQ(take(), (std::vector<std::string>{"row0.press", "row0.release"}));
}

TEST_F(UiScrollTest, FocusScrollsItsButtonIntoViewAndKeysScrollPastTheLast) {
  key(Key::Tab);
  ASSERT_EQ(focused(), "row0");
  key(Key::Down);
  key(Key::Down);
  EXPECT_EQ(focused(), "row2");
  // Row 2 spans 450..550 of the list; the window shows 400 of it.
  EXPECT_FLOAT_EQ(view->offset(), 150);
  key(Key::Down);
  key(Key::Down);
  EXPECT_EQ(focused(), "row4");
  EXPECT_FLOAT_EQ(view->offset(), 550);
  key(Key::Down);  // no button further down: the list scrolls on to its end
  EXPECT_FLOAT_EQ(view->offset(), 600);
  key(Key::Return);
  EXPECT_EQ(take().back(), "row4.click");
}

}  // namespace
}  // namespace kilat
