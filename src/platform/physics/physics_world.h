#pragma once
// The bridge to Box2D. Each physics step: bodies and colliders follow objects moved by their
// transform, Box2D steps, dynamic bodies write their pose back, and the step's contacts are
// collected: collision begin for touching solid colliders, trigger begin / continue / end from
// our own overlap tests. The events are delivered after the step, to the scripts of both objects.
//
// Queries see the colliders where the last step left them; those added or changed since are
// brought in at their objects' present places, without a sync of everything else.
//
// Cost: bodies that are not dynamic and carry only triggers, or solid ones far from every dynamic
// body, stay out of Box2D's broad phase and islands, so moving them by their transform costs only
// their pose. The trigger search groups the colliders by layer and tests only layer pairs that
// meet, from the smaller side; a layer pair in which nothing moved or changed since the last step
// keeps its overlaps without a test. The layers' lists and the bodies' lists by kind are made
// again only when a member or a kind changes, and queries look among the boxes the last search
// found for colliders kept out of Box2D, unless something in that layer moved since.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/world.h"
#include "platform/physics/physics_layers.h"

class b2Body;
class b2Contact;
class b2ContactFilter;
class b2Fixture;
class b2World;
struct b2AABB;
struct b2BodyDef;
struct b2Transform;

namespace kilat {

class Collider;
class GameObject;
class PoseMemo;
class RigidBody;
struct ShapePlacement;

/// The closest hit of a ray.
struct RayHit {
  Collider* collider = nullptr;
  Vec2 point;
  Vec2 normal;  // of the surface hit, facing the ray's origin
  float distance = 0;
  float fraction = 0;  // of the ray's length
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  /// One physics step: bodies follow moved objects, Box2D steps, objects follow bodies, and the
  /// step's contact events are collected.
  void step(float step_seconds);
  /// Delivers the contact events of the last step to the scripts of both objects, skipping a
  /// side whose collider or object is gone by then.
  void deliver_contacts();

  /// The collider (triggers included) of lowest creation order whose layer is in the mask and
  /// whose shape overlaps the circle; nullptr when none does.
  [[nodiscard]] Collider* overlap_circle(Vec2 centre, float radius, std::uint32_t mask);
  /// The closest collider (triggers included) in the mask along the ray, within `distance`;
  /// fills `hit` and returns true, or returns false and leaves `hit` alone. A ray that starts
  /// inside a shape does not hit that shape.
  bool raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask, RayHit& hit);

  /// Lets colliders on layers a and b collide and meet as triggers, or not.
  void set_layers_collide(int a, int b, bool collide);
  /// True when colliders on layers a and b meet.
  [[nodiscard]] bool layers_collide(int a, int b) const { return layers_.layers_collide(a, b); }
  /// Replaces the whole matrix of which layers meet.
  void set_collision_matrix(const CollisionMatrix& layers);

 private:
  struct Pair {
    std::uint64_t key;  // the two colliders' ids, lower first
    Collider* a;        // the lower id
    Collider* b;
    int layers = 0;  // the pair of layers it was found in, as layer_pair_index gives it
  };
  // One fixture of a collider in play, with its world box as of this step.
  struct Part {
    float x0, y0, x1, y1;
    Collider* collider;
    b2Fixture* fixture;
  };
  struct Touch {
    Pair pair;
    b2Contact* contact;
  };
  // A fixture of a collider kept out of Box2D that reaches into a query's box, with its world box.
  struct DetachedPart {
    Collider* collider;
    b2Fixture* fixture;
    float x0, y0, x1, y1;
  };
  struct PendingContact {
    World::ContactKind kind;
    Collider* a;
    Collider* b;
    Vec2 point;
    Vec2 normal;  // from a toward b
  };

  // Called by the components.
  void add_body(RigidBody& body, const b2BodyDef& def);
  void remove_body(RigidBody& body);
  /// Makes or drops the joint of a vertical-only body at its present place.
  void hold_on_line(RigidBody& body);
  void add_collider(Collider& collider);
  void remove_collider(Collider& collider);
  /// Something changed that queries must see: they bring it in before they look.
  void mark_changed(RigidBody& body);
  void mark_changed(Collider& collider);
  friend class RigidBody;
  friend class Collider;
  friend class RayArea;

  void sync();
  void sync_changed();
  void sync_body(RigidBody& body, const PoseMemo& memo);
  /// Places a body that Box2D holds, or a detached one on its vertical line, where its object is.
  void move_in_box2d(RigidBody& body, Vec2 position, float radians, bool moved_across);
  static void rest_if_still(b2Body& b2);
  void sync_collider(Collider& collider);
  /// The quick test of a collider on its simulated body's own object, built for its scale and on
  /// its layer: true when it needs nothing more this sync.
  bool settled_on_own_body(Collider& collider);
  /// The quick test of a collider on a child of its body's object.
  bool settled_below_its_body(Collider& collider);
  /// Enables or disables the body in Box2D, which is told only of a change.
  static void set_enabled(RigidBody& body, bool enable);
  void place_collider(Collider& collider, RigidBody* own_host);
  void rebuild(Collider& collider, b2Body& body, const ShapePlacement& at);
  void drop_fixtures(Collider& collider);
  void apply_mass(RigidBody& body);
  void lift_vertical_bodies();
  void write_back(float step_seconds);
  void find_collisions();
  void find_triggers();
  void gather_parts();
  void search(const std::vector<Part>& a, const std::vector<Part>& b, bool same, int layers);
  void test_parts(const Part& p, const Part& q, int layers);
  void refresh_detached(RigidBody& body);
  void detach_far_bodies();
  [[nodiscard]] static b2AABB bound_of(const RigidBody& body, const b2Transform& xf);
  void sort_bodies_by_kind();
  /// A detached body may drift by a velocity set on it: write_back must look at it.
  void velocity_set(RigidBody& body);
  static void place_detached(RigidBody& body, Vec2 position, float angle);
  /// A body's transform: Box2D's, or the pose kept for it while detached.
  [[nodiscard]] static b2Transform transform_of(b2Body& body);
  /// The transform of the body that carries a collider in play, without asking its fixtures.
  [[nodiscard]] static b2Transform transform_of(const Collider& collider);
  void integrate_detached(RigidBody& body, float step_seconds);
  void gather_members();
  void set_in_play(Collider& collider, bool in_play);
  /// The fixtures of detached, queryable colliders in the mask whose boxes meet `area`, in the
  /// order of the layers' members and their fixtures, as a walk of every member would meet them.
  void gather_detached(std::uint32_t mask, const b2AABB& area, std::vector<DetachedPart>& out);
  [[nodiscard]] static bool detached(const Collider& collider);
  void set_host(Collider& collider, RigidBody* host);
  static void link_host(Collider& collider, RigidBody* host);
  void rehost_subtree(GameObject& object);
  [[nodiscard]] RigidBody* host_for(const Collider& collider, const RigidBody* excluded) const;
  [[nodiscard]] bool queryable(const Collider& collider) const;
  void queue(World::ContactKind kind, const Pair& pair, Vec2 point = {}, Vec2 normal = {});
  void deliver_side(World::ContactKind kind, Collider& own, Collider& other, Vec2 point,
                    Vec2 normal);

  World& world_;
  CollisionMatrix layers_;
  std::unique_ptr<b2ContactFilter> filter_;
  std::unique_ptr<b2World> b2_;
  b2Body* anchor_ = nullptr;  // the fixed end of vertical-only bodies' joints, made on first use
  std::vector<RigidBody*> bodies_;
  // Subsets of bodies_ in its order, made again when a body is added, removed, or changes its
  // type, its solidity, whether it is detached or its velocity: the dynamic ones, the solid ones
  // that are not, and those that a step may move (a detached still body does not move).
  std::vector<RigidBody*> dynamic_bodies_;
  std::vector<RigidBody*> solid_fixed_bodies_;
  std::vector<RigidBody*> movers_;
  bool kinds_dirty_ = true;
  std::vector<b2AABB> dynamic_boxes_;  // the dynamic bodies' shapes as of this step's sync
  std::vector<Collider*> colliders_;
  std::uint32_t next_id_ = 1;
  std::uint64_t sync_serial_ = 0;  // counts the steps' syncs
  // Added or changed since the last step's sync, which queries bring in alone.
  std::vector<RigidBody*> changed_bodies_;
  std::vector<Collider*> changed_colliders_;
  // In-play colliders by layer as of the last sync, their parts as of the last search, how many
  // of them are triggers, and the layers whose members or places changed since that search.
  std::array<std::vector<Collider*>, physics_layers::kCount> members_;
  std::array<std::vector<Part>, physics_layers::kCount> parts_;
  std::array<int, physics_layers::kCount> triggers_in_layer_{};
  std::array<std::vector<Collider*>, physics_layers::kCount> members_next_;
  std::vector<int> present_layers_;
  std::uint32_t layers_changed_ = kAllLayers;
  bool members_dirty_ = true;  // a collider came into play, left it, or changed layer or kind
  // Layers whose parts still hold every member's boxes where queries see them: nothing in them
  // moved, was rebuilt or went since the last search.
  std::uint32_t parts_current_ = 0;
  std::vector<Part> sweep_a_;  // the sweep sorts copies: the parts keep the members' order
  std::vector<Part> sweep_b_;
  std::vector<DetachedPart> near_parts_;
  // Sorted by key; the found lists are rebuilt every step, their capacity kept.
  std::vector<Pair> trigger_pairs_;
  std::vector<Pair> trigger_found_;
  std::vector<Pair> touching_;
  std::vector<Touch> touch_found_;
  std::vector<PendingContact> pending_;
  std::vector<PendingContact> delivering_;
  // Kept between removals for their capacity.
  std::vector<Collider*> rehosting_;
  std::vector<Collider*> survivors_;
};

}  // namespace kilat
