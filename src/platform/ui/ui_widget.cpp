/*
 * Runs on attach and keeps an existing UiRect, layout included.
 */
#include "platform/ui/ui_widget.h"

#include "platform/core/game_object.h"

namespace kilat {

void UiWidget::on_attach() {
  if (object().try_get<UiRect>() == nullptr) object().add<UiRect>();
}

}  // namespace kilat
