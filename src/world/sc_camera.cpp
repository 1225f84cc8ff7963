/*
 * Starts the looping music once, then places the camera and the moon from the target's position
 * each frame, or leaves both alone when there is no target.
 */
#include "world/sc_camera.h"

#include "platform/audio/audio_player.h"
#include "platform/store/prefs_store.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

void sc_camera::start() {
  source = object().get<AudioPlayer>();
  source->loop = true;
  source->clip = musicbg;
  source->volume = world().prefs().get_int(keys::kStatMusic) == 1 ? 1.0f : 0.0f;
  source->play();
}

void sc_camera::frame_step() {
  GameObject* followed = target.get();
  if (followed == nullptr) return;
  const Vec3 t = followed->position();
  float y = object().position().y;
  // Outside the band the camera keeps its last height: a hero at 2.5 does not move it.
  if (t.y >= 0.5f && t.y <= 2.0f) y = t.y;
  if (y <= 0) y = 0;
  object().set_position({t.x + 3, y, -4});
  GameObject& moon = moon_.get(world());
  const Vec3 m = moon.position();
  // The camera is 3 right of the hero, so the moon stays 5 units left of the camera.
  moon.set_position({t.x - 2, m.y, m.z});
}
