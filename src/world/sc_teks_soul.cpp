/*
 * Keeps the run's soul count and rewrites the text at the start and after each tambah_soul
 * message; the addition saturates instead of overflowing.
 */
#include "world/sc_teks_soul.h"

#include "platform/store/prefs_store.h"
#include "platform/ui/ui_text.h"

using namespace kilat;

void sc_teks_soul::start() {
  teksSoul = object().get<UiText>();
  teksSoul->text = std::to_string(jml_soul);
}

void sc_teks_soul::tambah_soul() {
  jml_soul = saturating_add(jml_soul, 1);
  teksSoul->text = std::to_string(jml_soul);
}
