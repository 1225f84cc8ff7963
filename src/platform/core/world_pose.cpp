#include "platform/core/world_pose.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kilat {

namespace {

WorldPose root_pose(const GameObject& o) {
  return {o.local_position, o.local_rotation, o.local_scale};
}

// The child's pose from its parent's: the order and operations of GameObject::transform_point.
WorldPose below(const WorldPose& up, const GameObject& o) {
  const Vec3 s = up.scale;
  return {point_in(up, o.local_position),
          up.rotation + o.local_rotation,
          {s.x * o.local_scale.x, s.y * o.local_scale.y, s.z * o.local_scale.z}};
}

// Most children hang right below a root (a sprite or a hitbox on its actor): no recursion for them.
WorldPose walked(const GameObject& o) {
  const GameObject* parent = o.parent();
  if (parent == nullptr) return root_pose(o);
  return below(parent->parent() == nullptr ? root_pose(*parent) : walked(*parent), o);
}

}  // namespace

const WorldPose& PoseMemo::remembered(const GameObject& o, std::uint64_t epoch) {
  if (o.pose_epoch_ != epoch) {
    const GameObject* parent = o.parent();
    o.pose_memo_ = parent == nullptr ? root_pose(o) : below(remembered(*parent, epoch), o);
    o.pose_epoch_ = epoch;
  }
  return o.pose_memo_;
}

WorldPose world_pose(const GameObject& object) {
  if (object.parent() == nullptr) return root_pose(object);  // nothing worth remembering
  const std::uint64_t epoch = object.world().pose_epoch();
  return epoch == 0 ? walked(object) : PoseMemo::remembered(object, epoch);
}

const WorldPose& PoseMemo::of(const GameObject& object) const {
  return remembered(object, world_.pose_epoch_);
}

PoseMemo::PoseMemo(World& world) : world_(world) {
  ++world_.pose_memos_;
  ++world_.pose_epoch_;
}

PoseMemo::~PoseMemo() {
  --world_.pose_memos_;
}

void PoseMemo::forget() {
  ++world_.pose_epoch_;
}

}  // namespace kilat
