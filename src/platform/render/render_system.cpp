/*
 * Keeps the lists of attached renderers and cameras and runs two passes over them.
 * update_visibility advances the effects, then tests the renderers whose objects listen against
 * the live views and notifies their scripts. draw sorts the live cameras and, for each, collects,
 * sorts and draws the renderers that its view overlaps. One serial counter numbers renderers and
 * cameras alike; it settles sorting ties and tells which renderers were there at the last test.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <tuple>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/core/world_pose.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/ui/ui_system.h"

namespace kilat {

RenderSystem::RenderSystem(World& world) : world_(world) {}

RenderSystem::~RenderSystem() = default;

template <class T>
void RenderSystem::remove_slot(std::vector<T*>& items, T& item) {
  // The slot is checked against the item itself, so removing something that is not in the list
  // does nothing. The last entry fills the gap: removing slot 1 of 4 moves slot 3 there and
  // renumbers it, so list order is not creation order.
  const std::size_t slot = item.slot_;
  if (slot >= items.size() || items[slot] != &item) return;
  items[slot] = items.back();
  items[slot]->slot_ = slot;
  items.pop_back();
}

void RenderSystem::add(Renderer& renderer) {
  renderer.slot_ = renderers_.size();
  renderer.serial_ = next_serial_++;
  renderers_.push_back(&renderer);
  if (renderer.has_effect()) effects_.push_back(&renderer);
}

void RenderSystem::remove(Renderer& renderer) {
  remove_slot(renderers_, renderer);
  // Erasing in place keeps the order of the remaining effects, which a swap-remove would change.
  if (renderer.has_effect()) std::erase(effects_, &renderer);
}

void RenderSystem::add(Camera& camera) {
  camera.slot_ = cameras_.size();
  camera.serial_ = next_serial_++;
  cameras_.push_back(&camera);
}

void RenderSystem::remove(Camera& camera) {
  remove_slot(cameras_, camera);
}

void RenderSystem::update_visibility() {
  PoseMemo memo(world_);
  const float dt = world_.time().delta_time;
  // In registration order, so that effects move on in the same order from run to run.
  for (Renderer* r : effects_)
    if (r->shown()) r->advance_effect(dt);

  views_.clear();
  for (const Camera* c : cameras_)
    if (c->live()) views_.push_back(c->view_rect());
  // Renderers added by scripts during the walk below get serials at or above this mark, so watch
  // leaves them alone until the next test.
  tested_below_ = next_serial_;

  // By index: a script answering the event may add renderers, which join this walk.
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    Renderer& r = *renderers_[i];
    if (!r.object().answers(handlers::kBecameInvisible)) continue;
    const bool seen = r.shown() && in_views(r);
    // Only the step from seen to unseen counts, so a renderer that has never been seen raises no
    // event.
    const bool lost = r.visible_ && !seen;
    r.visible_ = seen;
    // A renderer being destroyed leaves quietly: its object's scripts are going too.
    if (lost && !world_.is_gone(r)) {
      world_.notify_invisible(r.object());
      memo.forget();  // its scripts may have moved, shown or hidden anything
    }
  }
}

bool RenderSystem::in_views(const Renderer& renderer) const {
  const Rect bounds = renderer.world_bounds();
  return std::any_of(views_.begin(), views_.end(),
                     [&](const Rect& view) { return view.overlaps(bounds); });
}

// Asks the cameras directly, because views_ holds the views as they were at the last test.
bool RenderSystem::seen_now(const Renderer& renderer) const {
  if (!renderer.shown()) return false;
  const Rect bounds = renderer.world_bounds();
  return std::any_of(cameras_.begin(), cameras_.end(),
                     [&](const Camera* c) { return c->live() && c->view_rect().overlaps(bounds); });
}

void RenderSystem::watch(const GameObject& object) {
  // The test skips renderers whose objects do not answer the event, so their visible_ may be out
  // of date when the object starts to answer.
  for (const auto& component : object.components())
    if (auto* r = dynamic_cast<Renderer*>(component.get()); r && r->serial_ < tested_below_)
      r->visible_ = seen_now(*r);
}

void RenderSystem::draw(Graphics& graphics) {
  // Clearing the whole output first leaves the letterbox bars black.
  graphics.set_clip({});
  graphics.clear({0, 0, 0, 1});

  draw_cameras_.clear();
  for (const Camera* c : cameras_)
    if (c->live()) draw_cameras_.push_back(c);
  // Serials break ties in depth, since std::sort does not keep the order of equal items.
  std::sort(draw_cameras_.begin(), draw_cameras_.end(), [](const Camera* a, const Camera* b) {
    return std::tie(a->depth, a->serial_) < std::tie(b->depth, b->serial_);
  });
  {
    const PoseMemo memo(world_);  // drawing moves nothing
    for (const Camera* c : draw_cameras_) draw_camera(graphics, *c);
  }

  graphics.set_clip({});
  world_.ui().draw(graphics);
}

void RenderSystem::draw_camera(Graphics& graphics, const Camera& camera) {
  const CameraView view = camera.view(graphics);
  // This return must come before set_clip, because draw passes an empty rectangle to mean the
  // whole output.
  if (view.pixels.w <= 0 || view.pixels.h <= 0) return;
  graphics.set_clip(view.pixels);
  if (camera.clear) graphics.clear(camera.background);

  draw_list_.clear();
  for (const Renderer* r : renderers_) {
    if (!r->shown() || !view.world.overlaps(r->world_bounds())) continue;
    draw_list_.push_back(
        {SortingLayers::index_of(r->sorting_layer), r->sorting_order, r->serial_, r});
  }
  // The layer outranks the order: order 9 on "Far" (1) draws before order 0 on "Middle" (2).
  std::sort(draw_list_.begin(), draw_list_.end(), [](const DrawItem& a, const DrawItem& b) {
    return std::tie(a.layer, a.order, a.serial) < std::tie(b.layer, b.order, b.serial);
  });
  for (const DrawItem& item : draw_list_) item.renderer->draw(graphics, view);
}

// The cache is keyed by image id and holds its source weakly, so it does not keep a picture alive.
// The image must not be null. A later call may drop the returned silhouette once its source is
// gone.
const Image& RenderSystem::silhouette_of(const ImagePtr& image) {
  auto it = silhouettes_.find(image->id());
  if (it == silhouettes_.end()) {
    // Forget the glows of pictures that no longer exist before remembering another.
    if (silhouettes_.size() >= 16)
      std::erase_if(silhouettes_, [](const auto& entry) { return entry.second.source.expired(); });
    it = silhouettes_.emplace(image->id(), Silhouette{image, 0, nullptr}).first;
  }
  Silhouette& s = it->second;
  // A new entry starts at version 0, which could match the image's own version; the null test
  // forces the first build.
  if (!s.image || s.version != image->version()) {
    // Same size: rewrite in place, so the backend refreshes one texture rather than adding one.
    if (!s.image || s.image->width() != image->width() || s.image->height() != image->height())
      s.image = std::make_unique<Image>(image->width(), image->height());
    std::vector<Rgba8>& out = s.image->mutable_pixels();
    const std::vector<Rgba8>& in = image->pixels();
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = {255, 255, 255, in[i].a};
    s.version = image->version();
  }
  return *s.image;
}

}  // namespace kilat
