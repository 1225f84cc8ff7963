#pragma once
// A scrolling window of widgets: its object's rect is the window, `content` a child taller than it
// that moves up and down inside. The widgets of the content are drawn and pressed only inside the
// window. The mouse wheel scrolls it while the mouse is over it; a finger or the mouse dragged
// more than a few pixels scrolls it and the press it began with clicks nothing; the keyboard's
// focus scrolls a focused button into view (UiFocus), and Up or Down scroll a step where the focus
// has nowhere to go. It looks at this frame's input only: idle, it costs next to nothing.
#include "platform/core/obj.h"
#include "platform/core/script.h"

namespace kilat {

class UiScrollView : public Script {
 public:
  /// The child that scrolls; its UiRect sets the height of what there is to see.
  Obj content;
  /// Optional: a widget anchored to the top of its parent (the track), moved down the track as
  /// the content scrolls, so the player sees how much more there is.
  Obj thumb;
  /// Reference pixels per wheel notch and per key step.
  float wheel_step = 90;
  float key_step = 138;

  void frame_step() override;

  /// How far the content is scrolled up, 0 (top) to max_offset(), in reference pixels.
  [[nodiscard]] float offset() const;
  [[nodiscard]] float max_offset() const;
  void scroll_to(float offset);
  void scroll_by(float delta) { scroll_to(offset() + delta); }
  /// Scrolls just enough for the widget (below the content) to lie wholly inside the window.
  void reveal(const GameObject& widget);

  /// The nearest scroll view at or above the object, or nullptr.
  static UiScrollView* of(const GameObject& object);

 private:
  // Moves that stay within this many reference pixels are still a tap.
  static constexpr float kDragThreshold = 12;
  int finger_ = -1;
  float press_y_ = 0;  // output pixels
  float press_offset_ = 0;
  bool dragging_ = false;
  void place_thumb();
  Vec2 mouse_;
  float thumb_at_ = -1;  // the offset the thumb shows
  bool mouse_known_ = false;
};

}  // namespace kilat
