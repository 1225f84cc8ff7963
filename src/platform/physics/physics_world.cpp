#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/game_object.h"
#include "platform/core/world_pose.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/ground_lift.h"
#include "platform/physics/rigid_body.h"

namespace kilat {

namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// How near a dynamic body comes to a solid body that is not dynamic before Box2D is given it: far
// more than anything moves in a step.
constexpr float kNearReach = 2;

Collider* collider_of(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

RigidBody* rigid_body_of(b2Body* body) {
  return reinterpret_cast<RigidBody*>(body->GetUserData().pointer);
}

float rad_to_deg(float rad) {
  return rad * 180.0f / kPi;
}

std::uint64_t pair_key(std::uint32_t lower_id, std::uint32_t higher_id) {
  return (static_cast<std::uint64_t>(lower_id) << 32) | higher_id;
}

// Removes, in one pass keeping the order, the pairs that hold `collider`, telling `each` the
// other side of every one.
template <class Pairs, class F>
void drop_pairs(Pairs& pairs, const Collider& collider, F each) {
  auto kept = pairs.begin();
  for (auto& pair : pairs) {
    if (pair.a == &collider || pair.b == &collider)
      each(pair.a == &collider ? *pair.b : *pair.a);
    else
      *kept++ = pair;
  }
  pairs.erase(kept, pairs.end());
}

// Layer pairs are numbered so that a pair found in one can be carried over without a test.
int layer_pair_index(int a, int b) {
  return a < b ? a * physics_layers::kCount + b : b * physics_layers::kCount + a;
}

// How far beyond a ray's box a detached shape's box may lie and still be cast against.
constexpr float kRayMargin = 0.01f;

// Below this many box tests a layer pair is searched pair by pair; above, by a sweep along x.
constexpr std::size_t kDirectTests = 2048;

// Solid contacts follow the layer matrix; triggers never get Box2D contacts, since their
// overlaps are found by our own test for every kind of pair.
class LayerFilter final : public b2ContactFilter {
 public:
  explicit LayerFilter(const CollisionMatrix& layers) : layers_(layers) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (a->IsSensor() || b->IsSensor()) return false;
    return layers_.layers_collide(collider_of(a)->object().layer(),
                                  collider_of(b)->object().layer());
  }

 private:
  const CollisionMatrix& layers_;
};

template <class F>
class QueryAdapter final : public b2QueryCallback {
 public:
  explicit QueryAdapter(F& report) : report_(report) {}
  bool ReportFixture(b2Fixture* fixture) override { return report_(fixture); }

 private:
  F& report_;
};

template <class F>
void query_box(b2World& world, const b2AABB& box, F report) {
  QueryAdapter<F> adapter(report);
  world.QueryAABB(&adapter, box);
}

template <class F>
class RayAdapter final : public b2RayCastCallback {
 public:
  explicit RayAdapter(F& report) : report_(report) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    return report_(fixture, point, normal, fraction);
  }

 private:
  F& report_;
};

// The frame of `object` in the body frame of `host` (which carries no scale), from the local
// transforms alone: it stays exactly the same while only the host moves.
std::optional<ShapePlacement> placement_in(const GameObject& object, const GameObject& host) {
  if (&object == &host) {
    const Vec3 s = host.lossy_scale();
    return ShapePlacement{{}, 0, {s.x, s.y}};
  }
  if (object.parent() == nullptr) return std::nullopt;  // no longer below its host
  if (object.parent() == &host) {
    // What the step below gives for a host's child, without turning by the host's angle of 0.
    const Vec3 s = host.lossy_scale();
    const Vec3 p = object.local_position;
    return ShapePlacement{Vec2{} + Vec2{p.x * s.x, p.y * s.y},
                          0.0f + object.local_rotation.z,
                          {s.x * object.local_scale.x, s.y * object.local_scale.y}};
  }
  const std::optional<ShapePlacement> up = placement_in(*object.parent(), host);
  if (!up) return std::nullopt;
  return ShapePlacement{up->apply(object.local_position.xy()),
                        up->angle + object.local_rotation.z,
                        {up->scale.x * object.local_scale.x, up->scale.y * object.local_scale.y}};
}

}  // namespace

namespace {

b2AABB box_of(const b2Fixture& fixture, const b2Transform& xf) {
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, xf, 0);
  for (int child = 1; child < fixture.GetShape()->GetChildCount(); ++child) {
    b2AABB more;
    fixture.GetShape()->ComputeAABB(&more, xf, child);
    box.Combine(more);
  }
  return box;
}

bool near(const b2AABB& a, const b2AABB& b, float reach) {
  return a.lowerBound.x - reach <= b.upperBound.x && b.lowerBound.x - reach <= a.upperBound.x &&
         a.lowerBound.y - reach <= b.upperBound.y && b.lowerBound.y - reach <= a.upperBound.y;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      filter_(std::make_unique<LayerFilter>(layers_)),
      b2_(std::make_unique<b2World>(b2Vec2(0, kGravity))) {
  b2_->SetContactFilter(filter_.get());
  b2_->SetAllowSleeping(false);
  // Box2D's continuous sub-step solves contacts without joints: against ground moved by its
  // transform it would push a vertical-only body off its line along the slope's normal.
  b2_->SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() = default;

// ---------------------------------------------------------------- the step

void PhysicsWorld::step(float step_seconds) {
  sync();
  b2_->Step(step_seconds, kVelocityIterations, kPositionIterations);
  lift_vertical_bodies();
  write_back(step_seconds);
  find_collisions();
  find_triggers();
}

void PhysicsWorld::sync() {
  const PoseMemo memo(world_);  // Box2D is told of moves here; no object moves
  ++sync_serial_;
  for (RigidBody* body : bodies_) sync_body(*body, memo);
  for (Collider* collider : colliders_)
    if (collider->settled_at_ != sync_serial_) sync_collider(*collider);
  for (RigidBody* body : bodies_)
    if (body->mass_dirty_) {
      apply_mass(*body);
      refresh_detached(*body);
    }
  detach_far_bodies();
  if (members_dirty_) gather_members();
  for (RigidBody* body : changed_bodies_) body->changed_ = false;
  for (Collider* collider : changed_colliders_) collider->changed_ = false;
  changed_bodies_.clear();
  changed_colliders_.clear();
}

void PhysicsWorld::mark_changed(RigidBody& body) {
  if (body.changed_) return;
  body.changed_ = true;
  changed_bodies_.push_back(&body);
}

void PhysicsWorld::mark_changed(Collider& collider) {
  collider.quick_ = false;
  collider.quick_below_ = false;
  if (collider.changed_) return;
  collider.changed_ = true;
  changed_colliders_.push_back(&collider);
}

// A body's switch carries its colliders along; a rebuilt collider may change its body's mass.
void PhysicsWorld::sync_changed() {
  if (changed_bodies_.empty() && changed_colliders_.empty()) return;
  const PoseMemo memo(world_);
  for (RigidBody* body : changed_bodies_) {
    sync_body(*body, memo);
    for (Collider* c = body->hosted_; c != nullptr; c = c->host_next_) mark_changed(*c);
  }
  // By place: a collider moved to another host is listed while the list is walked. The boxes
  // its layers' parts hold for it may no longer be where the queries will see it.
  for (std::size_t i = 0; i < changed_colliders_.size(); ++i) {
    Collider& collider = *changed_colliders_[i];
    parts_current_ &= ~layer_bit(collider.layer_);
    sync_collider(collider);
    parts_current_ &= ~layer_bit(collider.layer_);
  }
  auto settle = [&](RigidBody* body) {
    if (body == nullptr || !body->mass_dirty_) return;
    apply_mass(*body);
    refresh_detached(*body);
  };
  for (RigidBody* body : changed_bodies_) settle(body);
  for (Collider* collider : changed_colliders_) settle(collider->host_);
  if (members_dirty_) gather_members();
  for (RigidBody* body : changed_bodies_) body->changed_ = false;
  for (Collider* collider : changed_colliders_) collider->changed_ = false;
  changed_bodies_.clear();
  changed_colliders_.clear();
}

bool PhysicsWorld::detached(const Collider& collider) {
  if (collider.host_ != nullptr) return collider.host_->detached_;
  return collider.own_body_ != nullptr && !collider.own_body_->IsEnabled();
}

void PhysicsWorld::refresh_detached(RigidBody& body) {
  b2Body& b2 = *body.body_;
  bool solid = false;
  b2Transform identity;
  identity.SetIdentity();
  float* box = body.local_box_;
  box[0] = box[1] = box[2] = box[3] = 0;
  body.local_reach_ = 0;
  for (const b2Fixture* f = b2.GetFixtureList(); f != nullptr; f = f->GetNext()) {
    solid = solid || !f->IsSensor();
    const b2AABB own = box_of(*f, identity);
    const bool first = f == b2.GetFixtureList();
    box[0] = first ? own.lowerBound.x : std::min(box[0], own.lowerBound.x);
    box[1] = first ? own.lowerBound.y : std::min(box[1], own.lowerBound.y);
    box[2] = first ? own.upperBound.x : std::max(box[2], own.upperBound.x);
    box[3] = first ? own.upperBound.y : std::max(box[3], own.upperBound.y);
  }
  for (const float x : {box[0], box[2]})
    for (const float y : {box[1], box[3]})
      body.local_reach_ = std::max(body.local_reach_, std::sqrt(x * x + y * y));
  const bool was_detached = body.detached_;
  body.solid_ = solid;
  body.detached_ = body.type_ != RigidBody::BodyType::Dynamic && (!solid || body.far_);
  kinds_dirty_ = true;
  // Whoever kept the pose hands it over.
  if (was_detached && !body.detached_)
    b2.SetTransform({body.pose_position_.x, body.pose_position_.y}, body.pose_angle_);
  if (!was_detached && body.detached_)
    place_detached(body, {b2.GetPosition().x, b2.GetPosition().y}, b2.GetAngle());
  set_enabled(body, body.simulated_ && !body.detached_);
}

void PhysicsWorld::place_detached(RigidBody& body, Vec2 position, float angle) {
  body.pose_position_ = position;
  if (angle != body.pose_angle_ || std::signbit(angle) != std::signbit(body.pose_angle_)) {
    const b2Rot q(angle);  // as Box2D's SetTransform works it out
    body.pose_sin_ = q.s;
    body.pose_cos_ = q.c;
  }
  body.pose_angle_ = angle;
}

b2Transform PhysicsWorld::transform_of(b2Body& body) {
  const auto* owner = reinterpret_cast<const RigidBody*>(body.GetUserData().pointer);
  if (owner == nullptr || !owner->detached_) return body.GetTransform();
  b2Transform xf;
  xf.p = {owner->pose_position_.x, owner->pose_position_.y};
  xf.q.s = owner->pose_sin_;
  xf.q.c = owner->pose_cos_;
  return xf;
}

b2Transform PhysicsWorld::transform_of(const Collider& collider) {
  const RigidBody* host = collider.host_;
  if (host == nullptr) return collider.own_body_->GetTransform();
  if (!host->detached_) return host->body_->GetTransform();
  b2Transform xf;
  xf.p = {host->pose_position_.x, host->pose_position_.y};
  xf.q.s = host->pose_sin_;
  xf.q.c = host->pose_cos_;
  return xf;
}

// Box2D does not move a disabled body; a detached kinematic one moves by its velocity here.
void PhysicsWorld::integrate_detached(RigidBody& body, float step_seconds) {
  const b2Body& b2 = *body.body_;
  const b2Vec2 v = b2.GetLinearVelocity();
  const float w = b2.GetAngularVelocity();
  if (v.x == 0 && v.y == 0 && w == 0) return;
  const b2Vec2 p = b2Vec2(body.pose_position_.x, body.pose_position_.y) + step_seconds * v;
  place_detached(body, {p.x, p.y}, body.pose_angle_ + step_seconds * w);
}

void PhysicsWorld::set_in_play(Collider& collider, bool in_play) {
  if (collider.in_play_ == in_play) return;
  collider.in_play_ = in_play;
  members_dirty_ = true;
}

void PhysicsWorld::velocity_set(RigidBody& body) {
  if (body.detached_) kinds_dirty_ = true;
}

void PhysicsWorld::sort_bodies_by_kind() {
  kinds_dirty_ = false;
  dynamic_bodies_.clear();
  solid_fixed_bodies_.clear();
  movers_.clear();
  for (RigidBody* body : bodies_) {
    const bool dynamic = body->type_ == RigidBody::BodyType::Dynamic;
    if (dynamic) dynamic_bodies_.push_back(body);
    if (!dynamic && body->solid_) solid_fixed_bodies_.push_back(body);
    if (body->type_ == RigidBody::BodyType::Static) continue;
    const b2Body& b2 = *body->body_;
    const b2Vec2 v = b2.GetLinearVelocity();
    if (!body->detached_ || v.x != 0 || v.y != 0 || b2.GetAngularVelocity() != 0)
      movers_.push_back(body);
  }
}

void PhysicsWorld::gather_members() {
  members_dirty_ = false;
  for (auto& list : members_next_) list.clear();
  for (Collider* collider : colliders_)
    if (collider->in_play_)
      members_next_[static_cast<std::size_t>(collider->layer_)].push_back(collider);
  present_layers_.clear();
  for (std::size_t layer = 0; layer < members_.size(); ++layer) {
    if (members_next_[layer] != members_[layer]) layers_changed_ |= 1u << layer;
    members_[layer].swap(members_next_[layer]);
    if (members_[layer].empty()) continue;
    present_layers_.push_back(static_cast<int>(layer));
    const std::vector<Collider*>& members = members_[layer];
    int triggers = 0;
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
      members[slot]->member_slot_ = slot;
      triggers += members[slot]->trigger_ ? 1 : 0;
    }
    triggers_in_layer_[layer] = triggers;
  }
}

// A box around every fixture of `body` at `xf`, from the box around them in the body's own frame:
// moved only, where the body has not turned, else a square as wide as their farthest corner.
// Widened by far more than the rounding of placing them.
b2AABB PhysicsWorld::bound_of(const RigidBody& body, const b2Transform& xf) {
  const float slack = 0.01f + 1e-5f * (std::abs(xf.p.x) + std::abs(xf.p.y));
  const float* box = body.local_box_;
  const bool turned = xf.q.s != 0 || xf.q.c != 1;
  b2AABB bound;
  bound.lowerBound = turned ? b2Vec2(xf.p.x - body.local_reach_, xf.p.y - body.local_reach_)
                            : b2Vec2(xf.p.x + box[0], xf.p.y + box[1]);
  bound.upperBound = turned ? b2Vec2(xf.p.x + body.local_reach_, xf.p.y + body.local_reach_)
                            : b2Vec2(xf.p.x + box[2], xf.p.y + box[3]);
  bound.lowerBound -= b2Vec2(slack, slack);
  bound.upperBound += b2Vec2(slack, slack);
  return bound;
}

// Solid bodies that are not dynamic meet only dynamic ones in Box2D. Far from all of them (the
// ground ahead of and behind the hero) they are detached like trigger-only bodies, so that moving
// them costs only their pose; they come back into Box2D long before anything dynamic can reach
// them, so Box2D's contacts are the same as if they had never left.
void PhysicsWorld::detach_far_bodies() {
  if (kinds_dirty_) sort_bodies_by_kind();
  dynamic_boxes_.clear();
  for (RigidBody* body : dynamic_bodies_) {
    if (!body->simulated_) continue;
    const b2Transform xf = transform_of(*body->body_);
    for (b2Fixture* f = body->body_->GetFixtureList(); f != nullptr; f = f->GetNext())
      dynamic_boxes_.push_back(box_of(*f, xf));
  }
  for (RigidBody* body : solid_fixed_bodies_) {
    if (!body->simulated_) continue;
    const b2Transform xf = transform_of(*body->body_);
    // Attached within kNearReach, detached again only beyond twice that: no flapping.
    const float reach = body->far_ ? kNearReach : 2 * kNearReach;
    // Its fixtures' boxes lie inside this one: far from it, each of them is far.
    const b2AABB bound = bound_of(*body, xf);
    bool close = false;
    bool maybe = false;
    for (const b2AABB& other : dynamic_boxes_) maybe = maybe || near(bound, other, reach);
    for (b2Fixture* f = body->body_->GetFixtureList(); maybe && f != nullptr && !close;
         f = f->GetNext()) {
      const b2AABB box = box_of(*f, xf);
      for (const b2AABB& other : dynamic_boxes_)
        if (near(box, other, reach)) {
          close = true;
          break;
        }
    }
    if (close != body->far_) continue;
    body->far_ = !close;
    refresh_detached(*body);
  }
}

void PhysicsWorld::sync_body(RigidBody& body, const PoseMemo& memo) {
  GameObject& object = body.object();
  const bool simulated = body.enabled() && object.active();
  const bool was_simulated = body.simulated_;
  body.simulated_ = simulated;
  const bool enable = simulated && !body.detached_;
  if (body.enabled_in_box2d_ != enable) set_enabled(body, enable);
  body.scale_kept_ = false;
  if (!simulated) return;
  const WorldPose& pose = memo.of(object);
  const Vec2 scale = pose.scale.xy();
  body.scale_kept_ = was_simulated && scale == body.object_scale_;
  body.object_scale_ = scale;
  const Vec2 position = pose.position.xy();
  const float angle = pose.rotation.z;
  if (position != body.object_position_ || angle != body.object_angle_) {
    const float radians = deg_to_rad(angle);
    if (!body.detached_ || body.line_ != nullptr)
      move_in_box2d(body, position, radians, position.x != body.object_position_.x);
    else if (radians == body.pose_angle_ && std::signbit(radians) == std::signbit(body.pose_angle_))
      body.pose_position_ = position;  // all that place_detached would change
    else
      place_detached(body, position, radians);
    ++world_.counts().bodies_moved;
    body.object_position_ = position;
    body.object_angle_ = angle;
    body.body_position_ = position;
    body.body_angle_ = radians;
  }
  if (enable) rest_if_still(*body.body_);
  // The colliders on the body's own object take their quick test here, where the body is at
  // hand, and the walk of every collider passes them by.
  for (Collider* c = body.hosted_; c != nullptr; c = c->host_next_)
    if (settled_on_own_body(*c)) c->settled_at_ = sync_serial_;
}

void PhysicsWorld::move_in_box2d(RigidBody& body, Vec2 position, float radians, bool moved_across) {
  if (body.detached_) place_detached(body, position, radians);
  body.body_->SetTransform({position.x, position.y}, radians);
  if (moved_across && body.line_ != nullptr) hold_on_line(body);
}

// Box2D solves an island for every awake kinematic body, even a still one moved only by its
// transform; asleep it costs nothing. Contacts with awake dynamic bodies and our own trigger
// test do not depend on it, and set_velocity wakes it.
void PhysicsWorld::rest_if_still(b2Body& b2) {
  if (b2.GetType() == b2_kinematicBody && b2.IsAwake() &&
      b2.GetLinearVelocity().LengthSquared() == 0 && b2.GetAngularVelocity() == 0)
    b2.SetAwake(false);
}

void PhysicsWorld::set_enabled(RigidBody& body, bool enable) {
  if (body.enabled_in_box2d_ == enable) return;
  body.enabled_in_box2d_ = enable;
  body.body_->SetEnabled(enable);
}

bool PhysicsWorld::settled_on_own_body(Collider& collider) {
  const GameObject& object = collider.object();
  const RigidBody* host = collider.host_;
  if (host == nullptr || &host->object() != &object || !host->simulated_ ||
      object.parent() != collider.parent_seen_ || object.layer() != collider.layer_ ||
      world_.is_gone(collider)) {
    collider.quick_ = false;
    return false;
  }
  // Passed last time and told of no change since: built for the scale its body still has.
  if (collider.quick_ && host->scale_kept_) return true;
  const Vec2 scale = host->object_scale_;
  const ShapePlacement& at = collider.built_at_;
  collider.quick_ = !collider.needs_build_ && collider.enabled() && at.origin.x == 0 &&
                    at.origin.y == 0 && at.angle == 0 && at.scale.x == scale.x &&
                    at.scale.y == scale.y;
  if (collider.quick_) set_in_play(collider, !collider.fixtures_.empty());
  return collider.quick_;
}

// Most colliders sit on their own simulated body, already built for its scale and on its layer:
// those need no more than this test, which keeps the full placement below out of the common path.
void PhysicsWorld::sync_collider(Collider& collider) {
  if (settled_on_own_body(collider) || settled_below_its_body(collider)) return;
  GameObject& object = collider.object();
  if (object.parent() != collider.parent_seen_) {
    collider.parent_seen_ = object.parent();
    set_host(collider, host_for(collider, nullptr));
  }
  // A collider on its simulated body's own object takes what the body's sync just found.
  RigidBody* const own_host = collider.host_ != nullptr && &collider.host_->object() == &object &&
                                      collider.host_->simulated_
                                  ? collider.host_
                                  : nullptr;
  place_collider(collider, own_host);
}

// A collider on a child of its body's object that was placed before, and whose object has kept
// its local place, turn and scale under a body that kept its scale, stays as it was built.
bool PhysicsWorld::settled_below_its_body(Collider& collider) {
  if (!collider.quick_below_) return false;
  const GameObject& object = collider.object();
  const RigidBody* host = collider.host_;
  const GameObject* parent = object.parent();
  collider.quick_below_ =
      host != nullptr && parent == collider.parent_seen_ && parent == &host->object() &&
      host->scale_kept_ && object.layer() == collider.layer_ && !world_.is_gone(collider) &&
      object.active() && object.local_position.xy() == collider.local_seen_.origin &&
      object.local_rotation.z == collider.local_seen_.angle &&
      object.local_scale.xy() == collider.local_seen_.scale;
  return collider.quick_below_;
}

void PhysicsWorld::place_collider(Collider& collider, RigidBody* own_host) {
  GameObject& object = collider.object();
  if (!collider.enabled() || world_.is_gone(collider) ||
      (own_host == nullptr && !object.active())) {
    if (!collider.fixtures_.empty()) drop_fixtures(collider);
    set_in_play(collider, false);
    return;
  }
  const auto pose = [&] { return world_pose(object); };
  auto placement = [&]() -> std::optional<ShapePlacement> {
    if (own_host != nullptr && collider.host_ == own_host)
      return ShapePlacement{{}, 0, own_host->object_scale_};
    if (collider.host_ != nullptr) return placement_in(object, collider.host_->object());
    const Vec3 s = pose().scale;
    return ShapePlacement{{}, 0, {s.x, s.y}};
  };
  std::optional<ShapePlacement> at = placement();
  if (!at) {  // an object above it was moved out from under its host
    set_host(collider, host_for(collider, nullptr));
    at = placement();
  }
  b2Body* body = nullptr;
  if (collider.host_ != nullptr) {
    body = collider.host_->body_;
  } else {
    const WorldPose here = pose();
    const Vec2 position = here.position.xy();
    const float angle = here.rotation.z;
    if (collider.own_body_ == nullptr) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = {position.x, position.y};
      def.angle = deg_to_rad(angle);
      def.enabled = !collider.trigger_;  // a lone trigger needs no place in Box2D's broad phase
      collider.own_body_ = b2_->CreateBody(&def);
    } else if (position != collider.own_position_ || angle != collider.own_angle_) {
      collider.own_body_->SetTransform({position.x, position.y}, deg_to_rad(angle));
      ++world_.counts().bodies_moved;
    }
    collider.own_position_ = position;
    collider.own_angle_ = angle;
    body = collider.own_body_;
  }
  if (collider.needs_build_ || *at != collider.built_at_) {
    rebuild(collider, *body, *at);
    if (collider.own_body_ != nullptr && collider.own_body_->IsEnabled() == collider.trigger_)
      collider.own_body_->SetEnabled(!collider.trigger_);
  }
  if (object.layer() != collider.layer_) {
    layers_changed_ |= layer_bit(collider.layer_) | layer_bit(object.layer());
    collider.layer_ = object.layer();
    members_dirty_ = true;
    for (b2Fixture* fixture : collider.fixtures_) fixture->Refilter();
  }
  set_in_play(collider, !collider.fixtures_.empty() &&
                            (collider.host_ == nullptr || collider.host_->simulated_));
  if (collider.host_ != nullptr && own_host == nullptr && collider.host_->simulated_ &&
      object.parent() == &collider.host_->object()) {
    collider.quick_below_ = true;
    collider.local_seen_ = {object.local_position.xy(), object.local_rotation.z,
                            object.local_scale.xy()};
  }
}

void PhysicsWorld::rebuild(Collider& collider, b2Body& body, const ShapePlacement& at) {
  drop_fixtures(collider);
  collider.layer_ = collider.object().layer();
  b2FixtureDef def;
  def.friction = collider.friction_;
  def.restitution = collider.bounciness_;
  def.density = 1;  // only the spread of the mass; RigidBody sets the total
  def.isSensor = collider.trigger_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  collider.add_shapes(body, def, at);
  collider.built_at_ = at;
  collider.needs_build_ = false;
  layers_changed_ |= layer_bit(collider.layer_);
  members_dirty_ = true;  // it may have become a trigger or stopped being one
  if (collider.host_ != nullptr) collider.host_->mass_dirty_ = true;
}

void PhysicsWorld::drop_fixtures(Collider& collider) {
  for (b2Fixture* fixture : collider.fixtures_) {
    b2Body* body = fixture->GetBody();
    if (RigidBody* owner = rigid_body_of(body)) owner->mass_dirty_ = true;
    body->DestroyFixture(fixture);
  }
  collider.fixtures_.clear();
  collider.needs_build_ = true;
  collider.quick_ = false;
  collider.quick_below_ = false;
  set_in_play(collider, false);
  layers_changed_ |= layer_bit(collider.layer_);
  parts_current_ &= ~layer_bit(collider.layer_);  // its parts name fixtures that are gone
}

void PhysicsWorld::apply_mass(RigidBody& body) {
  body.mass_dirty_ = false;
  b2Body& b2 = *body.body_;
  if (b2.GetType() != b2_dynamicBody) return;
  // Box2D weighs the shapes; keep where the mass sits and how it spreads, but not how much.
  b2.ResetMassData();
  b2MassData data;
  b2.GetMassData(&data);  // data.I is about the body's origin
  const float offset = data.mass * b2Dot(data.center, data.center);
  const float about_centre = (data.I - offset) * body.mass_ / data.mass;
  data.mass = body.mass_;
  const float new_offset = data.mass * b2Dot(data.center, data.center);
  // Box2D asserts a positive inertia about the centre; a shapeless body does not turn.
  data.I = about_centre > 1e-6f * new_offset ? about_centre + new_offset : 0.0f;
  b2.SetMassData(&data);
}

// Ground that moves by its transform comes at a vertical-only body from the side, between
// steps: below a corner's top the solver pushes the body down, and a wider shape above may
// catch on the surface and hold it there, sunk in. Bodies with a step height come up instead.
void PhysicsWorld::lift_vertical_bodies() {
  if (anchor_ == nullptr) return;
  for (b2JointEdge* line = anchor_->GetJointList(); line != nullptr; line = line->next) {
    b2Body& b2 = *line->other;
    const float reach = rigid_body_of(&b2)->step_height_;
    if (reach <= 0 || !b2.IsEnabled()) continue;
    const float lift = lift_out_of(*b2_, b2, *filter_, reach);
    if (lift <= 0) continue;
    b2.SetTransform(b2.GetPosition() + b2Vec2(0, lift), b2.GetAngle());
    const b2Vec2 v = b2.GetLinearVelocity();
    if (v.y < 0) b2.SetLinearVelocity({v.x, 0});  // it has landed
  }
}

void PhysicsWorld::write_back(float step_seconds) {
  if (kinds_dirty_) sort_bodies_by_kind();
  for (RigidBody* body : movers_) {
    b2Body& b2 = *body->body_;
    if (body->type_ == RigidBody::BodyType::Static || !body->simulated_ || world_.is_gone(*body))
      continue;
    if (body->detached_) integrate_detached(*body, step_seconds);
    const Vec2 position =
        body->detached_ ? body->pose_position_ : Vec2{b2.GetPosition().x, b2.GetPosition().y};
    const float angle = body->detached_ ? body->pose_angle_ : b2.GetAngle();
    if (position == body->body_position_ && angle == body->body_angle_) continue;
    GameObject& object = body->object();
    object.set_position({position.x, position.y, object.position().z});
    if (!body->freeze_rotation_) {
      const Vec3 r = object.rotation();
      object.set_rotation({r.x, r.y, rad_to_deg(angle)});
    }
    body->body_position_ = position;
    body->body_angle_ = angle;
    // Read back what the object holds now, so the next sync sees no move.
    body->object_position_ = object.position().xy();
    body->object_angle_ = object.rotation().z;
  }
}

// ---------------------------------------------------------------- contacts

void PhysicsWorld::find_collisions() {
  touch_found_.clear();
  for (b2Contact* contact = b2_->GetContactList(); contact != nullptr;
       contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    Collider* a = collider_of(contact->GetFixtureA());
    Collider* b = collider_of(contact->GetFixtureB());
    if (a->id_ > b->id_) std::swap(a, b);
    touch_found_.push_back({{pair_key(a->id_, b->id_), a, b}, contact});
  }
  std::sort(touch_found_.begin(), touch_found_.end(),
            [](const Touch& x, const Touch& y) { return x.pair.key < y.pair.key; });
  // A collider pair may touch through several contacts (edge segments): it begins once.
  auto old_pair = touching_.begin();
  for (std::size_t i = 0; i < touch_found_.size(); ++i) {
    const Touch& touch = touch_found_[i];
    if (i > 0 && touch_found_[i - 1].pair.key == touch.pair.key) continue;
    while (old_pair != touching_.end() && old_pair->key < touch.pair.key) ++old_pair;
    if (old_pair != touching_.end() && old_pair->key == touch.pair.key) continue;
    b2WorldManifold manifold;
    touch.contact->GetWorldManifold(&manifold);
    const int points = touch.contact->GetManifold()->pointCount;
    const b2Vec2 p =
        points > 1 ? 0.5f * (manifold.points[0] + manifold.points[1]) : manifold.points[0];
    Vec2 normal{manifold.normal.x, manifold.normal.y};  // from fixture A toward fixture B
    if (collider_of(touch.contact->GetFixtureA()) != touch.pair.a) normal = normal * -1.0f;
    queue(World::ContactKind::CollisionBegin, touch.pair, {p.x, p.y}, normal);
  }
  for (const Pair& pair : touching_) pair.a->touch_count_ = pair.b->touch_count_ = 0;
  touching_.clear();
  for (std::size_t i = 0; i < touch_found_.size(); ++i)
    if (i == 0 || touch_found_[i - 1].pair.key != touch_found_[i].pair.key) {
      const Pair& pair = touch_found_[i].pair;
      ++pair.a->touch_count_;
      ++pair.b->touch_count_;
      touching_.push_back(pair);
    }
}

void PhysicsWorld::gather_parts() {
  for (int layer : present_layers_) {
    auto& parts = parts_[static_cast<std::size_t>(layer)];
    parts.clear();
    for (Collider* collider : members_[static_cast<std::size_t>(layer)]) {
      if (collider == nullptr) continue;  // removed since the last sync
      const b2Transform xf = transform_of(*collider);
      float* at = collider->searched_at_;
      if (at[0] != xf.p.x || at[1] != xf.p.y || at[2] != xf.q.s || at[3] != xf.q.c) {
        layers_changed_ |= layer_bit(layer);
        at[0] = xf.p.x;
        at[1] = xf.p.y;
        at[2] = xf.q.s;
        at[3] = xf.q.c;
      }
      for (b2Fixture* fixture : collider->fixtures_) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, xf, 0);
        parts.push_back({box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y,
                         collider, fixture});
      }
    }
  }
  parts_current_ = 0;
  for (int layer : present_layers_) parts_current_ |= layer_bit(layer);
}

void PhysicsWorld::test_parts(const Part& p, const Part& q, int layers) {
  if (p.x0 > q.x1 || q.x0 > p.x1 || p.y0 > q.y1 || q.y0 > p.y1) return;
  Collider* a = p.collider;
  Collider* b = q.collider;
  if (a == b || (!a->trigger_ && !b->trigger_)) return;
  if (a->host_ == nullptr && b->host_ == nullptr) return;
  b2Body* body_a = p.fixture->GetBody();
  b2Body* body_b = q.fixture->GetBody();
  if (body_a == body_b) return;
  if (!b2TestOverlap(p.fixture->GetShape(), 0, q.fixture->GetShape(), 0, transform_of(*body_a),
                     transform_of(*body_b)))
    return;
  if (a->id_ > b->id_) std::swap(a, b);
  trigger_found_.push_back({pair_key(a->id_, b->id_), a, b, layers});
}

void PhysicsWorld::search(const std::vector<Part>& a, const std::vector<Part>& b, bool same,
                          int layers) {
  const std::size_t tests = same ? a.size() * a.size() / 2 : a.size() * b.size();
  if (tests <= kDirectTests && same) {
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t j = i + 1; j < a.size(); ++j) test_parts(a[i], a[j], layers);
    return;
  }
  if (tests <= kDirectTests) {
    // Only the parts of the larger side inside the box around the smaller side are tested.
    const bool a_fewer = a.size() <= b.size();
    const std::vector<Part>& few = a_fewer ? a : b;
    if (few.empty()) return;
    Part around = few.front();
    for (const Part& p : few) {
      around.x0 = std::min(around.x0, p.x0);
      around.y0 = std::min(around.y0, p.y0);
      around.x1 = std::max(around.x1, p.x1);
      around.y1 = std::max(around.y1, p.y1);
    }
    for (const Part& q : a_fewer ? b : a) {
      if (q.x0 > around.x1 || around.x0 > q.x1 || q.y0 > around.y1 || around.y0 > q.y1) continue;
      for (const Part& p : few) a_fewer ? test_parts(p, q, layers) : test_parts(q, p, layers);
    }
    return;
  }
  auto by_left = [](const Part& x, const Part& y) { return x.x0 < y.x0; };
  sweep_a_.assign(a.begin(), a.end());
  std::sort(sweep_a_.begin(), sweep_a_.end(), by_left);
  // Two parts overlap along x only if one starts inside the other; each case is walked once.
  if (same) {
    for (std::size_t i = 0; i < sweep_a_.size(); ++i)
      for (std::size_t j = i + 1; j < sweep_a_.size() && sweep_a_[j].x0 <= sweep_a_[i].x1; ++j)
        test_parts(sweep_a_[i], sweep_a_[j], layers);
    return;
  }
  sweep_b_.assign(b.begin(), b.end());
  std::sort(sweep_b_.begin(), sweep_b_.end(), by_left);
  auto starts_inside = [&](const std::vector<Part>& outer, const std::vector<Part>& inner,
                           bool from_equal) {
    for (const Part& p : outer) {
      auto it = from_equal ? std::lower_bound(inner.begin(), inner.end(), p, by_left)
                           : std::upper_bound(inner.begin(), inner.end(), p, by_left);
      for (; it != inner.end() && it->x0 <= p.x1; ++it) test_parts(p, *it, layers);
    }
  };
  starts_inside(sweep_a_, sweep_b_, true);
  starts_inside(sweep_b_, sweep_a_, false);
}

void PhysicsWorld::find_triggers() {
  trigger_found_.clear();
  gather_parts();
  for (std::size_t i = 0; i < present_layers_.size(); ++i) {
    const int la = present_layers_[i];
    const auto sa = static_cast<std::size_t>(la);
    for (std::size_t j = i; j < present_layers_.size(); ++j) {
      const int lb = present_layers_[j];
      const auto sb = static_cast<std::size_t>(lb);
      if (!layers_.layers_collide(la, lb)) continue;
      if (triggers_in_layer_[sa] + (la == lb ? 0 : triggers_in_layer_[sb]) == 0) continue;
      const int layers = layer_pair_index(la, lb);
      if ((layers_changed_ & (layer_bit(la) | layer_bit(lb))) == 0) {
        for (const Pair& pair : trigger_pairs_)
          if (pair.layers == layers) trigger_found_.push_back(pair);
        continue;
      }
      search(parts_[sa], parts_[sb], la == lb, layers);
    }
  }
  layers_changed_ = 0;
  std::sort(trigger_found_.begin(), trigger_found_.end(),
            [](const Pair& x, const Pair& y) { return x.key < y.key; });
  trigger_found_.erase(std::unique(trigger_found_.begin(), trigger_found_.end(),
                                   [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                       trigger_found_.end());
  auto was = trigger_pairs_.begin();
  auto now = trigger_found_.begin();
  while (was != trigger_pairs_.end() || now != trigger_found_.end()) {
    if (now == trigger_found_.end() || (was != trigger_pairs_.end() && was->key < now->key)) {
      --was->a->trigger_pair_count_;
      --was->b->trigger_pair_count_;
      queue(World::ContactKind::TriggerEnd, *was++);
    } else if (was == trigger_pairs_.end() || now->key < was->key) {
      ++now->a->trigger_pair_count_;
      ++now->b->trigger_pair_count_;
      queue(World::ContactKind::TriggerBegin, *now++);
    } else {
      queue(World::ContactKind::TriggerContinue, *now++);
      ++was;
    }
  }
  trigger_pairs_.swap(trigger_found_);
}

void PhysicsWorld::queue(World::ContactKind kind, const Pair& pair, Vec2 point, Vec2 normal) {
  // No event is built for a pair whose objects have no script that answers it.
  const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
  if (!pair.a->object().answers(bit) && !pair.b->object().answers(bit)) return;
  pending_.push_back({kind, pair.a, pair.b, point, normal});
  ++pair.a->event_count_;
  ++pair.b->event_count_;
}

void PhysicsWorld::deliver_contacts() {
  delivering_.clear();
  delivering_.swap(pending_);
  for (std::size_t i = 0; i < delivering_.size(); ++i) {
    // Re-read each time: a collider removed meanwhile is cleared from the list.
    if (delivering_[i].a == nullptr) continue;
    const PendingContact event = delivering_[i];
    deliver_side(event.kind, *event.a, *event.b, event.point, event.normal);
    if (delivering_[i].a == nullptr) continue;
    deliver_side(event.kind, *event.b, *event.a, event.point, event.normal * -1.0f);
    // Delivered events are cleared too, so a later removal neither finds nor counts them.
    PendingContact& done = delivering_[i];
    if (done.a == nullptr) continue;
    --done.a->event_count_;
    --done.b->event_count_;
    done.a = done.b = nullptr;
  }
  delivering_.clear();
}

void PhysicsWorld::deliver_side(World::ContactKind kind, Collider& own, Collider& other, Vec2 point,
                                Vec2 normal) {
  if (world_.is_gone(own)) return;
  const Contact contact{&other.object(), &other, &own, point, normal};
  world_.notify_contact(own.object(), kind, contact);
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::queryable(const Collider& collider) const {
  return !world_.is_gone(collider) && collider.enabled() && collider.object().active();
}

void PhysicsWorld::gather_detached(std::uint32_t mask, const b2AABB& area,
                                   std::vector<DetachedPart>& out) {
  out.clear();
  auto meets = [&](float x0, float y0, float x1, float y1) {
    return x0 <= area.upperBound.x && area.lowerBound.x <= x1 && y0 <= area.upperBound.y &&
           area.lowerBound.y <= y1;
  };
  for (int layer : present_layers_) {
    if ((mask & layer_bit(layer)) == 0) continue;
    const auto at = static_cast<std::size_t>(layer);
    if ((parts_current_ & layer_bit(layer)) != 0) {
      for (const Part& p : parts_[at])
        if (meets(p.x0, p.y0, p.x1, p.y1) && detached(*p.collider) && queryable(*p.collider))
          out.push_back({p.collider, p.fixture, p.x0, p.y0, p.x1, p.y1});
      continue;
    }
    for (Collider* collider : members_[at]) {
      if (collider == nullptr || !detached(*collider) || !queryable(*collider)) continue;
      for (b2Fixture* fixture : collider->fixtures_) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, transform_of(*fixture->GetBody()), 0);
        if (meets(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y))
          out.push_back({collider, fixture, box.lowerBound.x, box.lowerBound.y, box.upperBound.x,
                         box.upperBound.y});
      }
    }
  }
}

Collider* PhysicsWorld::overlap_circle(Vec2 centre, float radius, std::uint32_t mask) {
  sync_changed();
  b2CircleShape circle;
  circle.m_p = {centre.x, centre.y};
  circle.m_radius = std::max(radius, 0.0f);
  b2Transform origin;
  origin.SetIdentity();
  b2AABB box;
  box.lowerBound = {centre.x - circle.m_radius, centre.y - circle.m_radius};
  box.upperBound = {centre.x + circle.m_radius, centre.y + circle.m_radius};
  Collider* found = nullptr;
  query_box(*b2_, box, [&](b2Fixture* fixture) {
    Collider* collider = collider_of(fixture);
    if ((mask & layer_bit(collider->object().layer())) == 0) return true;
    if (found != nullptr && collider->id_ >= found->id_) return true;
    if (!queryable(*collider)) return true;
    if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, origin,
                      fixture->GetBody()->GetTransform()))
      found = collider;
    return true;
  });
  // Detached colliders are not in Box2D's tree: test those whose boxes reach the circle's.
  gather_detached(mask, box, near_parts_);
  for (const DetachedPart& part : near_parts_) {
    if (found != nullptr && part.collider->id_ >= found->id_) continue;
    if (b2TestOverlap(&circle, 0, part.fixture->GetShape(), 0, origin,
                      transform_of(*part.fixture->GetBody())))
      found = part.collider;
  }
  return found;
}

bool PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask,
                           RayHit& hit) {
  sync_changed();
  const float length = direction.length();
  if (length < 1e-9f || !(distance > 0)) return false;
  const Vec2 end = origin + direction * (distance / length);
  bool found = false;
  auto report = [&](b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                    float fraction) -> float {
    Collider* collider = collider_of(fixture);
    if ((mask & layer_bit(collider->object().layer())) == 0 || !queryable(*collider))
      return -1;  // pass through
    hit = {collider, {point.x, point.y}, {normal.x, normal.y}, fraction * distance, fraction};
    found = true;
    return fraction;  // only closer hits are reported from here on
  };
  RayAdapter<decltype(report)> adapter(report);
  b2_->RayCast(&adapter, {origin.x, origin.y}, {end.x, end.y});
  // Detached colliders are not in Box2D's tree: cast against the shapes whose boxes reach the
  // ray's, widened a little so that no hit on a box's very edge is lost to rounding.
  b2RayCastInput input;
  input.p1 = {origin.x, origin.y};
  input.p2 = {end.x, end.y};
  b2AABB ray;
  const b2Vec2 margin(kRayMargin, kRayMargin);
  ray.lowerBound = b2Min(input.p1, input.p2) - margin;
  ray.upperBound = b2Max(input.p1, input.p2) + margin;
  gather_detached(mask, ray, near_parts_);
  for (const DetachedPart& part : near_parts_) {
    input.maxFraction = found ? hit.fraction : 1.0f;
    b2RayCastOutput out;
    if (!part.fixture->GetShape()->RayCast(&out, input, transform_of(*part.fixture->GetBody()), 0))
      continue;
    const b2Vec2 point = input.p1 + out.fraction * (input.p2 - input.p1);
    hit = {part.collider,
           {point.x, point.y},
           {out.normal.x, out.normal.y},
           out.fraction * distance,
           out.fraction};
    found = true;
  }
  return found;
}

void PhysicsWorld::set_layers_collide(int a, int b, bool collide) {
  CollisionMatrix layers = layers_;
  layers.set_layers_collide(a, b, collide);
  set_collision_matrix(layers);
}

void PhysicsWorld::set_collision_matrix(const CollisionMatrix& layers) {
  if (layers == layers_) return;
  layers_ = layers;
  layers_changed_ = kAllLayers;
  for (Collider* collider : colliders_)
    for (b2Fixture* fixture : collider->fixtures_) fixture->Refilter();
}

// ---------------------------------------------------------------- components

void PhysicsWorld::add_body(RigidBody& body, const b2BodyDef& def) {
  GameObject& object = body.object();
  b2BodyDef placed = def;
  const Vec3 position = object.position();
  placed.position = {position.x, position.y};
  placed.angle = deg_to_rad(object.rotation().z);
  placed.enabled = false;  // detached until it is dynamic or carries a solid collider
  body.body_ = b2_->CreateBody(&placed);
  body.object_position_ = position.xy();
  body.object_angle_ = object.rotation().z;
  body.body_position_ = {placed.position.x, placed.position.y};
  body.body_angle_ = body.body_->GetAngle();
  place_detached(body, body.body_position_, body.body_angle_);
  body.mass_dirty_ = true;
  body.index_ = bodies_.size();
  bodies_.push_back(&body);
  kinds_dirty_ = true;
  rehost_subtree(object);
  mark_changed(body);
}

void PhysicsWorld::rehost_subtree(GameObject& object) {
  for (const auto& component : object.components())
    if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->id_ != 0)
      set_host(*collider, host_for(*collider, nullptr));
  for (GameObject* child : object.children()) rehost_subtree(*child);
}

void PhysicsWorld::hold_on_line(RigidBody& body) {
  if (body.line_ != nullptr) {
    b2_->DestroyJoint(body.line_);
    body.line_ = nullptr;
  }
  if (!body.vertical_only_ || body.body_ == nullptr) return;
  if (anchor_ == nullptr) {
    b2BodyDef def;
    def.type = b2_staticBody;
    anchor_ = b2_->CreateBody(&def);
  }
  b2PrismaticJointDef def;
  def.Initialize(anchor_, body.body_, body.body_->GetPosition(), b2Vec2(0, 1));
  body.line_ = b2_->CreateJoint(&def);
}

void PhysicsWorld::remove_body(RigidBody& body) {
  // Its colliders move to the next body up the chain, or become static, before it goes; in
  // the order of the collider list, as a walk of that list would meet them.
  rehosting_.clear();
  for (Collider* c = body.hosted_; c != nullptr; c = c->host_next_) rehosting_.push_back(c);
  std::sort(rehosting_.begin(), rehosting_.end(),
            [](const Collider* x, const Collider* y) { return x->index_ < y->index_; });
  for (Collider* collider : rehosting_) set_host(*collider, host_for(*collider, &body));
  body.line_ = nullptr;  // Box2D destroys the body's joints with it
  b2_->DestroyBody(body.body_);
  body.body_ = nullptr;
  RigidBody* last = bodies_.back();
  bodies_[body.index_] = last;
  last->index_ = body.index_;
  bodies_.pop_back();
  kinds_dirty_ = true;
  if (body.changed_) std::erase(changed_bodies_, &body);
}

void PhysicsWorld::add_collider(Collider& collider) {
  collider.id_ = next_id_++;
  collider.index_ = colliders_.size();
  colliders_.push_back(&collider);
  collider.parent_seen_ = collider.object().parent();
  link_host(collider, host_for(collider, nullptr));
  collider.needs_build_ = true;
  mark_changed(collider);
}

void PhysicsWorld::remove_collider(Collider& collider) {
  if (collider.changed_) std::erase(changed_colliders_, &collider);
  drop_fixtures(collider);
  if (collider.own_body_ != nullptr) b2_->DestroyBody(collider.own_body_);
  collider.own_body_ = nullptr;
  link_host(collider, nullptr);
  Collider* last = colliders_.back();
  colliders_[collider.index_] = last;
  last->index_ = collider.index_;
  colliders_.pop_back();
  members_dirty_ = true;
  parts_current_ &= ~layer_bit(collider.layer_);
  // Its place in the layer is cleared, not erased, until the next sync gathers the members.
  auto& members = members_[static_cast<std::size_t>(collider.layer_)];
  if (collider.member_slot_ < members.size() && members[collider.member_slot_] == &collider) {
    members[collider.member_slot_] = nullptr;
    layers_changed_ |= layer_bit(collider.layer_);
  }
  if (collider.touch_count_ > 0)
    drop_pairs(touching_, collider, [](Collider& other) { --other.touch_count_; });
  if (collider.event_count_ > 0)
    for (auto* events : {&pending_, &delivering_})
      for (PendingContact& event : *events)
        if (event.a == &collider || event.b == &collider) {
          --(event.a == &collider ? event.b : event.a)->event_count_;
          event.a = event.b = nullptr;
        }
  if (collider.trigger_pair_count_ == 0) return;
  // The other side of a trigger overlap learns of its end now, while this object still exists.
  // The list is taken out while scripts run, in case one of them removes another collider.
  std::vector<Collider*> survivors = std::move(survivors_);
  survivors.clear();
  drop_pairs(trigger_pairs_, collider, [&](Collider& other) {
    --other.trigger_pair_count_;
    survivors.push_back(&other);
  });
  for (Collider* survivor : survivors)
    deliver_side(World::ContactKind::TriggerEnd, *survivor, collider, {}, {});
  survivors_ = std::move(survivors);
}

void PhysicsWorld::set_host(Collider& collider, RigidBody* host) {
  if (collider.host_ == host) return;
  drop_fixtures(collider);
  if (host != nullptr && collider.own_body_ != nullptr) {
    b2_->DestroyBody(collider.own_body_);
    collider.own_body_ = nullptr;
  }
  link_host(collider, host);
  mark_changed(collider);
}

void PhysicsWorld::link_host(Collider& collider, RigidBody* host) {
  if (RigidBody* old = collider.host_) {
    (collider.host_prev_ != nullptr ? collider.host_prev_->host_next_ : old->hosted_) =
        collider.host_next_;
    if (collider.host_next_ != nullptr) collider.host_next_->host_prev_ = collider.host_prev_;
  }
  collider.host_ = host;
  collider.host_prev_ = nullptr;
  collider.host_next_ = host != nullptr ? host->hosted_ : nullptr;
  if (host == nullptr) return;
  if (host->hosted_ != nullptr) host->hosted_->host_prev_ = &collider;
  host->hosted_ = &collider;
}

RigidBody* PhysicsWorld::host_for(const Collider& collider, const RigidBody* excluded) const {
  for (const GameObject* o = &collider.object(); o != nullptr; o = o->parent())
    for (const auto& component : o->components()) {
      auto* body = dynamic_cast<RigidBody*>(component.get());
      if (body != nullptr && body != excluded && !body->removal_pending() && body->body_ != nullptr)
        return body;
    }
  return nullptr;
}

}  // namespace kilat
