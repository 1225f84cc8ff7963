/*
 * Scrolls a content object by writing its local y, which is the offset itself; no second copy is
 * kept in step with it. frame_step() takes this frame's pointer events in order, follows one
 * finger from press to release, then applies the wheel, and places the thumb last so that it shows
 * the final offset.
 */
#include "platform/ui/ui_scroll_view.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace kilat {

float UiScrollView::max_offset() const {
  const GameObject* c = content.get();
  if (c == nullptr) return 0;
  const UiRect* inner = c->try_get<UiRect>();
  const UiRect* window = object().try_get<UiRect>();
  if (inner == nullptr || window == nullptr) return 0;
  // Content 900 high in a window of 600 gives 300; content that fits gives 0 and scroll_to() pins
  // it to the top. Only `size` is read, so it must be the full height of both rects, as with equal
  // vertical anchors.
  return std::max(0.0f, inner->size.y - window->size.y);
}

float UiScrollView::offset() const {
  const GameObject* c = content.get();
  return c != nullptr ? c->local_position.y : 0;
}

void UiScrollView::scroll_to(float to) {
  if (GameObject* c = content.get()) c->local_position.y = std::clamp(to, 0.0f, max_offset());
}

void UiScrollView::reveal(const GameObject& widget) {
  UiSystem& ui = world().ui();
  const int w = ui.screen_width(), h = ui.screen_height();
  const Rect window = UiRect::placement_of(object(), w, h).bounds();
  const Rect target = UiRect::placement_of(widget, w, h).bounds();
  // The bounds are in output pixels and offsets in reference pixels, hence the divisions by scale.
  const float scale = Canvas::scale_for(w, h);
  // Output y grows downward; the content's offset grows as it moves up.
  if (target.y < window.y)
    scroll_by(-(window.y - target.y) / scale);
  else if (target.y + target.h > window.y + window.h)
    scroll_by((target.y + target.h - window.y - window.h) / scale);
}

UiScrollView* UiScrollView::of(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    if (auto* view = o->try_get<UiScrollView>()) return view;
  return nullptr;
}

void UiScrollView::frame_step() {
  const Canvas* canvas = Canvas::of(object());
  if (canvas == nullptr || !canvas->shown()) return;
  UiSystem& ui = world().ui();
  const Rect window =
      UiRect::placement_of(object(), ui.screen_width(), ui.screen_height()).bounds();
  const float scale = Canvas::scale_for(ui.screen_width(), ui.screen_height());
  for (const PointerEvent& e : input().pointer_events()) {
    if (e.id == 0) {
      mouse_ = e.position;
      mouse_known_ = true;
    }
    // One finger drives the drag; a second one is ignored until the first goes up and finger_ is
    // -1 again.
    if (e.phase == PointerPhase::Down && finger_ < 0 && window.contains(e.position)) {
      finger_ = e.id;
      press_y_ = e.position.y;
      press_offset_ = offset();
      dragging_ = false;
    } else if (e.id == finger_ && e.phase == PointerPhase::Move) {
      // Measured from the press and not from the last event, so no error builds up. A finger 50
      // pixels up at scale 1 gives -50, and the offset becomes 50 more than at the press.
      const float moved = (e.position.y - press_y_) / scale;
      if (!dragging_ && std::abs(moved) > kDragThreshold) {
        dragging_ = true;
        ui.cancel_click(finger_);  // a drag is no tap on the button under the finger
      }
      if (dragging_) scroll_to(press_offset_ - moved);
    } else if (e.id == finger_ && e.phase == PointerPhase::Up) {
      finger_ = -1;
      dragging_ = false;
    }
  }
  const float wheel = input().wheel();
  if (wheel != 0 && (!mouse_known_ || window.contains(mouse_))) scroll_by(-wheel * wheel_step);
  place_thumb();
}

void UiScrollView::place_thumb() {
  GameObject* t = thumb.get();
  // thumb_at_ begins at -1, an offset that scroll_to() never sets, so the first call places the
  // thumb.
  if (t == nullptr || offset() == thumb_at_) return;
  thumb_at_ = offset();
  UiRect* rect = t->try_get<UiRect>();
  const UiRect* track = t->parent() != nullptr ? t->parent()->try_get<UiRect>() : nullptr;
  if (rect == nullptr || track == nullptr) return;
  const float travel = std::max(0.0f, track->size.y - rect->size.y);
  const float max = max_offset();
  // Negative because y is up: track 600, thumb 100 and content scrolled halfway give -250.
  rect->anchored_position.y = max > 0 ? -travel * thumb_at_ / max : 0;
}

}  // namespace kilat
