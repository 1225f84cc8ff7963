#pragma once
// The numbers that tell the enemies apart, one row per enemy: what its script starts with, what
// each attack takes from it, and how it dies. A new enemy adds its row here.
#include "enemies/enemy_kit.h"

namespace enemy_kit {

struct EnemyStats {
  int health;         // at creation; the boss adds its distance bonus at start
  HitTable hits;      // base damage per attack and the strength of its touch
  int min_soul;       // souls released at death: at least this many,
  int max_soul;       // and fewer than this
  float soul_spread;  // souls scatter this far each way along x and y
  float death_alpha;  // the sprite's alpha from the killing hit on
  float death_wait;   // seconds from the killing hit until it goes
};

inline constexpr EnemyStats kBear{
    .health = 50,
    .hits = {.shuriken = 5, .sword = 20, .jumpkick = 40, .jutsu = 60, .touch = 0.3f},
    .min_soul = 1,
    .max_soul = 6,
    .soul_spread = 0.5f,
    .death_alpha = 0.5f,
    .death_wait = 1};

inline constexpr EnemyStats kBat{
    .health = 10,
    .hits = {.shuriken = 10, .sword = 30, .jumpkick = 40, .jutsu = 50, .touch = 0.2f},
    .min_soul = 1,
    .max_soul = 4,
    .soul_spread = 0.5f,
    .death_alpha = 0.1f,
    .death_wait = 0.4f};

inline constexpr EnemyStats kBoss{
    .health = 400,
    .hits = {.shuriken = 5, .sword = 30, .jumpkick = 40, .jutsu = 80, .touch = 0.3f},
    .min_soul = 80,
    .max_soul = 140,
    .soul_spread = 2,
    .death_alpha = 0.4f,
    .death_wait = 5};

}  // namespace enemy_kit
