#pragma once
// The soul counter on "txtSoul": the souls collected in this run, shown as a bare number.
#include "platform/core/script.h"

namespace kilat {
class UiText;
}

class sc_teks_soul : public kilat::Script {
 public:
  KILAT_MESSAGES(kilat::receive<&sc_teks_soul::tambah_soul>("tambah_soul"))
  KILAT_FIELDS(KILAT_FIELD(sc_teks_soul, jml_soul))

  int jml_soul = 0;

  void start() override;
  /// Adds one soul.
  void tambah_soul();

 private:
  kilat::UiText* teksSoul = nullptr;
};
