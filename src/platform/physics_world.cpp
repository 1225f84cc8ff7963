/*
 * Runs Box2D for the components: step() copies moved objects into Box2D, advances it, copies the
 * results back and compares contacts and trigger overlaps with those of the step before. What
 * changed is only queued there; deliver_contacts() hands it to the objects in a separate call.
 * Each collider sits either on a host RigidBody, found by walking up its object's parents, or on a
 * static body of its own, and its fixtures are built in sync(). Changes of hosts, bodies and
 * colliders set dirty_, which makes the next query sync first.
 */
#include "platform/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <optional>

#include "platform/collider.h"
#include "platform/contact.h"
#include "platform/game_object.h"
#include "platform/rigid_body.h"

namespace kilat {

namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider* collider_of(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Null for the static body a collider owns, whose definition leaves the user data empty.
// drop_fixtures() relies on this to tell such a body from a host.
RigidBody* rigid_body_of(b2Body* body) {
  return reinterpret_cast<RigidBody*>(body->GetUserData().pointer);
}

float rad_to_deg(float rad) {
  return rad * 180.0f / kPi;
}

// The lower id fills the high 32 bits, so ids 3 and 7 give 3 × 2^32 + 7. The caller has to order
// the ids first, or one pair would get two keys.
std::uint64_t pair_key(std::uint32_t lower_id, std::uint32_t higher_id) {
  return (static_cast<std::uint64_t>(lower_id) << 32) | higher_id;
}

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
  // Held by reference, so a change to the matrix counts from the next filtering on without a new
  // filter.
  const CollisionMatrix& layers_;
};

// Lets a lambda serve as Box2D's query callback; it returns true to go on and false to stop. The
// tree holds enlarged boxes, so a reported fixture may still miss the area asked for and needs an
// exact test.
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

// For rays Box2D reads the returned number: -1 skips the fixture, 0 ends the cast, a fraction cuts
// the ray off at that point and 1 leaves it whole. The lambda is held by reference and must
// outlive the cast.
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
  // The climb ends at the host, whose scale is the starting point; its position and angle stay out
  // because its b2Body has them. On the way back down angles add and scales multiply: below a host
  // of scale 2, a child turned 30 degrees with scale 3 gets angle 30 and scale 6.
  if (&object == &host) {
    const Vec3 s = host.lossy_scale();
    return ShapePlacement{{}, 0, {s.x, s.y}};
  }
  if (object.parent() == nullptr) return std::nullopt;  // no longer below its host
  const std::optional<ShapePlacement> up = placement_in(*object.parent(), host);
  if (!up) return std::nullopt;
  return ShapePlacement{up->apply(object.local_position.xy()),
                        up->angle + object.local_rotation.z,
                        {up->scale.x * object.local_scale.x, up->scale.y * object.local_scale.y}};
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      filter_(std::make_unique<LayerFilter>(layers_)),
      b2_(std::make_unique<b2World>(b2Vec2(0, kGravity))) {
  // b2World keeps the bare pointer, so filter_ must live as long as the world can still make
  // contacts.
  b2_->SetContactFilter(filter_.get());
  b2_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

// ---------------------------------------------------------------- the step

void PhysicsWorld::step(float step_seconds) {
  // Has to come first: it brings moved objects and new shapes into Box2D and sets the in_play_
  // flags that find_triggers() reads.
  sync();
  b2_->Step(step_seconds, kVelocityIterations, kPositionIterations);
  write_back();
  find_collisions();
  find_triggers();
}

// Bodies go first, since a collider is in play only if its host's b2Body is enabled by then.
// Masses go last, since building or dropping fixtures marks the host's mass as stale. dirty_ is
// cleared at the end because set_host() may raise it on the way.
void PhysicsWorld::sync() {
  for (RigidBody* body : bodies_) sync_body(*body);
  for (Collider* collider : colliders_) sync_collider(*collider);
  for (RigidBody* body : bodies_)
    if (body->mass_dirty_) apply_mass(*body);
  dirty_ = false;
}

void PhysicsWorld::sync_body(RigidBody& body) {
  GameObject& object = body.object();
  b2Body& b2 = *body.body_;
  const bool simulated = body.enabled() && object.active();
  // Switching adds the body's fixtures to the broad phase or takes them out, so it is done only on
  // a change. While the body is disabled the remembered pose is left alone, so a move made
  // meanwhile still shows as a difference afterwards.
  if (b2.IsEnabled() != simulated) b2.SetEnabled(simulated);
  if (!simulated) return;
  const Vec2 position = object.position().xy();
  const float angle = object.rotation().z;
  // Exact comparison works because write_back() remembers the pose as read back from the object: a
  // body moved by Box2D alone shows no difference here and is not placed anew.
  if (position != body.object_position_ || angle != body.object_angle_) {
    b2.SetTransform({position.x, position.y}, deg_to_rad(angle));
    body.object_position_ = position;
    body.object_angle_ = angle;
    body.body_position_ = {b2.GetPosition().x, b2.GetPosition().y};
    body.body_angle_ = b2.GetAngle();
  }
  // Box2D solves an island for every awake kinematic body, even a still one moved only by its
  // transform; asleep it costs nothing. Contacts with awake dynamic bodies and our own trigger
  // test do not depend on it, and set_velocity wakes it.
  if (b2.GetType() == b2_kinematicBody && b2.IsAwake() &&
      b2.GetLinearVelocity().LengthSquared() == 0 && b2.GetAngularVelocity() == 0)
    b2.SetAwake(false);
}

void PhysicsWorld::sync_collider(Collider& collider) {
  GameObject& object = collider.object();
  // Only the direct parent is watched here; a change further up shows when placement_in() no
  // longer reaches the host.
  if (object.parent() != collider.parent_seen_) {
    collider.parent_seen_ = object.parent();
    set_host(collider, host_for(collider, nullptr));
  }
  collider.in_play_ = false;
  if (!collider.enabled() || world_.is_gone(collider) || !object.active()) {
    // This also sets needs_build_, so the fixtures come back once the collider is active again.
    if (!collider.fixtures_.empty()) drop_fixtures(collider);
    return;
  }
  auto placement = [&]() -> std::optional<ShapePlacement> {
    if (collider.host_ != nullptr) return placement_in(object, collider.host_->object());
    // Without a host, the collider's own static body carries position and angle, so only the scale
    // is left for the shapes.
    const Vec3 s = object.lossy_scale();
    return ShapePlacement{{}, 0, {s.x, s.y}};
  };
  std::optional<ShapePlacement> at = placement();
  if (!at) {  // an object above it was moved out from under its host
    set_host(collider, host_for(collider, nullptr));
    // host_for() follows the same chain of parents as placement_in(), so the second try either
    // reaches the new host or has none to reach, and gives a value in both cases.
    at = placement();
  }
  b2Body* body = nullptr;
  if (collider.host_ != nullptr) {
    body = collider.host_->body_;
  } else {
    const Vec2 position = object.position().xy();
    const float angle = object.rotation().z;
    // Made on first need; later moves only shift this body and leave its fixtures as they are.
    if (collider.own_body_ == nullptr) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = {position.x, position.y};
      def.angle = deg_to_rad(angle);
      collider.own_body_ = b2_->CreateBody(&def);
    } else if (position != collider.own_position_ || angle != collider.own_angle_) {
      collider.own_body_->SetTransform({position.x, position.y}, deg_to_rad(angle));
    }
    collider.own_position_ = position;
    collider.own_angle_ = angle;
    body = collider.own_body_;
  }
  // The placement is relative to the body, so a moving host costs no rebuild, while a changed
  // local offset, angle or scale does.
  if (collider.needs_build_ || *at != collider.built_at_) rebuild(collider, *body, *at);
  // Existing contacts keep their old filter decision until Refilter() is called. After a rebuild
  // the layer is already up to date and this is passed over.
  if (object.layer() != collider.layer_) {
    collider.layer_ = object.layer();
    for (b2Fixture* fixture : collider.fixtures_) fixture->Refilter();
  }
  // A fixture on a disabled body has no box in the broad phase, and find_triggers() asks for that
  // box, so such a collider must stay out of play.
  collider.in_play_ = !collider.fixtures_.empty() && body->IsEnabled();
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
  // Cleared only now, since drop_fixtures() above has set it.
  collider.needs_build_ = false;
  // drop_fixtures() marks the mass only if there were fixtures to drop; a first build needs it
  // marked too.
  if (collider.host_ != nullptr) collider.host_->mass_dirty_ = true;
}

// Must run while the b2Body holding the fixtures still exists. Destroying that body frees its
// fixtures, and fixtures_ would be left with dangling pointers.
void PhysicsWorld::drop_fixtures(Collider& collider) {
  for (b2Fixture* fixture : collider.fixtures_) {
    b2Body* body = fixture->GetBody();
    if (RigidBody* owner = rigid_body_of(body)) owner->mass_dirty_ = true;
    body->DestroyFixture(fixture);
  }
  collider.fixtures_.clear();
  collider.needs_build_ = true;
  collider.in_play_ = false;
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

void PhysicsWorld::write_back() {
  for (RigidBody* body : bodies_) {
    b2Body& b2 = *body->body_;
    if (body->type_ == RigidBody::BodyType::Static || !b2.IsEnabled() || world_.is_gone(*body))
      continue;
    const Vec2 position{b2.GetPosition().x, b2.GetPosition().y};
    const float angle = b2.GetAngle();
    if (position == body->body_position_ && angle == body->body_angle_) continue;
    GameObject& object = body->object();
    // The simulation knows only x and y, so the object's own z is kept.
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
  // Both touch_found_, once sorted, and touching_ are in key order, so one forward walk tells
  // which pairs are new. Only beginnings are queued: a pair that has parted just drops out of
  // touching_, and touching again counts as a new beginning.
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
    // With two contact points, as for a box lying flat, their middle is reported.
    const b2Vec2 p =
        points > 1 ? 0.5f * (manifold.points[0] + manifold.points[1]) : manifold.points[0];
    Vec2 normal{manifold.normal.x, manifold.normal.y};  // from fixture A toward fixture B
    // Makes the normal run from pair.a to pair.b. deliver_contacts() negates it for b, so each
    // side gets a normal pointing from itself toward the other.
    if (collider_of(touch.contact->GetFixtureA()) != touch.pair.a) normal = normal * -1.0f;
    queue(World::ContactKind::CollisionBegin, touch.pair, {p.x, p.y}, normal);
  }
  touching_.clear();
  for (std::size_t i = 0; i < touch_found_.size(); ++i)
    if (i == 0 || touch_found_[i - 1].pair.key != touch_found_[i].pair.key)
      touching_.push_back(touch_found_[i].pair);
}

// Searches the broad phase with the box of each fixture of the triggers in play, tests the
// candidates exactly, and compares the sorted pairs with those of the last step. Several fixtures
// can find the same pair, hence the removal of duplicates.
void PhysicsWorld::find_triggers() {
  trigger_found_.clear();
  for (Collider* trigger : colliders_) {
    if (!trigger->trigger_ || !trigger->in_play_) continue;
    for (b2Fixture* fixture : trigger->fixtures_) {
      const b2Body* body = fixture->GetBody();
      query_box(*b2_, fixture->GetAABB(0), [&](b2Fixture* candidate) {
        Collider* other = collider_of(candidate);
        if (other == trigger || !other->in_play_) return true;
        if (other->trigger_ && other->id_ < trigger->id_) return true;  // found from its side
        // Colliders on one body do not trigger each other, nor do two that both lack a host: at
        // least one side needs a RigidBody.
        if (candidate->GetBody() == body) return true;
        if (trigger->host_ == nullptr && other->host_ == nullptr) return true;
        if (!layers_.layers_collide(trigger->object().layer(), other->object().layer()))
          return true;
        if (!b2TestOverlap(fixture->GetShape(), 0, candidate->GetShape(), 0, body->GetTransform(),
                           candidate->GetBody()->GetTransform()))
          return true;
        Collider* a = trigger->id_ < other->id_ ? trigger : other;
        Collider* b = a == trigger ? other : trigger;
        trigger_found_.push_back({pair_key(a->id_, b->id_), a, b});
        return true;
      });
    }
  }
  std::sort(trigger_found_.begin(), trigger_found_.end(),
            [](const Pair& x, const Pair& y) { return x.key < y.key; });
  trigger_found_.erase(std::unique(trigger_found_.begin(), trigger_found_.end(),
                                   [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                       trigger_found_.end());
  auto was = trigger_pairs_.begin();
  auto now = trigger_found_.begin();
  // Walks both sorted lists together. With old keys 5 and 8 and new keys 8 and 9, it queues an end
  // for 5, a continuation for 8 and a beginning for 9.
  while (was != trigger_pairs_.end() || now != trigger_found_.end()) {
    if (now == trigger_found_.end() || (was != trigger_pairs_.end() && was->key < now->key)) {
      queue(World::ContactKind::TriggerEnd, *was++);
    } else if (was == trigger_pairs_.end() || now->key < was->key) {
      queue(World::ContactKind::TriggerBegin, *now++);
    } else {
      queue(World::ContactKind::TriggerContinue, *now++);
      ++was;
    }
  }
  // Swapping keeps the capacity of both lists; the old pairs now in trigger_found_ are cleared
  // before its next use.
  trigger_pairs_.swap(trigger_found_);
}

void PhysicsWorld::queue(World::ContactKind kind, const Pair& pair, Vec2 point, Vec2 normal) {
  pending_.push_back({kind, pair.a, pair.b, point, normal});
}

// Takes the queue out first, so events queued while handlers run wait for the next call instead of
// growing the list being walked.
void PhysicsWorld::deliver_contacts() {
  delivering_.clear();
  delivering_.swap(pending_);
  for (std::size_t i = 0; i < delivering_.size(); ++i) {
    // Re-read each time: a collider removed meanwhile is cleared from the list.
    if (delivering_[i].a == nullptr || delivering_[i].b == nullptr) continue;
    // The copy serves both calls, but the list entry is checked again in between: the first
    // handler may have removed either collider, and remove_collider() then blanks both pointers.
    const PendingContact event = delivering_[i];
    deliver_side(event.kind, *event.a, *event.b, event.point, event.normal);
    if (delivering_[i].a == nullptr || delivering_[i].b == nullptr) continue;
    deliver_side(event.kind, *event.b, *event.a, event.point, event.normal * -1.0f);
  }
  delivering_.clear();
}

// Tells one side, own, about the other. Only own is tested for being gone, so a survivor still
// hears of a collider that is on its way out.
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

// Of several matches the lowest id wins, so the answer does not depend on the order in which the
// tree reports them. Triggers count as well as solid colliders, and a negative radius is taken as
// 0.
Collider* PhysicsWorld::overlap_circle(Vec2 centre, float radius, std::uint32_t mask) {
  if (dirty_) sync();
  b2CircleShape circle;
  circle.m_p = {centre.x, centre.y};
  circle.m_radius = std::max(radius, 0.0f);
  b2Transform origin;
  // The circle's centre is already in world coordinates, so its transform must add nothing.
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
  return found;
}

bool PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask,
                           RayHit& hit) {
  if (dirty_) sync();
  const float length = direction.length();
  // Written as a negation so that a NaN distance is refused too.
  if (length < 1e-9f || !(distance > 0)) return false;
  // The direction may have any other length: (0, -2) with distance 3 ends the ray 3 below the
  // origin, and a hit halfway has fraction 0.5 and distance 1.5.
  const Vec2 end = origin + direction * (distance / length);
  bool found = false;
  auto report = [&](b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                    float fraction) -> float {
    Collider* collider = collider_of(fixture);
    if ((mask & layer_bit(collider->object().layer())) == 0 || !queryable(*collider))
      return -1;  // pass through
    // Fixtures come in no fixed order, but each accepted hit shortens the ray, so the last one
    // written is the closest. Without a hit the caller's value stays untouched.
    hit = {collider, {point.x, point.y}, {normal.x, normal.y}, fraction * distance, fraction};
    found = true;
    return fraction;  // only closer hits are reported from here on
  };
  RayAdapter<decltype(report)> adapter(report);
  b2_->RayCast(&adapter, {origin.x, origin.y}, {end.x, end.y});
  return found;
}

void PhysicsWorld::set_layers_collide(int a, int b, bool collide) {
  layers_.set_layers_collide(a, b, collide);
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
  placed.enabled = body.enabled() && object.active();
  body.body_ = b2_->CreateBody(&placed);
  // Recording the starting pose as matched keeps the first sync from taking it for a move.
  body.object_position_ = position.xy();
  body.object_angle_ = object.rotation().z;
  body.body_position_ = {placed.position.x, placed.position.y};
  body.body_angle_ = body.body_->GetAngle();
  body.mass_dirty_ = true;
  body.index_ = bodies_.size();
  bodies_.push_back(&body);
  // Colliders already on this object or below it may now belong to this body. host_for() accepts
  // only a body whose body_ is set, so this has to follow CreateBody().
  rehost_subtree(object);
  dirty_ = true;
}

// Colliders with id 0 are passed over: add_collider() gives the id and looks for the host itself.
// The walk need not stop at a child with its own body, since host_for() finds that nearer body.
void PhysicsWorld::rehost_subtree(GameObject& object) {
  for (const auto& component : object.components())
    if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->id_ != 0)
      set_host(*collider, host_for(*collider, nullptr));
  for (GameObject* child : object.children()) rehost_subtree(*child);
}

void PhysicsWorld::remove_body(RigidBody& body) {
  // Its colliders move to the next body up the chain, or become static, before it goes.
  for (Collider* collider : colliders_)
    if (collider->host_ == &body) set_host(*collider, host_for(*collider, &body));
  b2_->DestroyBody(body.body_);
  body.body_ = nullptr;
  // The last entry fills the gap, so removal needs no search but changes the order of the list.
  // This also holds when the body is itself the last.
  RigidBody* last = bodies_.back();
  bodies_[body.index_] = last;
  last->index_ = body.index_;
  bodies_.pop_back();
  dirty_ = true;
}

void PhysicsWorld::add_collider(Collider& collider) {
  // Ids follow the order of adding; pair keys and the choice in overlap_circle() rest on them.
  collider.id_ = next_id_++;
  collider.index_ = colliders_.size();
  colliders_.push_back(&collider);
  collider.parent_seen_ = collider.object().parent();
  collider.host_ = host_for(collider, nullptr);
  collider.needs_build_ = true;
  dirty_ = true;
}

void PhysicsWorld::remove_collider(Collider& collider) {
  drop_fixtures(collider);
  if (collider.own_body_ != nullptr) b2_->DestroyBody(collider.own_body_);
  collider.own_body_ = nullptr;
  Collider* last = colliders_.back();
  colliders_[collider.index_] = last;
  last->index_ = collider.index_;
  colliders_.pop_back();
  auto involves = [&](const Pair& p) { return p.a == &collider || p.b == &collider; };
  std::erase_if(touching_, involves);
  // Removal may come from a handler while deliver_contacts() walks delivering_, so entries are
  // blanked, not erased, and its index stays valid.
  for (auto* events : {&pending_, &delivering_})
    for (PendingContact& event : *events)
      if (event.a == &collider || event.b == &collider) event.a = event.b = nullptr;
  // The other side of a trigger overlap learns of its end now, while this object still exists.
  std::vector<Collider*> survivors;
  for (const Pair& p : trigger_pairs_)
    if (involves(p)) survivors.push_back(p.a == &collider ? p.b : p.a);
  if (survivors.empty()) return;
  // The pairs are forgotten before the handlers run, so the next find_triggers() does not report
  // their end again.
  std::erase_if(trigger_pairs_, involves);
  for (Collider* survivor : survivors)
    deliver_side(World::ContactKind::TriggerEnd, *survivor, collider, {}, {});
}

// A fixture cannot change its b2Body, so a new host means dropping the fixtures and letting the
// next sync() build them there. The collider's own body goes only when a host takes over; without
// one, sync_collider() makes it if needed.
void PhysicsWorld::set_host(Collider& collider, RigidBody* host) {
  if (collider.host_ == host) return;
  drop_fixtures(collider);
  if (host != nullptr && collider.own_body_ != nullptr) {
    b2_->DestroyBody(collider.own_body_);
    collider.own_body_ = nullptr;
  }
  collider.host_ = host;
  dirty_ = true;
}

// The nearest body wins, starting at the collider's own object. The excluded one lets
// remove_body() look past a body still listed there. A disabled body counts as a host, so its
// colliders go out of play with it instead of moving to one further up.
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
