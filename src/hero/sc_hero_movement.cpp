// The hero's movement: the jump and double jump, the air kick, the slope correction and the fall.
#include <cmath>

#include "hero/sc_hero.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/store/prefs_store.h"
#include "state/goods.h"
#include "state/names.h"

using namespace kilat;

void sc_hero::hero_jump() {
  if (statHeroMati || statLightningJutsu) return;
  // While paused the ground test stands still: a press would store a force for the resume.
  if (time().time_scale == 0) return;
  if (statInjakTanah) {
    if (RigidBody* rb = body()) {
      rb->add_force({0, power_jump});
      // A ground jump that finds a body earns one double jump, which is spent below at half the
      // force, 135 against 270.
      statDoubleJump = true;
    }
    play(soJump, sfxJump);
    // Makes the next air kick create a fresh effect. The kick's routine resets this only when it
    // gives the body back itself, not when a landing did so first.
    statEffectJumpkick = false;
    animHero->set_bool(anim::kStatLompatJurus, false);
    // Only a jump from the ground allows the next air kick; landing alone does not.
    stat_jurus_udara = false;
  } else if (RigidBody* rb = body(); statDoubleJump && rb != nullptr && rb->velocity().y >= 0) {
    rb->add_force({0, power_jump * 0.5f});
    statDoubleJump = false;
    animHero->set_bool(anim::kStatLompatDouble, true);
  }
}

void sc_hero::tendangan_udara() {
  if (stat_jurus_udara || time().time_scale == 0) return;
  // body() still answers while the removal is pending; once it returns null, frame_step starts the
  // kick's animation.
  if (RigidBody* rb = body()) world().destroy(*rb);
  stat_jurus_udara = true;
}

void sc_hero::set_up_body(RigidBody& rb) {
  rb.set_freeze_rotation(true);
  rb.set_vertical_only(true);
  rb.set_step_height(0.6f);
}

void sc_hero::give_body() {
  set_up_body(object().add<RigidBody>());
}

Routine sc_hero::animasi_tendang_lompat() {
  if (statHeroMati) co_return;
  // This runs on each frame of the kick, so the test keeps both sounds from starting over every
  // time.
  if (!soAttack->is_playing()) {
    play(soAttack, sfxJurusTendang);
    play(soWord, sfxLightningKick);
  }
  const int speed = goods::effect(world().prefs(), goods::kKick).speed;
  animHero->set_bool(anim::kStatLompatJurus, true);
  send(find(objects::kObjLevel), messages::kTambahKecepatanBg, static_cast<float>(-speed));
  const Vec3 at = object().position() + Vec3{0.4f, 0, 0};
  // The first call creates the effect; later calls in the same kick move it along with the hero.
  if (statEffectJumpkick) {
    contEffect_jumpkick->set_position(at);
  } else {
    contEffect_jumpkick = create(effect_jumpkick, at, object().rotation());
    statEffectJumpkick = true;
  }

  co_await wait(0.7f);

  animHero->set_bool(anim::kStatLompatJurus, false);
  // Overlapping calls wake one after another, and an earlier one may have destroyed the effect
  // already.
  if (contEffect_jumpkick) destroy(contEffect_jumpkick);
  // A landing or an earlier call may have given the body back; adding another would break the rule
  // of one body at a time.
  if (body() == nullptr) {
    give_body();
    statEffectJumpkick = false;
  }
  send(find(objects::kObjLevel), messages::kTambahKecepatanBg, -3.0f);
}

// Only ground whose normal leans left (a rise ahead) is corrected.
void sc_hero::slope_correction() {
  RayHit hit;
  RigidBody* rb = body();
  if (!statInjakTanah || rb == nullptr ||
      !world().physics().raycast(object().position().xy(), {0, -1}, 3, layerTanah, hit) ||
      !(hit.normal.x < -0.1f))
    return;
  Vec2 v = rb->velocity();
  // With a normal.x of -0.5 and v.x at 0, v.x becomes 0.1 and s is 1, so p.y rises by 0.05 times
  // the frame's time: 0.001 for a frame of 0.02 seconds.
  v.x = v.x - hit.normal.x * slopeFriction;
  rb->set_velocity(v);
  const float s = (v.x - hit.normal.x) > 0 ? 1.0f : -1.0f;
  Vec3 p = object().position();
  p.y -= hit.normal.x * std::abs(v.x) * time().delta_time * s;
  object().set_position(p);
}

void sc_hero::collision_begin(const Contact& contact) {
  if (contact.other_name() != objects::kBatasJatuh) return;
  if (!statHeroMati) hero_mati_proses();
  // Set even when a hit has already killed the hero: the death routine does not start twice, but
  // the reason becomes the fall, so that hidupkan lifts the hero back to 1.8.
  alasanMati = "jatuh";
}
