/*
 * Draws the canvases and turns pointer events into button callbacks. Drawing walks each canvas's
 * object tree forwards and hit testing walks the same tree backwards, so the widget seen on top is
 * the one that is hit. A press looks up the button under the finger and records a capture; the
 * matching release finds that capture by finger, removes it and decides on the click. Callbacks
 * may change the scene, so each step settles what it needs before calling out.
 */
#include "platform/ui_system.h"

#include <algorithm>
#include <functional>

#include "platform/ads.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/graphics.h"
#include "platform/ui_button.h"
#include "platform/ui_widget.h"
#include "platform/world.h"

namespace kilat {

UiSystem::UiSystem(World& world) : world_(world) {}

UiSystem::~UiSystem() = default;

void UiSystem::set_screen_size(int width, int height) {
  screen_width_ = width;
  screen_height_ = height;
  screen_size_set_ = true;
}

void UiSystem::add_canvas(Canvas& canvas) {
  // The sequence is never reused, so a canvas that is removed and added again lands above others
  // of the same sort_order.
  canvases_.push_back({&canvas, next_sequence_++});
}

void UiSystem::remove_canvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const CanvasEntry& e) { return e.canvas == &canvas; });
}

// release() uses the captured pointer before any check that the button still exists, so a button
// must be dropped here before it is destroyed.
void UiSystem::forget_button(UiButton& button) {
  std::erase_if(captures_, [&](const Capture& c) { return c.button == &button; });
}

void UiSystem::sort_canvases() {
  std::sort(canvases_.begin(), canvases_.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
    if (a.canvas->sort_order != b.canvas->sort_order)
      return a.canvas->sort_order < b.canvas->sort_order;
    // std::sort does not keep equal elements in order; the sequence makes the canvas added later
    // draw on top, and stay there from frame to frame.
    return a.sequence < b.sequence;
  });
}

// ---------------------------------------------------------------- drawing

void UiSystem::draw(Graphics& graphics) {
  if (!screen_size_set_) {
    screen_width_ = graphics.width();
    screen_height_ = graphics.height();
  }
  graphics.set_clip({});
  // sort_order can change at any time without notice, so the order is renewed here and before each
  // hit test.
  sort_canvases();
  const UiPlacement screen = Canvas::placement(graphics.width(), graphics.height());
  const float scale = Canvas::scale_for(graphics.width(), graphics.height());
  for (const CanvasEntry& entry : canvases_)
    if (entry.canvas->shown()) draw_tree(graphics, entry.canvas->object(), screen, scale, true);
  world_.ads().draw(graphics);
}

void UiSystem::draw_tree(Graphics& graphics, GameObject& object, const UiPlacement& parent,
                         float scale, bool is_root) {
  // An inactive or dying object takes its whole subtree with it, unlike a disabled widget, which
  // is skipped alone.
  if (!object.active_self() || object.destroy_pending()) return;
  if (!is_root && object.try_get<Canvas>() != nullptr) return;  // drawn as a canvas of its own
  const UiPlacement at = is_root ? parent : UiRect::place(object, parent);
  for (const auto& component : object.components()) {
    auto* widget = dynamic_cast<UiWidget*>(component.get());
    if (widget != nullptr && widget->enabled() && !widget->removal_pending())
      widget->draw(graphics, at, scale);
  }
  for (GameObject* child : object.children()) draw_tree(graphics, *child, at, scale, false);
}

// ---------------------------------------------------------------- hit tests

GameObject* UiSystem::hit_object(Vec2 position) {
  sort_canvases();
  // Laid out in the space of pointer positions, which may differ in size from the output that
  // draw() uses.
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
  // A nested canvas is tested on its own turn in hit_object(), by its own sort_order.
  if (!is_root && object.try_get<Canvas>() != nullptr) return nullptr;
  const UiPlacement at = is_root ? parent : UiRect::place(object, parent);
  const auto& children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* hit = hit_in(**it, at, position, false)) return hit;
  // Checked only after the children, so a child that sticks out of its parent's rect can still be
  // hit there.
  if (!at.contains(position)) return nullptr;
  const auto& components = object.components();
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    const Component* c = it->get();
    if (!c->enabled() || c->removal_pending()) continue;
    if (const auto* widget = dynamic_cast<const UiWidget*>(c)) {
      // With raycast_target off the search goes on to the earlier components, and then to whatever
      // lies beneath.
      if (widget->raycast_target) return &object;
    } else if (const auto* button = dynamic_cast<const UiButton*>(c)) {
      // A button without a graphic is hit over its whole rect; one with a graphic leaves the hit
      // to that widget.
      if (button->target_graphic() == nullptr) return &object;
    }
  }
  return nullptr;
}

UiButton* UiSystem::button_at(Vec2 position) {
  GameObject* hit = hit_object(position);
  for (GameObject* o = hit; o != nullptr; o = o->parent()) {
    // The first enabled button ends the climb even when it cannot be pressed, so a press on it
    // does not fall through to a button further up. A disabled one is passed over.
    if (auto* button = o->try_get<UiButton>(); button != nullptr && button->enabled())
      return button->pressable() ? button : nullptr;
    // Checked after the object's own button: a button on the canvas object still counts, but none
    // beyond it in an enclosing canvas.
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
    // Copied and read by index, so a callback that alters the event list leaves no dangling
    // reference here.
    const PointerEvent event = events[i];
    if (event.phase == PointerPhase::Down) press(event.id, event.position);
    if (event.phase == PointerPhase::Up) release(event.id, event.position, true);
  }
}

void UiSystem::press(int finger, Vec2 position) {
  release(finger, position, false);  // a finger that went down twice lost its Up: free its button
  if (world_.ads().covers_screen()) {
    world_.ads().press(position, screen_width_, screen_height_);
    return;
  }
  UiButton* button = button_at(position);
  if (button == nullptr) return;
  // Recorded before on_press runs, so that the capture is already in place for whatever the
  // callback does.
  captures_.push_back({finger, button, Obj(button->object())});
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
  // Removed before the callbacks run, so code they call no longer finds this finger holding the
  // button.
  captures_.erase(it);
  UiButton& button = *capture.button;
  --button.holders_;
  // Decided before on_release, so a callback that merely hides or disables the button does not
  // cancel the click; only the button's removal does, through still_there().
  const bool click =
      may_click && button.pressable() && !world_.ads().covers_screen() &&
      UiRect::placement_of(button.object(), screen_width_, screen_height_).contains(position);
  if (std::function<void()> call = button.on_release)
    world_.guarded(button, "on_release", [&] { call(); });
  if (!click || !still_there(capture)) return;
  if (std::function<void()> call = button.on_click)
    world_.guarded(button, "on_click", [&] { call(); });
}

bool UiSystem::still_there(const Capture& capture) const {
  const GameObject* object = capture.object.get();
  // A live object is not enough: the button component may have been removed from it.
  return object != nullptr && object->holds(capture.button);
}

}  // namespace kilat
