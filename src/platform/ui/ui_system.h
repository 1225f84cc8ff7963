#pragma once
// Canvases, their widgets and the routing of pointer presses to buttons.
//
// Each frame, right after input, dispatch_pointer() routes this frame's pointer events: a Down
// reaches the topmost raycast target under it (highest canvas sort_order, then the last drawn),
// and the nearest button at or above that target's object takes it if it is pressable. That
// button calls on_press and keeps the finger; the Up of that finger calls on_release in every
// case (a held control never sticks, even if the button was hidden or made non-interactable
// meanwhile), then on_click if the button is still pressable and the finger is over it. Every
// finger (the mouse is finger 0) holds its own button, so two controls can be held at once.
// While a house interstitial is on screen it takes every Down; Ups still release held buttons.
// The mouse (finger 0) marks the button under it as hovered, which draws a little brighter; the
// keyboard's focus (UiFocus) runs right after the pointer's dispatch. A scroll view's window
// clips the drawing of its content and the presses on it.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/obj.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_rect.h"

namespace kilat {

class Canvas;
class GameObject;
class Graphics;
class UiButton;
class UiScrollView;
class UiWidget;
class World;

class UiSystem {
 public:
  explicit UiSystem(World& world);
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  ~UiSystem();

  /// Routes this frame's pointer events to buttons (and to a shown house interstitial).
  void dispatch_pointer();
  /// Draws every shown canvas by sort_order, its widgets in hierarchy order (parents before
  /// children), then the house advertisements over everything.
  void draw(Graphics& graphics);

  /// The size of the space of pointer positions (window pixels). Until it is set, the size of the
  /// last drawn output is used, and 1280×720 before the first drawing.
  void set_screen_size(int width, int height);
  [[nodiscard]] int screen_width() const { return screen_width_; }
  [[nodiscard]] int screen_height() const { return screen_height_; }

  /// The button that a press at this position would reach now, or nullptr.
  [[nodiscard]] UiButton* button_at(Vec2 position);
  /// True when a press at this position would land on a widget or a house interstitial, and not
  /// reach the game world under the UI.
  [[nodiscard]] bool pointer_over_ui(Vec2 position);

  /// The keyboard's focus.
  [[nodiscard]] UiFocus& focus() { return focus_; }
  /// The button the mouse is over (as of its last event), while it can be pressed; or nullptr.
  [[nodiscard]] UiButton* hovered() const;
  /// Every button a press could reach now, the topmost open canvas's first, each canvas's in the
  /// order of its hierarchy. A button scrolled out of its list's window counts while the list
  /// itself is not covered. Walks the canvases: for key presses, not every frame.
  [[nodiscard]] std::vector<UiButton*> focusable_buttons();
  /// True when a press at the button's centre would reach it, or it waits in an uncovered list.
  [[nodiscard]] bool reachable(UiButton& button);
  /// A scroll view of a shown canvas, the topmost canvas's first; or nullptr.
  [[nodiscard]] UiScrollView* shown_scroll_view();
  /// The press that the finger holds ends without a click (it became a drag).
  void cancel_click(int finger);

  // --- used by the widgets ---
  void add_canvas(Canvas& canvas);
  void remove_canvas(Canvas& canvas);
  /// Drops the fingers that hold a button that is going away.
  void forget_button(UiButton& button);

 private:
  struct CanvasEntry {
    Canvas* canvas;
    std::uint64_t sequence;
  };
  struct Capture {
    int finger;
    UiButton* button;
    Obj object;  // tells whether the button survived a callback that changed the scene
    bool cancelled = false;
  };
  void sort_canvases();
  /// The topmost raycast target under the position (a widget, or an object whose button has no
  /// target graphic), in the shown canvases; nullptr when the position hits no widget.
  GameObject* hit_object(Vec2 position);
  GameObject* hit_in(GameObject& object, const UiPlacement& parent, Vec2 position, bool is_root);
  void draw_tree(Graphics& graphics, GameObject& object, const UiPlacement& parent, float scale,
                 bool is_root);
  void press(int finger, Vec2 position);
  void release(int finger, Vec2 position, bool may_click);
  [[nodiscard]] bool still_there(const Capture& capture) const;
  void collect_buttons(GameObject& object, bool is_root, std::vector<UiButton*>& out);
  void draw_highlight(Graphics& graphics, const UiButton& button);

  World& world_;
  std::vector<CanvasEntry> canvases_;
  std::uint64_t next_sequence_ = 0;
  std::vector<Capture> captures_;
  int screen_width_ = 1280;
  int screen_height_ = 720;
  bool screen_size_set_ = false;
  UiFocus focus_{world_, *this};
  UiButton* hovered_ = nullptr;
  Obj hovered_object_;
  Rect clip_;  // the scroll view window being drawn into; empty for none
};

}  // namespace kilat
