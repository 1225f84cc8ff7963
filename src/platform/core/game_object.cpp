#include "platform/core/game_object.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/core/script.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"

namespace kilat {

namespace {

// A world point in the space of an object at `pose`: the inverse of point_in.
Vec3 point_from(const WorldPose& pose, Vec3 world_point) {
  const Vec3 origin = pose.position;
  const Vec3 s = pose.scale;
  const Vec2 back = turned({world_point.x - origin.x, world_point.y - origin.y}, -pose.rotation.z);
  auto divide = [](float v, float by) { return by == 0 ? 0.0f : v / by; };
  return {divide(back.x, s.x), divide(back.y, s.y), divide(world_point.z - origin.z, s.z)};
}

// Tested by bit patterns: exact, and cheaper than float compares. A turn of -0 or a NaN only takes
// the general walk. (memcpy: the browser build's library has no std::bit_cast.)
inline bool plain_locals(const GameObject& o) {
  constexpr std::uint32_t kOne = 0x3f800000;  // 1.0f
  auto bits = [](const float& f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
  };
  return ((bits(o.local_scale.x) ^ kOne) | (bits(o.local_scale.y) ^ kOne) |
          (bits(o.local_scale.z) ^ kOne) | bits(o.local_rotation.z)) == 0;
}

// plain_origin over a chain of three objects or more.
bool plain_origin_walked(const GameObject& object, Vec3& origin) {
  constexpr int kLevels = 8;  // deeper chains take the general walk
  const GameObject* chain[kLevels];
  int n = 0;
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (n == kLevels || !plain_locals(*o)) return false;
    chain[n++] = o;
  }
  Vec3 at = chain[--n]->local_position;
  while (n > 0) at = at + chain[--n]->local_position;
  origin = at;
  return true;
}

// The world position of `object` when it and every object above it are plain (no turn of their
// own, unit scale), summed from the root down as the general rule adds them, so to the same bits;
// false, with `origin` untouched, when one of them is not. Most parents in a run are plain (an
// object, its chunk and the level): a child's position costs a few sums then, inline where bats
// and souls ask every frame.
inline bool plain_origin(const GameObject& object, Vec3& origin) {
  const GameObject* up = object.parent();
  if (up != nullptr && up->parent() != nullptr) return plain_origin_walked(object, origin);
  if (!plain_locals(object) || (up != nullptr && !plain_locals(*up))) return false;
  origin = up == nullptr ? object.local_position : up->local_position + object.local_position;
  return true;
}

}  // namespace

GameObject::GameObject(World& world, std::string name)
    : world_(&world), activity_epoch_(&world.activity_epoch_), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::set_name(std::string name) {
  world_->unindex_name(*this);
  name_ = std::move(name);
  world_->index_name(*this);
}

void GameObject::set_tag(std::string tag) {
  world_->unindex_tag(*this);
  tag_ = std::move(tag);
  world_->index_tag(*this);
}

bool GameObject::refresh_active() const {
  active_memo_ = active_ && (parent_ == nullptr || parent_->active());
  active_epoch_ = *activity_epoch_;
  return active_memo_;
}

void GameObject::set_active(bool active) {
  if (active == active_) return;
  active_ = active;
  ++world_->activity_epoch_;
}

Vec3 GameObject::position_below_parent() const {
  if (Vec3 origin; plain_origin(*parent_, origin)) return origin + local_position;
  return point_in(world_pose(*parent_), local_position);
}

void GameObject::set_position(Vec3 world_position) {
  local_position =
      parent_ == nullptr ? world_position : point_from(world_pose(*parent_), world_position);
}

// The parent's pose is found once, for the way there and back.
void GameObject::translate_world(Vec3 delta) {
  if (parent_ == nullptr) {
    local_position = local_position + delta;
    return;
  }
  const WorldPose up = world_pose(*parent_);
  local_position = point_from(up, point_in(up, local_position) + delta);
}

Vec3 GameObject::rotation() const {
  return parent_ == nullptr ? local_rotation : world_pose(*this).rotation;
}

void GameObject::set_rotation(Vec3 world_rotation) {
  local_rotation = parent_ == nullptr ? world_rotation : world_rotation - parent_->rotation();
}

Vec3 GameObject::lossy_scale() const {
  return parent_ == nullptr ? local_scale : world_pose(*this).scale;
}

Vec3 GameObject::move_toward(Vec3 target, float distance) {
  Vec3 origin;  // of the parent, where it is plain
  if (parent_ != nullptr && !plain_origin(*parent_, origin))
    return move_toward_turned(target, distance);
  // Souls and bats on their chunks, every frame: sums alone, as the general rule gives them.
  const Vec3 at = parent_ == nullptr ? local_position : origin + local_position;
  const Vec3 moved = at + (target - at).normalized() * distance;
  local_position = parent_ == nullptr ? moved : moved - origin;
  return parent_ == nullptr ? local_position : origin + local_position;
}

Vec3 GameObject::move_toward_turned(Vec3 target, float distance) {
  const WorldPose up = world_pose(*parent_);
  const Vec3 at = point_in(up, local_position);
  local_position = point_from(up, at + (target - at).normalized() * distance);
  return point_in(up, local_position);
}

void GameObject::translate(Vec3 delta) {
  if (parent_ == nullptr) {
    const Vec2 along = turned(delta.xy(), local_rotation.z);
    local_position = local_position + Vec3{along.x, along.y, delta.z};
    return;
  }
  const WorldPose up = world_pose(*parent_);
  const Vec2 along = turned(delta.xy(), up.rotation.z + local_rotation.z);
  local_position = point_from(up, point_in(up, local_position) + Vec3{along.x, along.y, delta.z});
}

Vec3 GameObject::transform_point(Vec3 local) const {
  return point_in(world_pose(*this), local);
}

Vec3 GameObject::inverse_transform_point(Vec3 world_point) const {
  return point_from(world_pose(*this), world_point);
}

void GameObject::set_parent(GameObject* parent, bool keep_world) {
  for (const GameObject* p = parent; p != nullptr; p = p->parent_)
    if (p == this) return;  // would make a loop
  const Vec3 world_position = position();
  const Vec3 world_rotation = rotation();
  const Vec3 world_scale = lossy_scale();
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  ++world_->activity_epoch_;  // activity follows the new parents
  // Destruction follows the new place: moved out from under a parent that is being destroyed it
  // still goes, on its own; put under one, it goes with it, scripts unregistered like its siblings.
  const bool parent_going = parent_ != nullptr && parent_->destroy_pending_;
  if (destroy_pending_ && !parent_going) world_->destroy_queue_.emplace_back(*this);
  if (!destroy_pending_ && parent_going) world_->mark_destroyed(*this);
  if (!keep_world) return;
  set_position(world_position);
  set_rotation(world_rotation);
  const Vec3 ps = parent_ != nullptr ? parent_->lossy_scale() : Vec3{1, 1, 1};
  auto divide = [](float v, float by) { return by == 0 ? 0.0f : v / by; };
  local_scale = {divide(world_scale.x, ps.x), divide(world_scale.y, ps.y),
                 divide(world_scale.z, ps.z)};
}

GameObject& GameObject::child(std::size_t index) const {
  if (index >= children_.size())
    throw LookupError("child " + std::to_string(index) + " of \"" + name_ + "\"");
  return *children_[index];
}

Obj GameObject::find_child(std::string_view name) const {
  for (GameObject* c : children_)
    if (c->name_ == name) return Obj(*c);
  return Obj::missing(*world_, world_->intern_missing(name_ + "/" + std::string(name)));
}

bool GameObject::holds(const Component* component) const {
  return std::any_of(components_.begin(), components_.end(),
                     [&](const auto& c) { return c.get() == component && !c->removal_pending_; });
}

void GameObject::attach(std::unique_ptr<Component> component) {
  forget_lookups();
  component->owner_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  raw->on_attach();
}

void GameObject::add_script(Script& script) {
  scripts_.push_back(&script);
  const bool watched = answers(handlers::kBecameInvisible);
  handlers_ |= script.handlers_;
  if (!watched && answers(handlers::kBecameInvisible)) world_->render().watch(*this);
}

void GameObject::remove_script(const Component& component) {
  std::erase_if(scripts_, [&](const Script* s) { return s == &component; });
  handlers_ = 0;
  for (const Script* s : scripts_) handlers_ |= s->handlers_;
}

void GameObject::throw_missing_component(const std::type_info& type) const {
  throw LookupError(type_name_of(type) + " on \"" + name_ + "\"");
}

}  // namespace kilat
