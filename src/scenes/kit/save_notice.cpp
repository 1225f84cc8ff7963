#include "scenes/kit/save_notice.h"

#include "platform/ui/canvas.h"
#include "platform/ui/save_notice.h"
#include "platform/ui/ui_text.h"
#include "scenes/kit/scene_kit.h"

namespace kit {

using namespace kilat;

void save_notice(World& world) {
  // Above every screen of the game, and it takes no presses.
  GameObject& canvas = kit::canvas(world, "canvas_save_notice", 1000, false);
  UiText& line = text(world, "txtSaveNotice", &canvas, {{0.5f, 0}, {0, 60}, {900, 48}},
                      "Progress cannot be saved right now", 30);
  line.effect = TextEffect::Outline;
  canvas.add<SaveNotice>();
}

}  // namespace kit
