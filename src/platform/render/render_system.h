#pragma once
// Renderers, cameras and visibility. Every frame, headless too, update_visibility moves the
// effects on and tells the scripts of objects whose renderer left every camera's view; draw then
// renders each camera's view into the game area and the interface over it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace kilat {

class Camera;
class GameObject;
class Graphics;
class Renderer;
class World;

class RenderSystem {
 public:
  explicit RenderSystem(World& world);
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;
  ~RenderSystem();

  /// Advances particles and trails, then tests against every camera the renderers whose objects
  /// answer "stops being visible" (nobody else would hear of it); fires the events of those no
  /// longer seen by any.
  void update_visibility();
  /// Seen by some live camera now.
  [[nodiscard]] bool seen_now(const Renderer& renderer) const;
  /// The object has just begun to answer "stops being visible": its renderers that were there at
  /// the last test take up being seen or not from now.
  void watch(const GameObject& object);
  /// Draws every live camera by depth, then the interface. Never changes game state.
  void draw(Graphics& graphics);

  /// Registration, called by the components themselves on attach and detach.
  void add(Renderer& renderer);
  void remove(Renderer& renderer);
  void add(Camera& camera);
  void remove(Camera& camera);

  /// The registered renderers and cameras, in no particular order.
  [[nodiscard]] const std::vector<Renderer*>& renderers() const { return renderers_; }
  [[nodiscard]] const std::vector<Camera*>& cameras() const { return cameras_; }

  /// A white copy of the image with its alpha, for additive glows; rebuilt when the image changes.
  [[nodiscard]] const Image& silhouette_of(const ImagePtr& image);

 private:
  struct DrawItem {
    int layer;
    int order;
    std::uint64_t serial;
    const Renderer* renderer;
  };
  struct Silhouette {
    std::weak_ptr<const Image> source;
    std::uint64_t version = 0;
    std::unique_ptr<Image> image;
  };
  void draw_camera(Graphics& graphics, const Camera& camera);
  [[nodiscard]] bool in_views(const Renderer& renderer) const;  // the views of this test
  // Swap-remove with stored slots keeps registration and removal O(1).
  template <class T>
  static void remove_slot(std::vector<T*>& items, T& item);

  World& world_;
  std::vector<Renderer*> renderers_;
  std::vector<Renderer*> effects_;  // those with particles or a trail to move on
  std::vector<Camera*> cameras_;
  std::uint64_t next_serial_ = 1;
  std::uint64_t tested_below_ = 1;  // renderers of smaller serial were there at the last test
  // Reused every frame, so that a warm frame allocates nothing.
  std::vector<Rect> views_;
  std::vector<const Camera*> draw_cameras_;
  std::vector<DrawItem> draw_list_;
  std::unordered_map<std::uint64_t, Silhouette> silhouettes_;
};

}  // namespace kilat
