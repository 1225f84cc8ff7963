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
#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/obj.h"
#include "platform/ui_rect.h"

namespace kilat {

class Canvas;
class GameObject;
class Graphics;
class UiButton;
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

  World& world_;
  std::vector<CanvasEntry> canvases_;
  std::uint64_t next_sequence_ = 0;
  std::vector<Capture> captures_;
  int screen_width_ = 1280;
  int screen_height_ = 720;
  bool screen_size_set_ = false;
};

}  // namespace kilat
