#include "autoplay/autoplay.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "autoplay/ground_view.h"
#include "platform/ads/ads.h"
#include "platform/core/game_object.h"
#include "platform/core/world_pose.h"
#include "platform/os/log.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "state/goods.h"
#include "state/names.h"

namespace autoplay {

using namespace kilat;

namespace {

// A quick player's pace: a throw every 6 frames, a slash every 10, a sign every 6.
constexpr long kThrowEvery = 6;
constexpr long kSlashEvery = 10;
constexpr long kSignEvery = 6;
// Take off this far before a hole's edge; the jump's arc spans 3 units at the normal speed.
constexpr float kTakeOff = 0.45f;
constexpr float kFeetFront = 0.3f;
constexpr float kHoleLook = 4.5f;  // how far ahead of its feet a standing hero looks for holes
// Far enough ahead to see where the longest jump comes down at the highest speed, and the
// frames that jump can last.
constexpr float kLandingLook = 12;
constexpr int kLandingFrames = 120;
// What the hero's round foot rides up onto, and the ground wanted on both sides of where the
// feet come down.
constexpr float kStepHeight = 0.5f;
constexpr float kLandingMargin = 0.6f;
// A ball further off than this (seconds) is not jumped yet: the arc would be coming down.
constexpr float kBallSoonest = 1.2f;
// The jumps tried against a ball: the single one and second keys every 3 frames up to the last.
constexpr std::size_t kPlans = 6;
// A player lets a screen settle before pressing its buttons.
constexpr long kScreenPause = 45;
// The charge of a first jutsu takes 75 frames at level 2; a flame that never shows means the
// jutsu cannot be charged in this run.
constexpr long kChargeGiveUp = 40;
constexpr float kFrame = 1.0f / 60.0f;
// Enemies within this many units ahead, at least kCrowd of them, are worth the jutsu.
constexpr float kCrowdRange = 7;
constexpr int kCrowd = 3;
// A bat's body over where it hangs; the shuriken's flight over the feet, and how near a bat's
// body must pass it; the reach of the sword's arc under and over the feet, for a bat's body.
constexpr float kBatBody = 1.0f;
constexpr float kShurikenHeight = 0.9f;
constexpr float kBatInLine = 0.6f;
constexpr float kSlashLow = -0.45f;
constexpr float kSlashHigh = 2.2f;
// A bat whose body is this far ahead and this far under or over the feet meets the kick; the
// kick's hold (frames), and the room it wants over the ground it passes.
constexpr float kKickAhead = 1.8f;
constexpr float kKickUnder = 1.2f;
constexpr float kKickOver = 0.8f;
constexpr int kKickFrames = 42;
constexpr float kKickClear = 0.3f;
// A charged blade is let go after this long in any case (frames), not to stay charging.
constexpr long kSwordHoldMost = 240;
// A jump needs a few frames to leave the ground; pressing again before would add a second one.
constexpr long kJumpEvery = 15;
// The second jump is pressed this far before the top: the speed read lags a few frames.
constexpr float kDoubleJumpSpeed = 1.5f;
constexpr float kGravity = 9.81f;
// A jump started further than this from a hole comes down before it.
constexpr float kSafeJumpRun = 3.8f;
// The ball's radius at full size, what it must pass the body by, and its size just before it
// flies.
constexpr float kBallRadius = 0.4f;
constexpr float kBallMargin = 0.15f;
constexpr float kBallNearlyCharged = 0.8f;

GameObject* shown_object(World& world, std::string_view name) {
  const Obj found = world.find(name);
  return found.get();
}

bool canvas_shown(World& world, KeptFind& canvas_object) {
  GameObject* object = canvas_object.try_get(world);
  const Canvas* canvas = object ? object->try_get<Canvas>() : nullptr;
  return canvas != nullptr && canvas->shown();
}

// The bears and bats, and the parts of them that hurt, where they are now. They all live in
// the level's chunks, which only scroll: each chunk's place is worked out once.
template <class Look>
void for_each_enemy(const GameObject* level, Look&& look) {
  if (level == nullptr) return;
  for (const GameObject* chunk : level->children()) {
    if (!chunk->active()) continue;
    const WorldPose at = world_pose(*chunk);
    for (const GameObject* child : chunk->children()) {
      if (!child->active()) continue;
      const bool enemy = child->tag() == tags::kEnemy;
      if (enemy) look(*child, point_in(at, child->local_position));
      for (const GameObject* part : child->children()) {
        if (part->tag() != tags::kEnemy || !part->active()) continue;
        const WorldPose own{child->local_position, child->local_rotation, child->local_scale};
        look(*part, point_in(at, point_in(own, part->local_position)));
      }
    }
  }
}

bool sprite_shown(const GameObject* object) {
  const auto* sprite = object ? object->try_get<SpriteRenderer>() : nullptr;
  return sprite != nullptr && sprite->enabled() && object->active();
}

}  // namespace

void Autoplay::step(World& world, int width, int height) {
  ++frame_;
  Input& input = world.input();
  for (Key key : release_next_) input.queue_key(key, false);
  release_next_.clear();
  if (pointer_down_) {
    input.queue_pointer({0, PointerPhase::Up, pointer_at_});
    pointer_down_ = false;
  }
  // A new scene, or the same one loaded again (a new run): a fresh look, the same figures.
  GameObject* hero_found = hero_object_.try_get(world);
  const Obj hero = hero_found != nullptr ? Obj(*hero_found) : Obj();
  if (world.scene_name() != scene_ || hero != hero_) {
    if (holding_shuriken_) input.queue_key(Key::J, false);
    if (holding_sword_) input.queue_key(Key::K, false);
    *this = Autoplay{figures_, std::string(world.scene_name()), frame_};
    hero_ = hero;
  }
  ++scene_frames_;

  // A full-screen advertisement takes every press: close it as a player does, at its control.
  if (world.ads().covers_screen()) {
    if (scene_frames_ % kScreenPause == 0 && !pointer_down_) {
      const Rect close = AdsService::close_control_rect(width, height);
      pointer_at_ = {close.x + close.w / 2, close.y + close.h / 2};
      input.queue_pointer({0, PointerPhase::Down, pointer_at_});
      pointer_down_ = true;
    }
    return;
  }
  if (scene_ == scenes::kGameLevel) {
    play_run(world, width, height);
  } else if (scene_ == scenes::kMainMenu) {
    if (scene_frames_ > kScreenPause) tap_if_shown(world, objects::kBtnStartGames, width, height);
  } else if (scene_ == scenes::kGameOver) {
    if (scene_frames_ > 2 * kScreenPause) {
      tap_if_shown(world, "btnPlayAgain", width, height);
    }
  }
}

Autoplay::Autoplay(Figures figures, std::string scene, long frame)
    : figures_(figures), scene_(std::move(scene)), frame_(frame) {}

void Autoplay::play_run(World& world, int width, int height) {
  if (canvas_shown(world, death_canvas_)) {
    if (!run_over_) {
      run_over_ = true;
      const int metres = shown_distance(world);
      ++figures_.runs_ended;
      figures_.last_distance = metres;
      figures_.best_distance = std::max(figures_.best_distance, metres);
      log_line("autoplay: run " + std::to_string(figures_.runs_ended) + " over at " +
               std::to_string(metres) + " m, " + std::to_string(bosses_this_run_) +
               " boss(es) beaten, " + std::to_string(figures_.bosses_beaten) + " in all");
      waited_ = 0;
    }
    if (++waited_ > kScreenPause && tap_if_shown(world, "btnReviveNo", width, height)) waited_ = 0;
    return;
  }
  if (canvas_shown(world, pause_canvas_)) {
    tap_if_shown(world, "btnResume", width, height);
    return;
  }
  watch_the_boss(world);
  if (canvas_shown(world, jutsu_canvas_)) {
    cast_jutsu(world, width, height);
    return;
  }
  next_sign_ = 1;
  GameObject* hero = hero_object_.try_get(world);
  if (hero == nullptr) return;
  const Vec3 at = hero->position();
  // Over six frames, five physics steps: a steady reading of the vertical speed.
  recent_y_[static_cast<std::size_t>(frame_ % kSpeedFrames)] = at.y;
  const float vy = ++seen_frames_ > kSpeedFrames
                       ? (at.y - recent_y_[static_cast<std::size_t>((frame_ + 1) % kSpeedFrames)]) /
                             (kFrame * static_cast<float>(kSpeedFrames - 1))
                       : 0;
  watch_the_scroll(world);
  watch_the_ball(world);

  move(world, at, vy);
  fight(world, *hero, at, vy);
}

// The boss's arrival and its end, as the health bar over the run shows them.
void Autoplay::watch_the_boss(World& world) {
  GameObject* bar = boss_bar_.try_get(world);
  const auto* fill = bar ? bar->try_get<UiImage>() : nullptr;
  const bool shown = fill != nullptr && fill->enabled();
  if (shown && !boss_bar_shown_) boss_bar_shown_ = true;
  if (!shown && boss_bar_shown_) {
    boss_bar_shown_ = false;
    ++bosses_this_run_;
    ++figures_.bosses_beaten;
    log_line("autoplay: boss beaten at " + std::to_string(shown_distance(world)) + " m");
  }
}

// How fast the ground passes under the hero, as the first chunk's steps show it.
void Autoplay::watch_the_scroll(World& world) {
  GameObject* level = level_.try_get(world);
  if (level == nullptr || level->children().empty()) return;
  const GameObject* chunk = level->children().front();
  const float x = chunk->position().x;
  if (chunk == scroll_chunk_ && x < scroll_x_) scroll_speed_ = (scroll_x_ - x) / kFrame;
  scroll_chunk_ = chunk;
  scroll_x_ = x;
}

void Autoplay::move(World& world, Vec3 hero, float vy) {
  Input& input = world.input();
  const GameObject* level = level_.try_get(world);
  // From behind the feet to the end of the longest look ahead on the ground.
  ground_.look(level, hero.x - kFeetFront, hero.x + kLandingLook);
  const std::optional<float> below = ground_.top(hero.x);
  const float gap = below ? hero.y - *below : 1e9f;
  if (below && std::abs(vy) < 0.05f) standing_gap_ = std::min(standing_gap_, std::max(gap, 0.0f));
  // Feet that stood on the surface stand on, also while a slope carries them down; feet coming
  // down from a jump stand only once they have settled.
  const bool on_ground = below && gap < standing_gap_ + 0.12f &&
                         (std::abs(vy) < 0.6f || (stood_ && vy < 0 && gap < standing_gap_ + 0.03f));
  stood_ = on_ground;
  if (on_ground) last_ground_ = *below;
  // Ground more than a unit under where the hero last stood is as good as a hole.
  const float floor = last_ground_ - 1.0f;
  const float feet = hero.y - (standing_gap_ < 1e8f ? standing_gap_ : 0);
  if (on_ground) {
    double_used_ = false;
    kicked_ = false;
    double_planned_ = false;
    const std::optional<Hole> hole = ground_.hole_ahead(hero.x + kFeetFront, floor, kHoleLook);
    const std::optional<float> step_up = ground_.top(hero.x + 0.9f);
    const bool at_edge = hole && hole->starts <= kTakeOff;
    // Any other jump would come down in the hole: wait for its edge.
    const bool hole_near = hole && hole->starts < kSafeJumpRun;
    const bool wall = step_up && *step_up > feet + 0.35f;
    const bool boss_jump = boss_jump_ && !ball_due_;
    const bool ball_jump = ball_threat_ && ball_jump_now(hero);
    if (frame_ >= next_jump_ &&
        (at_edge || ball_jump ||
         (!hole_near && (boss_jump || (!ball_due_ && !ball_threat_ && (wall || dodge_now_)))))) {
      press(input, Key::Space);
      next_jump_ = frame_ + kJumpEvery;
      jump_frame_ = frame_;
      jump_base_ = hero.y;
      double_planned_ = !at_edge && boss_jump;
    }
    return;
  }
  // A ball on its way: the second jump goes when it takes the body farthest from the ball.
  if (!double_used_ && ball_threat_ && jump_frame_ >= 0 && frame_ >= next_jump_) {
    const int since = static_cast<int>(frame_ - jump_frame_);
    const Vec2 base{hero.x, jump_base_};
    const float none = ball_clearance(ball_line_, base, {.key_in = -since});
    const float now = ball_clearance(ball_line_, base, {.key_in = -since, .second_after = since});
    const float later =
        ball_clearance(ball_line_, base, {.key_in = -since, .second_after = since + 1});
    const JumpPlan doubled{.key_in = -since, .second_after = since};
    if (now > none + 0.01f && now >= later && since <= kSecondJumpLast &&
        lands_on_ground(doubled, {hero.x, jump_base_, 0})) {
      press(input, Key::Space);
      double_used_ = true;
      return;
    }
  }
  // Near the top of the arc, while still rising (a second jump counts only then): jump again
  // when the first would come down in a hole.
  if (!double_used_ && vy > 0 && vy <= kDoubleJumpSpeed && frame_ >= next_jump_) {
    const float height = std::max(0.0f, hero.y - last_ground_);
    const float fall = (vy + std::sqrt(vy * vy + 2 * kGravity * height)) / kGravity;
    const float reach = kFeetFront + scroll_speed_ * fall + 0.3f;
    if (reach > kLandingLook + kFeetFront)
      ground_.look(level, hero.x - kFeetFront, hero.x - kFeetFront + reach);
    const std::optional<Hole> hole = ground_.hole_ahead(hero.x - kFeetFront, floor, reach);
    if (hole || double_planned_) {
      press(input, Key::Space);
      double_used_ = true;
    }
  }
}

void Autoplay::fight(World& world, GameObject& hero_object, Vec3 hero, float vy) {
  Input& input = world.input();
  dodge_now_ = false;
  bool enemy_in_line = false;
  bool enemy_close = false;
  int ahead = 0;
  bool bat_below = false;
  auto look_at = [&](const GameObject& enemy, Vec3 e) {
    const float dx = e.x - hero.x;
    const float dy = e.y - hero.y;
    if (dx < -0.5f || dx > 10) return;
    if (dx < kCrowdRange) ++ahead;
    if (enemy.name() == templates::kBat) {
      // A bat's body flies a unit over where it hangs, and it homes in on the hero's feet: from
      // below it rises into the blade's arc, which reaches under the feet, long before a
      // shuriken from the chest could meet it.
      const float body = dy + kBatBody;
      if (std::abs(body - kShurikenHeight) < kBatInLine && dx > 0.8f) enemy_in_line = true;
      if (dx < 2.0f && body > kSlashLow && body < kSlashHigh) enemy_close = true;
      if (dx > -0.2f && dx < kKickAhead && body > -kKickUnder && body < kKickOver) bat_below = true;
    } else {
      if (std::abs(dy) < 0.9f && dx > 0.8f) enemy_in_line = true;
      if (dx < 2.0f && std::abs(dy) < 1.3f) enemy_close = true;
    }
    // What the blade has not stopped by now is jumped over.
    if (dx > 0.2f && dx < 1.6f && dy > -0.6f && dy < 1.0f) dodge_now_ = true;
  };
  for_each_enemy(level_.try_get(world), look_at);
  if (GameObject* boss = boss_.try_get(world); boss != nullptr && boss->tag() == tags::kEnemy)
    look_at(*boss, boss->position());
  const bool boss_here = boss_.try_get(world) != nullptr;
  const auto* sprite = hero_object.try_get<SpriteRenderer>();
  const bool airborne = std::abs(vy) > 0.6f;
  // Coming down onto a bat that rises to the feet: the air kick holds the hero where it is and
  // strikes what comes at its feet, when the ground it then comes down on is there.
  if (bat_below && vy < 0 && !kicked_ && !stood_ && kick_lands(world, hero)) {
    press(input, Key::LeftControl);
    kicked_ = true;
  }

  // The jutsu, for a crowd: hold the shuriken control, let go once the hero glows red.
  if (holding_shuriken_) {
    GameObject* flame = hero_object.find_child(objects::kFireJutsu).get();
    const bool charged = sprite != nullptr && sprite->color.r >= 4.5f;
    const bool gave_up = !sprite_shown(flame) && frame_ - held_since_ > kChargeGiveUp;
    // The signs hold the level still but not the hero: a jutsu cast in the air over a hole
    // drops it in. A charged jutsu waits for the ground.
    const bool grounded =
        stood_ && ground_.top(hero.x - kFeetFront) && ground_.top(hero.x + kFeetFront);
    if ((charged && grounded) || gave_up || (enemy_close && (!charged || grounded))) {
      hold(input, Key::J, false);
      if (gave_up) jutsu_unavailable_ = true;
    }
    return;
  }
  // The blasting sword, for the boss: hold the sword control, and once the hero glows blue
  // let go at the top of a double jump, where the blade flies nearest the boss.
  if (holding_sword_) {
    GameObject* glow = hero_object.find_child(objects::kSkillAttack2).get();
    const auto* particles = glow ? glow->try_get<ParticleRenderer>() : nullptr;
    const bool charging = particles != nullptr && particles->enabled();
    const bool charged = sprite != nullptr && sprite->color.b >= 50;
    const bool gave_up = !charging && !charged && frame_ - sword_since_ > kChargeGiveUp;
    boss_jump_ = charged && boss_here;
    const bool at_top = airborne && double_used_ && vy < 0.6f;
    if (gave_up || !boss_here || (charged && at_top) || frame_ - sword_since_ > kSwordHoldMost) {
      hold(input, Key::K, false);
      boss_jump_ = false;
      if (gave_up) blade_unavailable_ = true;
    }
    if (enemy_in_line && frame_ >= next_throw_) {
      press(input, Key::Period);
      next_throw_ = frame_ + kThrowEvery;
    }
    return;
  }
  if (enemy_close && frame_ >= next_slash_) {
    press(input, Key::Slash);
    next_slash_ = frame_ + kSlashEvery;
  } else if ((enemy_in_line || (boss_here && airborne && vy < 1)) && frame_ >= next_throw_) {
    press(input, Key::Period);
    next_throw_ = frame_ + kThrowEvery;
  } else if (ahead >= kCrowd && !jutsu_unavailable_ && frame_ >= next_throw_) {
    hold(input, Key::J, true);
  } else if (boss_here && !blade_unavailable_ && frame_ >= next_slash_) {
    hold(input, Key::K, true);
  }
}

// An electric ball cannot be stopped. Once it flies (straight, at its own speed) toward the
// hero, its line is kept for the jumps to be tried against it.
void Autoplay::watch_the_ball(World& world) {
  ball_due_ = false;
  ball_threat_ = false;
  GameObject* ball = ball_object_.try_get(world);
  if (ball == nullptr) {
    ball_ = nullptr;
    return;
  }
  const Vec2 at{ball->position().x, ball->position().y};
  const bool same = ball == ball_;
  const Vec2 velocity = same ? (at - ball_at_) * (1 / kFrame) : Vec2{};
  ball_ = ball;
  ball_at_ = at;
  const float speed2 = velocity.x * velocity.x + velocity.y * velocity.y;
  if (!same || speed2 < 16) {
    // Still gathering its charge at the boss, growing as it does: when full it flies at
    // where the hero is, so the hero waits on the ground for it.
    ball_due_ = ball->local_scale.x > kBallNearlyCharged;
    return;
  }
  ball_line_ = {at, velocity, kBallRadius * ball->local_scale.x};
  ball_threat_ = velocity.x < -0.5f;
}

// Standing, is the ball's line too close? Then is now the best moment to jump, of now and the
// next frame, with the best second jump for each that comes down on ground?
bool Autoplay::ball_jump_now(Vec3 hero) const {
  const Vec2 feet{hero.x, hero.y};
  const float standing = ball_clearance(ball_line_, feet, {.never = true});
  if (standing > kBallMargin) return false;
  if (ball_line_.at.x - hero.x > -ball_line_.velocity.x * kBallSoonest) return false;
  // The clearest of the jumps that land: clearances first, since testing a landing costs
  // more, then landings from the clearest down.
  auto best = [&](int key_in) {
    std::array<std::pair<float, JumpPlan>, kPlans> plans{};
    // The first try is the single jump; a second key before kJumpEvery would not count.
    for (std::size_t i = 0; i < kPlans; ++i) {
      const int second = static_cast<int>(kJumpEvery) - 1 + 3 * static_cast<int>(i);
      const JumpPlan plan{key_in, second < kJumpEvery ? -1 : second};
      plans[i] = {ball_clearance(ball_line_, feet, plan), plan};
    }
    std::sort(plans.begin(), plans.end(),
              [](const auto& p, const auto& q) { return p.first > q.first; });
    for (const auto& [clearance, plan] : plans)
      if (lands_on_ground(plan, hero)) return clearance;
    return -1e9f;
  };
  const float now = best(0);
  return now > standing && now >= best(1);
}

// Whether the jump comes down on ground, as the ground scrolls under it, and not in a hole.
bool Autoplay::lands_on_ground(const JumpPlan& plan, Vec3 hero) const {
  for (int f = 1; f < kLandingFrames; ++f) {
    const float height = jump_height(f - plan.key_in, plan.second_after);
    const float x = hero.x + scroll_speed_ * kFrame * static_cast<float>(f);
    const std::optional<float> top = ground_.top(x);
    // Feet that meet the ground well under its top have run into its side; feet that come
    // down at a hole's edge may slip in.
    if (f - plan.key_in > 1 && top && hero.y + height <= *top + 0.05f)
      return *top > last_ground_ - 1 && hero.y + height > *top - kStepHeight &&
             ground_.top(x - kLandingMargin) && ground_.top(x + kLandingMargin);
    if (f - plan.key_in > 1 && height == 0 && !top) return false;
  }
  return false;
}

// The kick holds the hero up for its time while the ground rushes by at the kick's speed, then
// the hero falls from rest: the ground must stay under it all along and be there at the end.
bool Autoplay::kick_lands(World& world, Vec3 hero) const {
  const float rush = static_cast<float>(goods::effect(world.prefs(), goods::kKick).speed);
  float x = hero.x;
  for (int f = 0; f < kKickFrames; ++f) {
    x += rush * kFrame;
    const std::optional<float> top = ground_.top(x);
    if (top && *top > hero.y - kKickClear) return false;
  }
  for (int f = 1; f < kLandingFrames; ++f) {
    x += scroll_speed_ * kFrame;
    const float t = static_cast<float>(f) * kFrame;
    const float feet = hero.y - kGravity * t * t / 2;
    const std::optional<float> top = ground_.top(x);
    if (top && feet <= *top + 0.05f)
      return *top > last_ground_ - 1 && feet > *top - kStepHeight &&
             ground_.top(x - kLandingMargin) && ground_.top(x + kLandingMargin);
    if (!top && feet < last_ground_ - 1) return false;
  }
  return false;
}

void Autoplay::cast_jutsu(World& world, int width, int height) {
  if (frame_ < next_sign_frame_ || next_sign_ > 6) return;
  for (int k = 1; k <= 6; ++k) {
    GameObject* button =
        shown_object(world, std::string(objects::kBtnJutsuPrefix) + std::to_string(k));
    if (button == nullptr) continue;
    GameObject* label = button->find_child(objects::kTxtNoJutsu).get();
    const auto* text = label ? label->try_get<UiText>() : nullptr;
    if (text == nullptr || text->text != std::to_string(next_sign_)) continue;
    if (tap_if_shown(world, button->name(), width, height)) {
      ++next_sign_;
      next_sign_frame_ = frame_ + kSignEvery;
    }
    return;
  }
}

bool Autoplay::tap_if_shown(World& world, std::string_view name, int width, int height) {
  GameObject* object = shown_object(world, name);
  const auto* button = object ? object->try_get<UiButton>() : nullptr;
  const auto* rect = object ? object->try_get<UiRect>() : nullptr;
  if (button == nullptr || rect == nullptr || !button->pressable() || pointer_down_) return false;
  const Rect r = rect->screen_rect(width, height);
  pointer_at_ = {r.x + r.w / 2, r.y + r.h / 2};
  world.input().queue_pointer({0, PointerPhase::Down, pointer_at_});
  pointer_down_ = true;
  return true;
}

void Autoplay::press(Input& input, Key key) {
  input.queue_key(key, true);
  release_next_.push_back(key);
}

void Autoplay::hold(Input& input, Key key, bool down) {
  input.queue_key(key, down);
  if (key == Key::K) {
    holding_sword_ = down;
    sword_since_ = frame_;
    next_slash_ = frame_ + kSlashEvery;
  }
  if (key == Key::J) {
    holding_shuriken_ = down;
    held_since_ = frame_;
    next_throw_ = frame_ + kThrowEvery;
  }
}

int Autoplay::shown_distance(World& world) const {
  GameObject* object = shown_object(world, objects::kTxtDistance);
  const auto* text = object ? object->try_get<UiText>() : nullptr;
  int metres = 0;
  if (text != nullptr)
    std::from_chars(text->text.data(), text->text.data() + text->text.size(), metres);
  return metres;
}

}  // namespace autoplay
