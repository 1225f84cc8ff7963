/*
 * Moves the soul by starting one delayed step per frame, and lets the hero collect it once the
 * first step has run.
 */
#include "world/sc_particle_item.h"

#include "platform/audio/audio_player.h"
#include "platform/store/prefs_store.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_particle_item::start() {
  soGetSouls->volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 0.1f : 0.0f;
}

void sc_particle_item::frame_step() {
  // Each call adds a routine that waits 0.8 s and steps once. The overlapping routines together
  // give about one step per frame after the initial rest.
  ikuti_hero();
}

Routine sc_particle_item::ikuti_hero() {
  co_await wait(0.8f);
  const Vec3 towards = (hero_.get(world()).position() - object().position()).normalized();
  object().translate_world(towards * (8 * time().delta_time));
  soGetSouls->clip = getSoulClip;
  soGetSouls->play();
  statJalan = true;
}

void sc_particle_item::touch(const Contact& contact) {
  // Contacts during the rest do not count, so a soul that appears on the hero is not taken at
  // once.
  if (!statJalan || contact.other_name() != objects::kHero) return;
  send(find(objects::kTxtSoul), messages::kTambahSoul);
  destroy(object());
}
