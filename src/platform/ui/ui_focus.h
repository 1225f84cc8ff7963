#pragma once
// The keyboard's focus over buttons, on every screen: Tab, or an arrow key toward a neighbour,
// moves a visible focus among the buttons that a press could reach now (pressable, not covered by
// a screen above them: the buttons of the topmost open screen come first); Enter or Space press the
// focused button as a tap would. Before the focus shows, Enter (or a pad's A, not the keyboard's
// Space, which jumps) presses the main button of the topmost screen that has one, and the first
// key shows the focus there (else on the first button); a pointer press hides it again. A focused
// button inside a scroll view is scrolled into view, and Up or Down scroll the view where no button
// lies that way. Nothing is looked at in a frame without one of these keys.
#include <vector>

#include "platform/core/obj.h"

namespace kilat {

class Graphics;
class UiButton;
class UiSystem;
class World;

class UiFocus {
 public:
  UiFocus(World& world, UiSystem& ui) : world_(world), ui_(ui) {}

  /// Reads this frame's keys; called right after the pointer's dispatch.
  void step();
  /// Hides the focus (a pointer went down).
  void hide() { shown_ = false; }
  /// The focused button while the focus shows and the button can be pressed, else nullptr.
  [[nodiscard]] UiButton* focused() const;
  /// Draws the ring around the focused button.
  void draw(Graphics& graphics, float scale) const;
  /// Drops a button that is going away.
  void forget(const UiButton& button);

 private:
  enum class Move { Next, Left, Right, Up, Down };
  void move(Move where);
  void focus(UiButton* button);
  [[nodiscard]] UiButton* main_button() const;
  void press(UiButton& button);

  World& world_;
  UiSystem& ui_;
  UiButton* button_ = nullptr;
  Obj object_;  // tells whether the button is still there
  bool shown_ = false;
};

}  // namespace kilat
