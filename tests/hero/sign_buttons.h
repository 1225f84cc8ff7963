#pragma once
// The sign panel's buttons as a player reads them: by the number each one shows.
#include <gtest/gtest.h>

#include <string>

#include "hero/sc_button_jutsu.h"
#include "platform/core/world.h"
#include "platform/ui/ui_text.h"
#include "state/names.h"

namespace kilat::testing {

/// The sign button that shows the number n.
inline sc_button_jutsu& sign_button_showing(World& world, int n) {
  for (int i = 1; i <= 6; ++i) {
    GameObject& b = *world.find(objects::btn_jutsu(i));
    if (b.find_child(objects::kTxtNoJutsu)->get<UiText>()->text == std::to_string(n))
      return *b.get<sc_button_jutsu>();
  }
  ADD_FAILURE() << "no button shows " << n;
  return *world.find(objects::btn_jutsu(1))->get<sc_button_jutsu>();
}

}  // namespace kilat::testing
