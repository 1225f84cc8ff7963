/*
 * Counts frames into metres, refreshes the text and creates bosses at set distances. Death, a
 * pause or a jutsu stops the count without resetting the frames already gathered.
 */
#include "world/sc_teks_distance.h"

#include "hero/sc_hero.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_text.h"
#include "state/names.h"

using namespace kilat;

void sc_teks_distance::start() {
  txt = object().get<UiText>();
  show();
  scHero = find(objects::kHero)->get<sc_hero>();
}

void sc_teks_distance::show() {
  txt->text = std::to_string(jarak) + " m";
}

void sc_teks_distance::frame_step() {
  if (scHero->statHeroMati || (pauseGame != nullptr && *pauseGame) ||
      hero_.get(world()).statLightningJutsu)
    return;
  if (++delayJarak != 13) return;
  jarak = saturating_add(jarak, 1);
  show();
  delayJarak = 0;
  // Reached once per new metre, so one multiple cannot summon twice. The zero test must precede
  // the remainder, which would otherwise divide by zero. A boss still alive at 240 m means that
  // the next chance comes at 360 m.
  if (jarak > 0 && waktu_muncul_boss != 0 && jarak % waktu_muncul_boss == 0 && stat_allow_boss) {
    preBoss = create(preBoss1, object().position(), object().rotation());
    preBoss->set_parent(find(objects::kBossCont).get());
    stat_allow_boss = false;
  }
}

void sc_teks_distance::izinkan_boss() {
  stat_allow_boss = true;
}
