/*
 * Each frame moves the character, applies a jump, then tests the ground at the feet and passes the
 * result to the animator that start() looked up.
 */
#include "scenes/test/sc_rockman.h"

#include "platform/animation/animator.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "state/names.h"

using namespace kilat;

void sc_rockman::start() {
  animHero = object().get<Animator>();
}

void sc_rockman::frame_step() {
  const float h = input().axis(layers::kHorizontal);
  object().translate({h * 3 * time().delta_time, 0, 0});

  if (input().key_released(Key::Space)) object().get<RigidBody>()->add_force({0, 300});

  statInjakTanah =
      world().physics().overlap_circle(objKaki->position().xy(), 0.2f, layerTanah) != nullptr;
  animHero->set_bool(anim::kStatSentuhTanah, statInjakTanah);

  // In the air only: after landing the animator keeps the last falling speed.
  if (!statInjakTanah)
    animHero->set_float(anim::kGravitasi, object().get<RigidBody>()->velocity().y);
}
