// The run's record, written when the run ends.
#include "hero/sc_hero.h"
#include "platform/store/prefs_store.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_hero::simpan_playerpref() {
  log_line("SIMPAN PLAYER PREF");
  PrefsStore& store = world().prefs();
  keys::raise_counter(store, keys::kHeroDead);
  const int d = *jarakRun;
  store.set_int(keys::kLastDistance, d);
  // With no best stored, 0 stands in, so a first run of distance 0 sets no record.
  const int m = store.has_key(keys::kMaxDistance) ? store.get_int(keys::kMaxDistance) : 0;
  // Equalling the best is no record: with 300 stored, a run of 300 leaves it and clears the flag,
  // while 301 replaces it and sets the flag.
  if (d > m) {
    store.set_int(keys::kMaxDistance, d);
    store.set_int(keys::kStatNewRecord, 1);
  } else {
    store.set_int(keys::kStatNewRecord, 0);
  }
  const int souls = *soulRun;
  store.set_int(keys::kTotalSoul, saturating_add(store.get_int(keys::kTotalSoul), souls));
}
