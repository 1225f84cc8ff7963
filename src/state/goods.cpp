/*
 * Turns a stored level into what it does, costs and says. level() clamps the stored number, at()
 * picks that level's row of the line's effects, and the sentences format that same row, so a
 * changed table changes the text too. Row and price lookups clamp again, so a level out of range
 * gets the nearest entry.
 */
#include "state/goods.h"

#include <algorithm>
#include <cmath>

#include "platform/store/prefs_store.h"

namespace goods {

namespace {

// A bear's own shuriken hit, before the line's bonus: the screen tells what a star does to one.
constexpr int kBearShurikenHit = 5;

std::string num(long v) {
  return std::to_string(v);
}

}  // namespace

int level(const kilat::PrefsStore& store, const Upgrade& line, int fallback) {
  return std::clamp(store.get_int(line.key, fallback), 0, line.top);
}

const Effect& at(const Upgrade& line, int level) {
  return line.effects[static_cast<std::size_t>(std::clamp(level, 0, line.top))];
}

const Effect& effect(const kilat::PrefsStore& store, const Upgrade& line) {
  return at(line, level(store, line));
}

// At the top it still returns the last step: with a top of 4, levels 3 and 4 both give prices[2],
// never the unused zeros behind it.
int price(const Upgrade& line, int level) {
  return line.prices[static_cast<std::size_t>(std::clamp(level, 1, line.top - 1) - 1)];
}

int charges_from(const Upgrade& line) {
  for (int l = 0; l <= line.top; ++l)
    if (at(line, l).charge > 0) return l;
  return 0;
}

std::string life_sentence(const Upgrade& line, int level) {
  // Every hit is divided by the endurance, which starts at 1.
  const double endurance = 1.0 + static_cast<double>(at(line, level).endurance);
  // Level 3 adds 0.5, so 100 / 1.5 shows as 67%.
  return "Hits take " + num(std::lround(100.0 / endurance)) + "% of their strength";
}

std::string shuriken_sentence(const Upgrade& line, int level) {
  const Effect& now = at(line, level);
  // Level 5 gives 20 and 140%; cut off instead of rounded, the float just below 1.4 would show
  // 139.
  return "Hits for " + num(kBearShurikenHit + now.hit) + ", size " +
         num(std::lround(100.0 * static_cast<double>(now.size))) + "%" +
         (now.trail ? ", trail" : "");
}

std::string sword_sentence(const Upgrade& line, int level) {
  return "Slash damage +" + num(at(line, level).hit) + ", longer reach";
}

std::string kick_sentence(const Upgrade& line, int level) {
  const Effect& now = at(line, level);
  return (now.button ? "Rush at " : "Key only: rush ") + num(now.speed) + " m/s, damage +" +
         num(now.hit);
}

std::string blast_sentence(const Upgrade& line, int level) {
  const Effect& now = at(line, level);
  return now.charge > 0 ? "Hold the sword: a blade, charge x" + num(now.charge)
                        : "Locked until Lv." + num(charges_from(line)) + ": a flying blade";
}

std::string jutsu_sentence(const Upgrade& line, int level) {
  const Effect& now = at(line, level);
  // Level 1 already has a hit of 15 but no charge, so it reads as locked.
  return now.charge > 0 ? "Hold the shuriken: thunder +" + num(now.hit)
                        : "Locked until Lv." + num(charges_from(line)) + ": thunder";
}

}  // namespace goods
