#pragma once
// A button: callbacks for press, release and click, an interactable flag, and the tints that its
// target graphic shows while pressed or not interactable. Controls that are held (shuriken,
// sword) use press and release; menu buttons use click.
#include <functional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kilat {

class UiWidget;

class UiButton : public Component {
 public:
  bool interactable = true;
  /// The screen's main button: Enter (and a pad's A) press it before the focus has been moved,
  /// and the focus starts on it.
  bool is_main = false;
  /// A main button that spends something: a pad's A, which is also the run's jump and may still
  /// be pressed as the screen comes up, first shows the focus on it; the next A presses it.
  bool pad_shows_first = false;
  /// A finger went down on the button.
  std::function<void()> on_press;
  /// The finger that pressed it went up, wherever it is and whatever happened meanwhile.
  std::function<void()> on_release;
  /// The finger went up over the button while it could still be pressed (after on_release).
  std::function<void()> on_click;
  Color pressed_tint{0.78f, 0.78f, 0.78f, 1};
  Color disabled_tint{0.78f, 0.78f, 0.78f, 0.5f};

  /// The graphic that shows the button and gates it: the UiImage on its object, else the
  /// UiRawImage, else nullptr (then the button's own rect takes the presses).
  [[nodiscard]] UiWidget* target_graphic() const;
  /// A press can reach it: the button and its target graphic enabled, interactable, its object
  /// and parents active, and its canvas shown.
  [[nodiscard]] bool pressable() const;
  /// Held down by at least one finger.
  [[nodiscard]] bool held() const { return holders_ > 0; }
  /// The tint of its target graphic now: disabled, pressed or none (white).
  [[nodiscard]] Color tint() const;
  /// The tint that a graphic gets from a button on its object whose target graphic it is.
  static Color tint_of(const UiWidget& graphic);

 protected:
  void on_attach() override;
  void on_detach() override;

 private:
  int holders_ = 0;
  friend class UiSystem;
};

}  // namespace kilat
