#pragma once
// Every key of the preference store, with its first value and the first-run order.
#include <array>
#include <string>
#include <string_view>

namespace kilat {
class PrefsStore;
}

namespace keys {

// Switches: 1 on, 0 off.
inline constexpr std::string_view kStatSfx = "stat_SFX";
inline constexpr std::string_view kStatMusic = "stat_music";
// Currencies and item stocks.
inline constexpr std::string_view kTotalSoul = "total_soul";
inline constexpr std::string_view kTotalCrystal = "total_crystal";
inline constexpr std::string_view kItemHeart = "item_heart";
inline constexpr std::string_view kItemPotion = "item_potion";
inline constexpr std::string_view kItemInvisible = "item_invisible";
// Upgrade levels, 1 = not bought yet.
inline constexpr std::string_view kUpgradeLife = "upgrade_life";
inline constexpr std::string_view kUpgradeShuriken = "upgrade_shuriken";
inline constexpr std::string_view kUpgradeSword = "upgrade_sword";
inline constexpr std::string_view kUpgradeKickblast = "upgrade_kickblast";
inline constexpr std::string_view kUpgradeBlastsword = "upgrade_blastsword";
inline constexpr std::string_view kUpgradeJutsuLightning = "upgrade_jutsu_lightning";
// Lifetime statistics and records.
inline constexpr std::string_view kPlayTimes = "play_times";
inline constexpr std::string_view kHeroDead = "hero_dead";
inline constexpr std::string_view kKillBear = "kill_bear";
inline constexpr std::string_view kKillBat = "kill_bat";
inline constexpr std::string_view kBoss1Kill = "boss1_kill";
inline constexpr std::string_view kMaxDistance = "max_distance";
inline constexpr std::string_view kLastDistance = "last_distance";
inline constexpr std::string_view kStatNewRecord = "stat_new_rocord";
/// Our own: the souls that the last run given up collected, for the game-over screen.
inline constexpr std::string_view kRunSouls = "kilat_run_souls";
// Mission claims: "missionbox" followed by 1 to 27.
inline constexpr std::string_view kMissionBoxPrefix = "missionbox";
inline constexpr int kMissionBoxes = 27;

/// "missionbox" followed by n in decimal digits.
std::string mission_box(int n);

struct FirstValue {
  std::string_view key;
  int value;
};

/// Steps 1 to 4 of the first-run setup, in their order; each written only when missing.
inline constexpr auto kFirstValues = std::to_array<FirstValue>({
    {kStatSfx, 1},
    {kStatMusic, 1},
    {kKillBear, 0},
    {kKillBat, 0},
    {kHeroDead, 0},
    {kMaxDistance, 0},
    {kTotalSoul, 0},
    {kTotalCrystal, 0},
    {kBoss1Kill, 0},
    {kPlayTimes, 0},
    {kItemHeart, 0},
    {kItemPotion, 0},
    {kItemInvisible, 0},
    {kUpgradeLife, 1},
    {kUpgradeShuriken, 1},
    {kUpgradeSword, 1},
    {kUpgradeKickblast, 1},
    {kUpgradeBlastsword, 1},
    {kUpgradeJutsuLightning, 1},
});

/// The counter rule: present, write its value plus 1 (saturating); missing, write 1.
void raise_counter(kilat::PrefsStore& store, std::string_view key);

}  // namespace keys
