#pragma once
// The menu scenes headless, on the run fixture's store and log: clicks land where a player's
// pointer would, at a widget's centre on a 1280×720 screen.
#include <string_view>

#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/run_fixture.h"

namespace kilat::testing {

class MenuFixture : public RunFixture {
 protected:
  void open(std::string_view scene) { world.load_scene_now(scene); }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  /// Pointer down and up over the named widget, one frame each.
  void click(std::string_view name) { click(object(name)); }
  void click(GameObject& target) {
    const Rect r = UiRect::placement_of(target, 1280, 720).bounds();
    const Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    world.input().queue_pointer({0, PointerPhase::Down, at});
    world.step(kFrame);
    world.input().queue_pointer({0, PointerPhase::Up, at});
    world.step(kFrame);
  }
  void press_key(Key key) { press(key); }
  std::string text_of(std::string_view name) { return object(name).get<UiText>()->text; }
  int key(std::string_view k) { return prefs->get_int(k); }
  /// The main menu once its buttons have grown in.
  void open_main_menu() {
    open(scenes::kMainMenu);
    seconds(1.8f);
  }
};

}  // namespace kilat::testing
