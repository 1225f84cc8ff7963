#include "screens/sc_hasil_gameover.h"

#include <string>

#include "platform/store/prefs_store.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/keys.h"

using namespace kilat;

// At load, so that the texts hold their figures before they grow in.
void sc_hasil_gameover::loaded() {
  const PrefsStore& store = world().prefs();
  txtJarak->text = "Distance  " + std::to_string(store.get_int(keys::kLastDistance)) + " m";
  txtJarakTerjauh->text = "Farthest  " + std::to_string(store.get_int(keys::kMaxDistance)) + " m";
  txtSoul->text = "Souls  " + std::to_string(store.get_int(keys::kTotalSoul));
  // What the run itself brought, beside what is held (stores from before it was kept lack it).
  if (store.has_key(keys::kRunSouls))
    txtSoul->text += "  (+" + std::to_string(store.get_int(keys::kRunSouls)) + " this run)";
  const bool record = store.get_int(keys::kStatNewRecord) == 1;
  txtRekorBaru->set_enabled(record);
  imgRekorBaru->set_enabled(record);
}
