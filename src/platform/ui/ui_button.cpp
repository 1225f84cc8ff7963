/*
 * Decides whether a button can be pressed and which tint its graphic takes. Both depend on the
 * button's own flags, and the tint also on whether a finger holds it. Detaching makes the UI
 * system forget the button, so that it keeps no pointer to it.
 */
#include "platform/ui/ui_button.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_system.h"

namespace kilat {

UiWidget* UiButton::target_graphic() const {
  if (auto* image = object().try_get<UiImage>()) return image;
  return object().try_get<UiRawImage>();
}

bool UiButton::pressable() const {
  if (!enabled() || !interactable || world().is_gone(*this) || !object().active()) return false;
  // A button without a graphic passes this test; only a disabled graphic blocks presses.
  if (const UiWidget* graphic = target_graphic(); graphic != nullptr && !graphic->enabled())
    return false;
  const Canvas* canvas = Canvas::of(object());
  return canvas != nullptr && canvas->shown();
}

Color UiButton::tint() const {
  if (!enabled()) return {};
  if (!interactable) return disabled_tint;
  return held() ? pressed_tint : Color{};
}

Color UiButton::tint_of(const UiWidget& graphic) {
  const auto* button = graphic.object().try_get<UiButton>();
  // With both image kinds on one object, only the UiImage is tinted; the UiRawImage stays white.
  return button != nullptr && button->target_graphic() == &graphic ? button->tint() : Color{};
}

void UiButton::on_attach() {
  if (object().try_get<UiRect>() == nullptr) object().add<UiRect>();
}

void UiButton::on_detach() {
  world().ui().forget_button(*this);
}

}  // namespace kilat
