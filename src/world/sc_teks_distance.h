#pragma once
// The distance counter on "txtDistance": one metre every 13 counted frames, shown as "N m";
// every 120 metres it summons the boss, if none is alive.
#include "hero/kept_hero.h"
#include "platform/core/script.h"

namespace kilat {
class UiText;
}

class sc_teks_distance : public kilat::Script {
 public:
  KILAT_MESSAGES(kilat::receive<&sc_teks_distance::izinkan_boss>("izinkan_boss"))
  KILAT_FIELDS(KILAT_FIELD(sc_teks_distance, jarak), KILAT_FIELD(sc_teks_distance, stat_allow_boss),
               KILAT_FIELD(sc_teks_distance, waktu_muncul_boss))
  int jarak = 0;                // the run's distance in whole metres
  kilat::Template preBoss1;     // the boss
  bool stat_allow_boss = true;  // a new boss may be created
  int waktu_muncul_boss = 120;  // metres between bosses
  // The pause screen's flag, handed over by the run's setup (null where there is none).
  const bool* pauseGame = nullptr;

  void start() override;
  void frame_step() override;
  /// The boss is gone: the next may come.
  void izinkan_boss();

 private:
  void show();

  kilat::UiText* txt = nullptr;
  int delayJarak = 0;
  sc_hero* scHero = nullptr;
  KeptHero hero_;  // read for the jutsu every frame
  kilat::Obj preBoss;
};
