#include "platform/ui/ui_focus.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/ads/ads.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_system.h"

namespace kilat {
namespace {

Vec2 centre(const Rect& r) {
  return {r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

UiButton* UiFocus::focused() const {
  if (!shown_ || button_ == nullptr) return nullptr;
  const GameObject* o = object_.get();
  if (o == nullptr || !o->holds(button_) || !button_->pressable()) return nullptr;
  return button_;
}

void UiFocus::forget(const UiButton& button) {
  if (button_ == &button) button_ = nullptr;
}

void UiFocus::step() {
  const Input& in = world_.input();
  if (world_.ads().covers_screen()) return;  // the interstitial takes its own presses
  const bool enter = in.key_pressed(Key::Return);
  if (enter || in.key_pressed(Key::Space)) {
    // Space also jumps in a run: it presses a button only while the focus shows. A pad has no
    // other button to confirm with, so its A takes the main button as Enter does.
    UiButton* b = focused();
    if (b == nullptr && (enter || in.last_device() == Device::Pad)) {
      b = main_button();
      if (b != nullptr && !enter && b->pad_shows_first) {
        focus(b);
        return;
      }
    }
    if (b != nullptr && ui_.reachable(*b)) press(*b);
    return;
  }
  if (in.key_pressed(Key::Tab))
    move(Move::Next);
  else if (in.key_pressed(Key::Left))
    move(Move::Left);
  else if (in.key_pressed(Key::Right))
    move(Move::Right);
  else if (in.key_pressed(Key::Up))
    move(Move::Up);
  else if (in.key_pressed(Key::Down))
    move(Move::Down);
}

void UiFocus::move(Move where) {
  const std::vector<UiButton*> buttons = ui_.focusable_buttons();
  UiButton* current = focused();
  if (current != nullptr && std::find(buttons.begin(), buttons.end(), current) == buttons.end())
    current = nullptr;
  UiButton* next = nullptr;
  if (current == nullptr || where == Move::Next) {
    if (current != nullptr) {
      const auto it = std::find(buttons.begin(), buttons.end(), current);
      next = it + 1 != buttons.end() ? *(it + 1) : buttons.front();
    } else if (!buttons.empty()) {
      next = main_button();
      if (next == nullptr) next = buttons.front();
    }
  } else {
    const int w = ui_.screen_width(), h = ui_.screen_height();
    const Vec2 from = centre(UiRect::placement_of(current->object(), w, h).bounds());
    float best = std::numeric_limits<float>::max();
    for (UiButton* b : buttons) {
      if (b == current) continue;
      const Vec2 d = centre(UiRect::placement_of(b->object(), w, h).bounds()) - from;
      // How far along the way, and how far off to the side (which counts double).
      float along = 0, aside = 0;
      switch (where) {
        case Move::Left:
          along = -d.x, aside = std::abs(d.y);
          break;
        case Move::Right:
          along = d.x, aside = std::abs(d.y);
          break;
        case Move::Up:
          along = -d.y, aside = std::abs(d.x);
          break;
        default:
          along = d.y, aside = std::abs(d.x);
          break;
      }
      if (along < 1) continue;
      if (along + 2 * aside < best) {
        best = along + 2 * aside;
        next = b;
      }
    }
  }
  if (next == nullptr) {
    // Nowhere to go that way: a list scrolls on instead.
    if (where == Move::Up || where == Move::Down) {
      UiScrollView* view = current != nullptr ? UiScrollView::of(current->object()) : nullptr;
      if (view == nullptr) view = ui_.shown_scroll_view();
      if (view != nullptr) view->scroll_by(where == Move::Down ? view->key_step : -view->key_step);
    }
    if (current != nullptr) shown_ = true;
    return;
  }
  focus(next);
}

UiButton* UiFocus::main_button() const {
  // The topmost screen's buttons come first: its main button, if any, is the first main one.
  for (UiButton* b : ui_.focusable_buttons())
    if (b->is_main) return b;
  return nullptr;
}

void UiFocus::focus(UiButton* button) {
  button_ = button;
  object_ = Obj(button->object());
  shown_ = true;
  if (UiScrollView* view = UiScrollView::of(button->object())) view->reveal(button->object());
}

void UiFocus::press(UiButton& button) {
  // As a tap: press, release, then the click while it can still be pressed.
  const Obj object(button.object());
  auto still_there = [&] {
    const GameObject* o = object.get();
    return o != nullptr && o->holds(&button);
  };
  if (std::function<void()> call = button.on_press)
    world_.guarded(button, "on_press", [&] { call(); });
  if (!still_there()) return;
  if (std::function<void()> call = button.on_release)
    world_.guarded(button, "on_release", [&] { call(); });
  if (!still_there() || !button.pressable()) return;
  if (std::function<void()> call = button.on_click)
    world_.guarded(button, "on_click", [&] { call(); });
}

void UiFocus::draw(Graphics& graphics, float scale) const {
  const UiButton* b = focused();
  if (b == nullptr) return;
  Rect r = UiRect::placement_of(b->object(), graphics.width(), graphics.height()).bounds();
  // A gold ring in a dark rim, clear of the button's own edge, readable over light and dark.
  const float gap = 6 * scale;
  r = {r.x - gap, r.y - gap, r.w + 2 * gap, r.h + 2 * gap};
  draw_frame(graphics, r, 8 * scale, {0.03f, 0.02f, 0.08f, 0.85f});
  const float inset = 2 * scale;
  draw_frame(graphics, {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset}, 4 * scale,
             {1, 0.84f, 0.3f, 1});
}

}  // namespace kilat
