#include "screens/sc_petunjuk_lompat.h"

#include <algorithm>

#include "platform/core/world_pose.h"
#include "platform/input/key_bindings.h"
#include "platform/physics/edge_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_text.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

namespace {
// The ray starts above anything the level builds and reaches below its lowest ground.
constexpr float kRayTop = 10;
constexpr float kRayLength = 20;
constexpr float kSeamStep = 0.3f;
// The hero's position lies at most this far under the top of the ground it stands on.
constexpr float kStandSlack = 0.25f;
// Landed on the far side and still alive this long after: the hole is behind it.
constexpr float kSafeSeconds = 1;
// Queries see the ground where the last physics step left it, which trails its object by at most
// a step of scrolling: this much inside the piece, a ray cannot miss it.
constexpr float kInside = 1;
}  // namespace

std::string sc_petunjuk_lompat::prompt_for(Device device, Input& input) {
  switch (device) {
    case Device::Pad:
      return "A: jump!";
    case Device::Touch:
      return "Left thumb: jump!";
    case Device::Keyboard:
    case Device::Mouse:
      break;
  }
  return KeyBindings::name_of(input.bindings().scancode_of(Key::Space)) + ": jump!";
}

void sc_petunjuk_lompat::start() {
  const PrefsStore& store = world().prefs();
  const bool wanted = store.get_int(kDoneKey) != 1 && store.get_int(keys::kPlayTimes) <= kFirstRuns;
  UiText& text = *object().get<UiText>();
  text.set_enabled(false);
  if (!wanted) return;
  text.text = prompt_for(input().last_device(), input());
  tahap = 1;
}

void sc_petunjuk_lompat::frame_step() {
  if (tahap == 0) return;
  const sc_hero& h = hero_.get(world());
  const GameObject& hero = h.object();
  if (h.statHeroMati) {
    stop();  // in the hole, or beaten first: the next run tries again
    return;
  }
  const float hero_x = hero.position().x;
  if (tahap == 1) {
    const GameObject* cam = world().main_camera().get();
    if (cam == nullptr) return;
    const float edge = cam->position().x + cam->get<Camera>()->half_width();
    if (hole_at(edge)) {
      tahap = 2;
      object().get<UiText>()->set_enabled(true);
    }
  } else if (tahap == 2) {
    if (hole_at(hero_x)) tahap = 3;
  } else if (tahap == 3) {
    // Ground under the hero again, and the hero on it rather than down in the hole.
    const std::optional<float> top = ground_top(hero_x);
    if (top && *top <= hero.position().y + kStandSlack) {
      tahap = 4;
      selamat_sejak = time().time;
    }
  } else if (time().time - selamat_sejak >= kSafeSeconds) {
    world().prefs().set_int(kDoneKey, 1);
    stop();
  }
}

// Two rays a little apart: the seam between two chunks lets a single ray through.
bool sc_petunjuk_lompat::hole_at(float x) {
  if (over_known_ground(x)) return false;
  return !ground_top(x) && !ground_top(x + kSeamStep);
}

std::optional<float> sc_petunjuk_lompat::ground_top(float x) {
  RayHit hit;
  if (!world().physics().raycast({x, kRayTop}, {0, -1}, kRayLength,
                                 layer_mask({physics_layers::kGround}), hit))
    return std::nullopt;
  remember_ground(hit);
  return hit.point.y;
}

// A chain through points runs unbroken from its leftmost point to its rightmost, so a ray down
// between them, from above its highest point to below its lowest, crosses it.
bool sc_petunjuk_lompat::over_known_ground(float x) const {
  const GameObject* piece = known_piece_.get();
  if (piece == nullptr || !piece->active() || piece->destroy_pending() ||
      !piece->holds(known_edge_) || !known_edge_->enabled())
    return false;
  const WorldPose pose = world_pose(*piece);
  if (pose.rotation.z != 0 || !(pose.scale.x > 0) || !(pose.scale.y > 0)) return false;
  const Vec2 low{pose.position.x + known_low_.x * pose.scale.x,
                 pose.position.y + known_low_.y * pose.scale.y};
  const Vec2 high{pose.position.x + known_high_.x * pose.scale.x,
                  pose.position.y + known_high_.y * pose.scale.y};
  return low.x + kInside < x && x < high.x - kInside && low.y > kRayTop - kRayLength + kInside &&
         high.y < kRayTop - kInside;
}

void sc_petunjuk_lompat::remember_ground(const RayHit& hit) {
  const auto* edge = dynamic_cast<const EdgeCollider*>(hit.collider);
  if (edge == nullptr || edge->points().empty()) {
    known_piece_ = Obj();
    return;
  }
  known_piece_ = &edge->object();
  known_edge_ = edge;
  known_low_ = known_high_ = edge->points().front();
  for (Vec2 p : edge->points()) {
    known_low_ = {std::min(known_low_.x, p.x), std::min(known_low_.y, p.y)};
    known_high_ = {std::max(known_high_.x, p.x), std::max(known_high_.y, p.y)};
  }
}

void sc_petunjuk_lompat::stop() {
  tahap = 0;
  object().get<UiText>()->set_enabled(false);
}
