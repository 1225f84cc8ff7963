/*
 * Turns a stored statistic into a mission box's display, once, at start. progress_of picks the
 * number, its ratio to the target fills the bar, and a ratio of 1 or more swaps the progress text
 * for the claim button or the completed mark, by the box's stored flag.
 */
#include "menus/sc_box_reward.h"

#include <cstdio>

#include "platform/store/prefs_store.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

int sc_box_reward::progress_of(PrefsStore& store, const std::string& kind) {
  struct Kind {
    std::string_view name, key;
  };
  static constexpr Kind kKinds[] = {
      {"bat", keys::kKillBat},          {"bear", keys::kKillBear},
      {"boss1", keys::kBoss1Kill},      {"play_times", keys::kPlayTimes},
      {"hero_dead", keys::kHeroDead},   {"max_distance", keys::kMaxDistance},
      {"total_soul", keys::kTotalSoul},
  };
  for (const Kind& k : kKinds)
    if (k.name == kind) return store.get_int(k.key, 0);
  return 0;
}

std::string sc_box_reward::format_target(float target) {
  char text[32];
  // The %g format drops trailing zeros: 1500 shows as 1500 and 2.5 as 2.5.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(target));
  return text;
}

void sc_box_reward::start() {
  PrefsStore& store = world().prefs();
  const int p = progress_of(store, jenis_item);
  const float ratio = static_cast<float>(p) / box_target;
  object().find_child(objects::kScrollBar)->get<UiImage>()->set_fill_amount(ratio);
  UiText& info = *object().find_child(objects::kTxtTargetInfo)->get<UiText>();
  info.text = std::to_string(p) + " / " + format_target(box_target);
  // Negated because 0 / 0 is NaN, which fails each comparison: `ratio < 1` would let it through to
  // the claim button.
  if (!(ratio >= 1)) return;  // also a target of 0 with no progress (0 / 0)
  if (store.get_int(keys::mission_box(nomorBox)) != 0) {
    object().find_child(objects::kTxtComplete)->get<UiText>()->set_enabled(true);
  } else {
    GameObject& claim = *object().find_child(objects::kBtnClaim);
    claim.get<UiImage>()->set_enabled(true);
    claim.child(0).get<UiText>()->set_enabled(true);
  }
  info.set_enabled(false);
}
