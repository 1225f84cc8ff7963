// The run's record, written when the run ends.
#include "hero/sc_hero.h"
#include "platform/store/prefs_store.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_hero::simpan_playerpref() {
  log_line("SIMPAN PLAYER PREF");
  // Only the run hands the hero its counters; without them there is no run to record, and a
  // record without its distance would count a death that has no place in the store.
  if (jarakRun == nullptr || soulRun == nullptr) {
    log_line("run record: this scene has no distance or soul counter; nothing saved");
    return;
  }
  PrefsStore& store = world().prefs();
  keys::raise_counter(store, keys::kHeroDead);
  const int d = *jarakRun;
  store.set_int(keys::kLastDistance, d);
  const int m = store.has_key(keys::kMaxDistance) ? store.get_int(keys::kMaxDistance) : 0;
  if (d > m) {
    store.set_int(keys::kMaxDistance, d);
    store.set_int(keys::kStatNewRecord, 1);
  } else {
    store.set_int(keys::kStatNewRecord, 0);
  }
  const int souls = *soulRun;
  store.set_int(keys::kTotalSoul, saturating_add(store.get_int(keys::kTotalSoul), souls));
}
