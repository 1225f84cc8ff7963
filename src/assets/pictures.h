#pragma once
// Every picture row of every art header (see picture_rows.h), for whatever must walk them all.
#include "assets/art_bat.h"
#include "assets/art_bear.h"
#include "assets/art_boss.h"
#include "assets/art_effects.h"
#include "assets/art_hero.h"
#include "assets/art_menus.h"
#include "assets/art_screens.h"
#include "assets/art_test.h"
#include "assets/art_ui.h"
#include "assets/art_world.h"

// clang-format off
#define KILAT_EVERY_PICTURE(CLIP, SPRITE) \
  KILAT_HERO_PICTURES(CLIP, SPRITE) \
  KILAT_BEAR_PICTURES(CLIP, SPRITE) \
  KILAT_BAT_PICTURES(CLIP, SPRITE) \
  KILAT_BOSS_PICTURES(CLIP, SPRITE) \
  KILAT_EFFECTS_PICTURES(CLIP, SPRITE) \
  KILAT_WORLD_PICTURES(CLIP, SPRITE) \
  KILAT_UI_PICTURES(CLIP, SPRITE) \
  KILAT_SCREENS_PICTURES(CLIP, SPRITE) \
  KILAT_MENUS_PICTURES(CLIP, SPRITE) \
  KILAT_TEST_PICTURES(CLIP, SPRITE)
// clang-format on
