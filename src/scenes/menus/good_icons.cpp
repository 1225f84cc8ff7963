#include "scenes/menus/good_icons.h"

#include "assets/art_menus.h"
#include "assets/art_ui.h"

namespace kit {

// No default: a good added to the table without its picture does not build.
kilat::Sprite good_icon(goods::Id id) {
  switch (id) {
    case goods::Id::heart:
    case goods::Id::life:
      return art::heart_icon();
    case goods::Id::potion:
      return art::potion_icon();
    case goods::Id::bubble:
      return art::bubble_icon();
    case goods::Id::crystal:
      return art::crystal_icon();
    case goods::Id::shuriken:
      return art::icon_shuriken();
    case goods::Id::sword:
      return art::icon_sword();
    case goods::Id::kick:
      return art::icon_kick();
    case goods::Id::blast:
      return art::icon_blast();
    case goods::Id::jutsu:
      return art::icon_bolt();
  }
  return {};
}

}  // namespace kit
