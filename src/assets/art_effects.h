#pragma once
// Attacks, hits and pickups. Sizes are at 16 pixels per unit; every pivot is the centre unless a
// contract says otherwise. Light and fire carry no dark outline; solid things do.
#include "assets/picture_rows.h"
#include "platform/animation/animation_clip.h"
#include "platform/render/sprite.h"

namespace art {

// clang-format off
#define KILAT_EFFECTS_PICTURES(CLIP, SPRITE) \
  /* The thrown star spinning, 4 frames looping; 12 x 12 px (0.75 x 0.75 units). */ \
  CLIP(shuriken_spin, true) \
  /* The flick of the throwing hand (the "slash" object's throw), 3 frames once; 16 x 16 px \
     (1 x 1 unit), facing right. */ \
  CLIP(throw_swish, false) \
  /* The sword cut: a crescent that sweeps down and fades, 5 frames once; 32 x 32 px (2 x 2 units), \
     facing right. */ \
  CLIP(sword_slash, false) \
  /* The same cut drawn facing left, for a slash object whose negative x scale turns it back to the \
     right (and whose size grows with the sword's level); 5 frames once; 32 x 32 px. */ \
  CLIP(sword_slash_mirrored, false) \
  /* The blasting sword: a flying blade of blue light, 3 frames looping; 32 x 24 px (2 x 1.5 \
     units), flying right. */ \
  CLIP(blasting_sword, false) \
  /* The air kick's golden burst of wind around the foot, 3 frames looping; 32 x 32 px (2 x 2 \
     units), pivot {0.5, 0}: placed 0.4 units ahead of the hero's feet, it wraps the kicking foot \
     0.75 units up; facing right. */ \
  CLIP(air_kick_burst, false) \
  /* One thunder strike of the jutsu, 4 frames looping; 24 x 96 px (1.5 x 6 units), pivot \
     {0.5, 0}: the point where it lands. */ \
  CLIP(thunder_strike, false) \
  /* A soul pickup: a blue wisp that flickers, 4 frames looping; 12 x 12 px (0.75 x 0.75 units). */ \
  CLIP(soul_wisp, false) \
  /* A blood splash bursting and dripping, 5 frames once; 24 x 24 px (1.5 x 1.5 units). */ \
  CLIP(blood_splash, true) \
  /* A still splat of blood for screens, 48 x 48 px (3 x 3 units). */ \
  SPRITE(blood_splat) \
  /* A white-yellow hit spark, 4 frames once; 16 x 16 px (1 x 1 unit). */ \
  CLIP(hit_spark, false) \
  /* A fiery explosion from flash to smoke, 7 frames once; 32 x 32 px (2 x 2 units). */ \
  CLIP(explosion, false) \
  /* A puff of smoke (a bat vanishing), 5 frames once; 24 x 24 px (1.5 x 1.5 units). */ \
  CLIP(poof, false) \
  /* The jutsu's charge flame, 16 x 16 px (1 x 1 unit), pivot {0.5, 0.25} (the flame's foot). */ \
  SPRITE(jutsu_flame) \
  /* The same flame flickering, 4 frames looping; size and pivot as `jutsu_flame()`. */ \
  CLIP(jutsu_flame_flicker, false) \
  /* A soft white dot for particles, to be tinted; 4 x 4 px (0.25 x 0.25 units). */ \
  SPRITE(particle_dot) \
  /* The bubble shield around the hero, pale and see-through; 40 x 40 px (2.5 x 2.5 units). */ \
  SPRITE(bubble_shield) \
  /* end */
// clang-format on
KILAT_EFFECTS_PICTURES(KILAT_DECLARE_CLIP, KILAT_DECLARE_SPRITE)

}  // namespace art
