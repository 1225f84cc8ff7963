#pragma once
// The 27 missions of the mission screen, in the order of the list: each measures one lifetime
// statistic against a target and pays crystals once. Targets climb from a first run to hundreds
// of runs; the rewards grow with them, so that the later ones pay for the crystal upgrades.
#include <array>

namespace kit {

struct Mission {
  const char* kind;  // the statistic: "bat", "bear", "boss1", "play_times", "hero_dead",
                     // "max_distance" or "total_soul"
  float target;
  int reward;        // crystals
  const char* goal;  // what the box says
};

inline constexpr std::array<Mission, 27> kMissions = {{
    {"play_times", 1, 5, "Start your first run"},
    {"max_distance", 100, 5, "Run 100 m"},
    {"bat", 20, 5, "Defeat 20 bats"},
    {"bear", 10, 5, "Defeat 10 bears"},
    {"hero_dead", 1, 5, "Lose your first run"},
    {"total_soul", 500, 10, "Hold 500 souls"},
    {"boss1", 1, 10, "Defeat a boss"},
    {"play_times", 10, 10, "Start 10 runs"},
    {"max_distance", 300, 10, "Run 300 m"},
    {"bat", 200, 15, "Defeat 200 bats"},
    {"bear", 100, 15, "Defeat 100 bears"},
    {"hero_dead", 25, 15, "Lose 25 runs"},
    {"max_distance", 600, 20, "Run 600 m"},
    {"play_times", 50, 25, "Start 50 runs"},
    {"total_soul", 3000, 30, "Hold 3000 souls"},
    {"boss1", 10, 30, "Defeat 10 bosses"},
    {"bat", 1000, 40, "Defeat 1000 bats"},
    {"bear", 500, 40, "Defeat 500 bears"},
    {"max_distance", 1000, 40, "Run 1000 m"},
    {"hero_dead", 100, 40, "Lose 100 runs"},
    {"play_times", 150, 50, "Start 150 runs"},
    {"bear", 2000, 100, "Defeat 2000 bears"},
    {"bat", 4000, 100, "Defeat 4000 bats"},
    {"boss1", 50, 80, "Defeat 50 bosses"},
    {"max_distance", 2000, 80, "Run 2000 m"},
    {"total_soul", 10000, 80, "Hold 10000 souls"},
    {"play_times", 500, 100, "Start 500 runs"},
}};

}  // namespace kit
