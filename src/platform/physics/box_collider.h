#pragma once
// A rectangle collider, centred on its object plus an offset, turned with the object.
#include "platform/physics/collider.h"

namespace kilat {

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {}) : size_(size), offset_(offset) {}

  /// Width and height before the object's scale.
  [[nodiscard]] Vec2 size() const { return size_; }
  /// Resizes from the next physics step or query on.
  void set_size(Vec2 size);
  /// The centre in the object's space, before its scale.
  [[nodiscard]] Vec2 offset() const { return offset_; }
  /// Moves the centre from the next physics step or query on.
  void set_offset(Vec2 offset);

 protected:
  void add_shapes(b2Body& body, b2FixtureDef& def, const ShapePlacement& at) override;

 private:
  Vec2 size_;
  Vec2 offset_;
};

}  // namespace kilat
