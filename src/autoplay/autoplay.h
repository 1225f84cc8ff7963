#pragma once
// The built-in player of --autoplay. It looks at the scene as a player looks at the screen (the
// hero, the ground and its holes ahead, the enemies, the boss and its electric balls, the glow
// of a charged jutsu or blade, the buttons that are showing) and answers with the same key and
// pointer events a player's device would send, queued into the world's input before each frame.
//
// In the run it jumps holes (a second jump at the top when the first would fall short), throws
// shurikens at enemies in line and slashes those that come close (a bat rising from below into
// the blade's arc), kicks in the air a bat that rises to its feet as it comes down (when the
// kick's rush leaves ground to land on), jumps what gets too near, waits on the ground for an
// electric ball to fly and then takes the jump, of those that come down on ground, that passes
// farthest from its line (ball_dodge.h), also from a slope and across a hole near by, charges the
// blasting sword while a boss is there and lets it go at the top of a double jump, and charges
// the jutsu for a crowd and presses its six signs in order. It starts a run from the main menu;
// after a death it declines the revive, closes the advertisement and plays again. Each run's
// end and each boss beaten are logged with the distance.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/ball_dodge.h"
#include "autoplay/ground_view.h"
#include "platform/core/kept_find.h"
#include "platform/core/math.h"
#include "platform/core/obj.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "state/names.h"

namespace autoplay {

class Autoplay {
 public:
  Autoplay() = default;
  /// Looks at the scene and queues this frame's input; `width` × `height` is the output.
  void step(kilat::World& world, int width, int height);

  /// What the player saw of its runs so far.
  struct Figures {
    int runs_ended = 0;
    int last_distance = 0;  // metres shown when the last run ended
    int best_distance = 0;
    int bosses_beaten = 0;  // over every run
  };
  [[nodiscard]] const Figures& figures() const { return figures_; }

 private:
  // A fresh look at a new scene that keeps the figures.
  Autoplay(Figures figures, std::string scene, long frame);
  void play_run(kilat::World& world, int width, int height);
  void watch_the_boss(kilat::World& world);
  void watch_the_scroll(kilat::World& world);
  void move(kilat::World& world, kilat::Vec3 hero, float vy);
  void fight(kilat::World& world, kilat::GameObject& hero_object, kilat::Vec3 hero, float vy);
  void watch_the_ball(kilat::World& world);
  [[nodiscard]] bool ball_jump_now(kilat::Vec3 hero) const;
  [[nodiscard]] bool lands_on_ground(const JumpPlan& plan, kilat::Vec3 hero) const;
  [[nodiscard]] bool kick_lands(kilat::World& world, kilat::Vec3 hero) const;
  void cast_jutsu(kilat::World& world, int width, int height);
  bool tap_if_shown(kilat::World& world, std::string_view button, int width, int height);
  void press(kilat::Input& input, kilat::Key key);
  void hold(kilat::Input& input, kilat::Key key, bool down);
  int shown_distance(kilat::World& world) const;

  Figures figures_;
  std::string scene_;
  kilat::Obj hero_;
  // Objects asked for every frame, kept while active: a run's screens, its hero and its boss.
  kilat::KeptFind death_canvas_{objects::kCanvasDeath};
  kilat::KeptFind pause_canvas_{objects::kCanvasPause};
  kilat::KeptFind jutsu_canvas_{objects::kCanvasJutsu};
  kilat::KeptFind hero_object_{objects::kHero};
  kilat::KeptFind boss_bar_{objects::kFillDarahBoss};
  kilat::KeptFind level_{objects::kObjLevel};
  kilat::KeptFind boss_{"boss"};
  kilat::KeptFind ball_object_{"electric_ball"};
  long frame_ = 0;         // frames seen
  long scene_frames_ = 0;  // frames since the scene loaded
  long waited_ = 0;        // frames spent on the current screen
  std::vector<kilat::Key> release_next_;
  bool pointer_down_ = false;
  kilat::Vec2 pointer_at_;

  // The run, as seen so far.
  static constexpr long kSpeedFrames = 7;
  std::array<float, kSpeedFrames> recent_y_{};
  long seen_frames_ = 0;
  long next_jump_ = 0;
  float standing_gap_ = 1e9f;  // the hero's height over the ground when it stands
  float last_ground_ = -1e9f;  // the top of the ground where the hero last stood
  const kilat::GameObject* scroll_chunk_ = nullptr;
  float scroll_x_ = 0;
  float scroll_speed_ = 3;  // units per second
  bool stood_ = false;      // on the ground at the last look
  bool kicked_ = false;     // the air kick of this time in the air is spent
  bool double_used_ = false;
  GroundView ground_;
  long next_throw_ = 0;
  long next_slash_ = 0;
  bool holding_shuriken_ = false;
  long held_since_ = 0;
  bool jutsu_unavailable_ = false;  // the flame never showed while the control was held
  bool holding_sword_ = false;
  long sword_since_ = 0;
  bool blade_unavailable_ = false;  // the blade's glow never showed while the control was held
  bool boss_jump_ = false;          // the blade is charged: up to the boss with it
  int next_sign_ = 1;
  long next_sign_frame_ = 0;
  bool dodge_now_ = false;
  bool ball_due_ = false;     // an electric ball is about to fly
  bool ball_threat_ = false;  // one flies toward the hero, along ball_line_
  BallLine ball_line_;
  bool double_planned_ = false;  // this jump takes its second at the top (the boss)
  long jump_frame_ = -1;         // the last jump's key, and the feet's height then
  float jump_base_ = 0;
  const kilat::GameObject* ball_ = nullptr;
  kilat::Vec2 ball_at_;
  bool boss_bar_shown_ = false;
  int bosses_this_run_ = 0;
  bool run_over_ = false;
};

}  // namespace autoplay
