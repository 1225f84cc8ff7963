/*
 * Runs the canvases: draws them in sort order, finds what lies under a point by walking the same
 * trees backwards, and turns pointer events into hover, press, release and click calls.
 * draw_tree() and hit_in() have to skip, place and clip objects alike, or a press would land on
 * something other than what is seen. A pressed button is kept as a capture from Down to Up, with
 * an object handle beside the raw pointer because callbacks may destroy the button.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <functional>

#include "platform/ads/ads.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_widget.h"

namespace kilat {

UiSystem::UiSystem(World& world) : world_(world) {}

UiSystem::~UiSystem() = default;

// After this call draw() no longer takes the size from the graphics, and hit tests keep to the
// size given here.
void UiSystem::set_screen_size(int width, int height) {
  screen_width_ = width;
  screen_height_ = height;
  screen_size_set_ = true;
}

void UiSystem::add_canvas(Canvas& canvas) {
  canvases_.push_back({&canvas, next_sequence_++});
}

void UiSystem::remove_canvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const CanvasEntry& e) { return e.canvas == &canvas; });
}

// Drops the raw pointers kept here to the button. This has to happen before it is destroyed, since
// release() reads a capture's button before still_there() is asked.
void UiSystem::forget_button(UiButton& button) {
  std::erase_if(captures_, [&](const Capture& c) { return c.button == &button; });
  focus_.forget(button);
  if (hovered_ == &button) hovered_ = nullptr;
}

void UiSystem::sort_canvases() {
  // std::sort does not keep the order of equals, so the sequence decides: of two canvases with the
  // same sort_order, the one added later is drawn later and hit first.
  std::sort(canvases_.begin(), canvases_.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
    if (a.canvas->sort_order != b.canvas->sort_order)
      return a.canvas->sort_order < b.canvas->sort_order;
    return a.sequence < b.sequence;
  });
}

// ---------------------------------------------------------------- drawing

void UiSystem::draw(Graphics& graphics) {
  if (!screen_size_set_) {
    screen_width_ = graphics.width();
    screen_height_ = graphics.height();
  }
  graphics.set_clip(clip_ = {});
  sort_canvases();
  const UiPlacement screen = Canvas::placement(graphics.width(), graphics.height());
  const float scale = Canvas::scale_for(graphics.width(), graphics.height());
  for (const CanvasEntry& entry : canvases_)
    if (entry.canvas->shown()) draw_tree(graphics, entry.canvas->object(), screen, scale, true);
  // Drawn after the canvases, so the glow lies over them. A button both hovered and focused glows
  // once, as the light is additive and would double.
  if (UiButton* b = hovered()) draw_highlight(graphics, *b);
  if (UiButton* b = focus_.focused(); b != nullptr && b != hovered()) draw_highlight(graphics, *b);
  focus_.draw(graphics, scale);
  world_.ads().draw(graphics);
}

// Hovered and focused buttons: their picture once more, added faintly over itself.
void UiSystem::draw_highlight(Graphics& graphics, const UiButton& button) {
  const UiWidget* face = button.target_graphic();
  if (face == nullptr || button.held()) return;
  const UiPlacement at = UiRect::placement_of(button.object(), graphics.width(), graphics.height());
  // The tree walk has already put its clip back, so the window's clip is set again here; without
  // it a button scrolled half out would glow beyond the window.
  if (const UiScrollView* view = UiScrollView::of(button.object()))
    graphics.set_clip(
        UiRect::placement_of(view->object(), graphics.width(), graphics.height()).bounds());
  const Color glow{0.2f, 0.2f, 0.2f, 1};
  if (const auto* image = dynamic_cast<const UiImage*>(face); image != nullptr && image->sprite)
    graphics.draw_image(*image->sprite.image, image->sprite.source_rect(), at.quad(), glow,
                        Blend::Additive);
  else if (const auto* raw = dynamic_cast<const UiRawImage*>(face); raw != nullptr && raw->image)
    graphics.draw_image(
        *raw->image,
        {0, 0, static_cast<float>(raw->image->width()), static_cast<float>(raw->image->height())},
        at.quad(), glow, Blend::Additive);
  else
    graphics.fill(at.quad(), {0.12f, 0.12f, 0.12f, 1}, Blend::Additive);
  graphics.set_clip({});
}

void UiSystem::draw_tree(Graphics& graphics, GameObject& object, const UiPlacement& parent,
                         float scale, bool is_root) {
  if (!object.active_self() || object.destroy_pending()) return;
  if (!is_root && object.try_get<Canvas>() != nullptr) return;  // drawn as a canvas of its own
  const UiPlacement at = is_root ? parent : UiRect::place(object, parent);
  for (const auto& component : object.components()) {
    auto* widget = dynamic_cast<UiWidget*>(component.get());
    if (widget != nullptr && widget->enabled() && !widget->removal_pending())
      widget->draw(graphics, at, scale);
  }
  // A scroll view's content shows only inside its window.
  const Rect outer = clip_;
  const bool clips = object.try_get<UiScrollView>() != nullptr;
  if (clips) graphics.set_clip(clip_ = at.bounds());
  for (GameObject* child : object.children()) draw_tree(graphics, *child, at, scale, false);
  if (clips) graphics.set_clip(clip_ = outer);
}

// ---------------------------------------------------------------- hit tests

GameObject* UiSystem::hit_object(Vec2 position) {
  // Sorted here too, since sort_order may have changed since the last draw.
  sort_canvases();
  const UiPlacement screen = Canvas::placement(screen_width_, screen_height_);
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
    if (!it->canvas->shown()) continue;
    if (GameObject* hit = hit_in(it->canvas->object(), screen, position, true)) return hit;
  }
  return nullptr;
}

// Walks in the reverse of the drawing order: later children first, each child's subtree before
// its parent, later components first.
GameObject* UiSystem::hit_in(GameObject& object, const UiPlacement& parent, Vec2 position,
                             bool is_root) {
  if (!object.active_self() || object.destroy_pending()) return nullptr;
  if (!is_root && object.try_get<Canvas>() != nullptr) return nullptr;
  const UiPlacement at = is_root ? parent : UiRect::place(object, parent);
  const auto& children = object.children();
  // Children of a scroll view are skipped for a point outside its window. Other children may reach
  // beyond their parent's rect and still be hit, so the parent's own test has to stay below the
  // loop.
  const bool clipped = object.try_get<UiScrollView>() != nullptr && !at.contains(position);
  for (auto it = children.rbegin(); !clipped && it != children.rend(); ++it)
    if (GameObject* hit = hit_in(**it, at, position, false)) return hit;
  if (!at.contains(position)) return nullptr;
  const auto& components = object.components();
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    const Component* c = it->get();
    if (!c->enabled() || c->removal_pending()) continue;
    if (const auto* widget = dynamic_cast<const UiWidget*>(c)) {
      if (widget->raycast_target) return &object;
    } else if (const auto* button = dynamic_cast<const UiButton*>(c)) {
      // A button without a target graphic takes hits over its whole rect; one that has a graphic
      // is hit through widgets instead.
      if (button->target_graphic() == nullptr) return &object;
    }
  }
  return nullptr;
}

UiButton* UiSystem::button_at(Vec2 position) {
  GameObject* hit = hit_object(position);
  for (GameObject* o = hit; o != nullptr; o = o->parent()) {
    // The hit may be a label inside a button, so the climb takes the nearest enabled button. If
    // that one can't be pressed the answer is null, not a button further up.
    if (auto* button = o->try_get<UiButton>(); button != nullptr && button->enabled())
      return button->pressable() ? button : nullptr;
    if (o->try_get<Canvas>() != nullptr) break;
  }
  return nullptr;
}

bool UiSystem::pointer_over_ui(Vec2 position) {
  return world_.ads().covers_screen() || hit_object(position) != nullptr;
}

// ---------------------------------------------------------------- pointer dispatch

void UiSystem::dispatch_pointer() {
  const auto& events = world_.input().pointer_events();
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Copied, and the loop goes by index, so a callback that adds events leaves no stale reference
    // or iterator here.
    const PointerEvent event = events[i];
    // Only pointer 0, the mouse, hovers. While an ad covers the screen the last hover is left as
    // it was.
    if (event.id == 0 && !world_.ads().covers_screen()) {
      hovered_ = button_at(event.position);
      hovered_object_ = hovered_ != nullptr ? Obj(hovered_->object()) : Obj();
    }
    if (event.phase == PointerPhase::Down) {
      focus_.hide();
      press(event.id, event.position);
    }
    if (event.phase == PointerPhase::Up) release(event.id, event.position, true);
  }
  // Runs after the events, so a press in this frame has already hidden the focus.
  focus_.step();
}

UiButton* UiSystem::hovered() const {
  if (hovered_ == nullptr) return nullptr;
  const GameObject* o = hovered_object_.get();
  // The order of the tests matters: the button is read only once its object is known to still hold
  // it.
  return o != nullptr && o->holds(hovered_) && hovered_->pressable() ? hovered_ : nullptr;
}

void UiSystem::cancel_click(int finger) {
  // The capture itself stays, so the Up still lowers holders_ and calls on_release; just the click
  // is dropped.
  for (Capture& c : captures_)
    if (c.finger == finger) c.cancelled = true;
}

// ---------------------------------------------------------------- keyboard focus

std::vector<UiButton*> UiSystem::focusable_buttons() {
  sort_canvases();
  std::vector<UiButton*> out;
  // Front canvas first; inside a canvas, a parent comes before its children.
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
    if (it->canvas->shown()) collect_buttons(it->canvas->object(), true, out);
  return out;
}

void UiSystem::collect_buttons(GameObject& object, bool is_root, std::vector<UiButton*>& out) {
  if (!object.active_self() || object.destroy_pending()) return;
  if (!is_root && object.try_get<Canvas>() != nullptr) return;  // collected as its own canvas
  if (auto* b = object.try_get<UiButton>(); b != nullptr && b->pressable() && reachable(*b))
    out.push_back(b);
  for (GameObject* child : object.children()) collect_buttons(*child, false, out);
}

bool UiSystem::reachable(UiButton& button) {
  const Rect r = UiRect::placement_of(button.object(), screen_width_, screen_height_).bounds();
  // Only the centre is tried, so a button covered there fails this test even when its edges show.
  if (button_at({r.x + r.w / 2, r.y + r.h / 2}) == &button) return true;
  // Scrolled out of its list's window: reachable once the list scrolls, unless the list is
  // covered by another screen.
  const UiScrollView* view = UiScrollView::of(button.object());
  if (view == nullptr) return false;
  const Rect w = UiRect::placement_of(view->object(), screen_width_, screen_height_).bounds();
  for (const GameObject* hit = hit_object({w.x + w.w / 2, w.y + w.h / 2}); hit != nullptr;
       hit = hit->parent())
    if (hit == &view->object()) return true;
  // No hit at all also means that nothing covers the window: its centre can fall in a gap between
  // widgets.
  return hit_object({w.x + w.w / 2, w.y + w.h / 2}) == nullptr;
}

// Goes from the front canvas back, so with views on two shown canvases the one on top wins.
UiScrollView* UiSystem::shown_scroll_view() {
  sort_canvases();
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
    if (!it->canvas->shown()) continue;
    for (UiScrollView* view : world_.find_all_scripts<UiScrollView>())
      if (Canvas::of(view->object()) == it->canvas) return view;
  }
  return nullptr;
}

void UiSystem::press(int finger, Vec2 position) {
  release(finger, position, false);  // a finger that went down twice lost its Up: free its button
  if (world_.ads().covers_screen()) {
    world_.ads().press(position, screen_width_, screen_height_);
    return;
  }
  UiButton* button = button_at(position);
  if (button == nullptr) return;
  // Recorded before on_press runs, so that a forget_button() during the callback finds the capture
  // and removes it.
  captures_.push_back({finger, button, Obj(button->object())});
  // Counts fingers, as two may press one button: it goes to 1, then 2, and is back at 0 after both
  // releases.
  ++button->holders_;
  // A copy, so that a callback which destroys the button does not destroy the running function.
  if (std::function<void()> call = button->on_press)
    world_.guarded(*button, "on_press", [&] { call(); });
}

void UiSystem::release(int finger, Vec2 position, bool may_click) {
  auto it = std::find_if(captures_.begin(), captures_.end(),
                         [&](const Capture& c) { return c.finger == finger; });
  if (it == captures_.end()) return;
  const Capture capture = *it;
  // Erased before any callback, so a callback that presses or releases again doesn't meet this
  // entry, and `it` is not used after the list changes.
  captures_.erase(it);
  UiButton& button = *capture.button;
  --button.holders_;
  // Decided before on_release, which may move or disable the button; the click then still counts.
  // The finger has to end on the button's own rect, so sliding off it cancels the click.
  const bool click =
      may_click && !capture.cancelled && button.pressable() && !world_.ads().covers_screen() &&
      UiRect::placement_of(button.object(), screen_width_, screen_height_).contains(position);
  if (std::function<void()> call = button.on_release)
    world_.guarded(button, "on_release", [&] { call(); });
  // on_release may have destroyed the button, so that is checked before `button` is read again.
  if (!click || !still_there(capture)) return;
  if (std::function<void()> call = button.on_click)
    world_.guarded(button, "on_click", [&] { call(); });
}

// The object can be gone, or can live on without this button; both count as not there.
bool UiSystem::still_there(const Capture& capture) const {
  const GameObject* object = capture.object.get();
  return object != nullptr && object->holds(capture.button);
}

}  // namespace kilat
