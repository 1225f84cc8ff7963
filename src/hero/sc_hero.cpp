/*
 * Sets the hero up and drives its frame and physics steps, which call the moves, attacks and
 * charges. Start reads the store and puts the tint, volumes and charge effects in their resting
 * state. Each frame settles the tint and the held keys, then, for a living hero, tests the ground
 * before the jump, air kick and slope act on the result. The physics step takes the taps of period
 * and slash and charges the blade. The animator's flags are shared state: one method sets them and
 * another reads them back to decide.
 */
#include "hero/sc_hero.h"

#include <cmath>
#include <cstdio>

#include "hero/kept_hero.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/reduce_flashing.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/ui_raw_image.h"
#include "state/goods.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

// The hero has one body at a time (a new one only once the last is gone), so the kept lookup
// answers unless that one is marked for removal; only then are the components walked.
RigidBody* sc_hero::body() const {
  if (RigidBody* rb = object().try_get<RigidBody>()) return rb;
  return object().existing<RigidBody>();
}

void sc_hero::write_tint() {
  object().get<SpriteRenderer>()->color = newColor;
}

void sc_hero::set_tint_channel(float Color::*channel, float value) {
  newColor = object().get<SpriteRenderer>()->color;
  newColor.*channel = value;
  write_tint();
}

void sc_hero::play(AudioPlayer* player, const ClipPtr& clip) {
  player->clip = clip;
  player->play();
}

void sc_hero::set_play_volume(AudioPlayer* player, float volume) {
  player->volume = world().prefs().get_int(keys::kStatSfx) == 1 ? volume : 0.0f;
}

GameObject& sc_hero::charge_glow() const {
  return *object().find_child(objects::kSkillAttack2);
}

GameObject& sc_hero::charge_flame() const {
  return *object().find_child(objects::kFireJutsu);
}

// ---------------------------------------------------------------- start-up

sc_hero::~sc_hero() {
  // Without this, each keeper would be left pointing at a destroyed script, and its own let_go
  // would write through that pointer.
  KeptHero::release_all(*this);
}

void sc_hero::start() {
  reducedFlashing = reduce_flashing(world().prefs());
  const float volume = world().prefs().get_int(keys::kStatSfx) == 1 ? 1.0f : 0.0f;
  for (AudioPlayer* p : {soAttack, soJump, soHit, soWord, scCharge, scDoneCharge, scJutsu})
    p->volume = volume;

  animSlash = find(objects::kSlash)->get<Animator>();
  animHero = object().get<Animator>();

  // Red and blue rest at 0, the values that the ends of the jutsu and blade charges put back.
  newColor = {0, 0, 0, object().get<SpriteRenderer>()->color.a};
  write_tint();

  // Endurance divides each hit in hero_kena: at 2, a hit of 0.5 takes 0.25 of the life.
  tingkat_ketahanan_hero += goods::effect(world().prefs(), goods::kLife).endurance;
  char line[64];
  std::snprintf(line, sizeof line, "tingkat_ketahanan_hero : %.7g",
                static_cast<double>(tingkat_ketahanan_hero));
  log_line(line);

  if (goods::effect(world().prefs(), goods::kKick).button)
    find(objects::kBtnJumpKick)->get<UiRawImage>()->set_enabled(true);

  charge_glow().get<ParticleRenderer>()->set_enabled(false);
  charge_flame().get<SpriteRenderer>()->set_enabled(false);
}

// ---------------------------------------------------------------- frame step

void sc_hero::frame_step() {
  object().set_rotation({lockPos, lockPos, lockPos});

  delayKebal += 1;
  if (lamaKebal > delayKebal) {
    // The alpha switches every five frames: a count of 7 gives run 1 and 0.6, a count of 12 gives
    // run 2 and 0.2. The floor keeps the runs even below zero, where the revive and the jutsu
    // start the count; plain truncation would join the runs on both sides of 0.
    const auto runs_of_five = static_cast<long>(std::floor(delayKebal / 5));
    newColor.a = soften_flash(runs_of_five % 2 == 0 ? 0.2f : 0.6f, 1, reducedFlashing);
  } else {
    newColor.a = 1;
  }
  write_tint();

  // Held keys act like the on-screen controls: a release always follows its press.
  read_attack_keys();
  // Ahead of the death check, because hero_mati_proses clears this flag a second after the death
  // and the animator still has to hear of it.
  animHero->set_bool(anim::kStatLightningJutsu, statLightningJutsu);

  if (statHeroMati) {
    // The request to die stays up until the animator has entered the state, and only then gives
    // way to the lasting flag.
    if (animHero->is_state(anim::kStateMati)) {
      animHero->set_bool(anim::kStatDead, true);
      animHero->set_bool(anim::kStatMati, false);
    }
    return;
  }

  statInjakTanah =
      world().physics().overlap_circle(objKaki->position().xy(), 0.2f, layerTanah) != nullptr;
  animHero->set_bool(anim::kStatSentuhTanah, statInjakTanah);

  // Comes after the ground test, so that hero_jump chooses between ground and double jump by this
  // frame's result.
  if (input().key_released(Key::Space)) hero_jump();

  // Landing can cut the air kick short before its routine wakes, so the body is given back here.
  if (statInjakTanah && animHero->get_bool(anim::kStatLompatJurus)) {
    animHero->set_bool(anim::kStatLompatJurus, false);
    if (body() == nullptr) give_body();
  }

  if (animHero->get_bool(anim::kStatLompatDouble) && body() != nullptr && body()->velocity().y < 0)
    animHero->set_bool(anim::kStatLompatDouble, false);

  if (!animHero->get_bool(anim::kStatSentuhTanah)) {
    if (input().key_released(Key::LeftControl)) tendangan_udara();
    // Called again on every airborne frame without a body, so several of the kick's routines wait
    // at once.
    if (body() == nullptr) {
      animasi_tendang_lompat();
    } else if (!animHero->get_bool(anim::kStatLompatDouble)) {
      animHero->set_float(anim::kHeroVelocity, body()->velocity().y);
    }
  }

  slope_correction();

  charge_jutsu();
  count_down_cast();
}

// ---------------------------------------------------------------- physics step

void sc_hero::physics_step() {
  if (statHeroMati) {
    tapShuriken = tapSword = false;  // not kept for the revive
    return;
  }
  if (!animSlash->is_state(anim::kStateSlash)) animSlash->set_bool(anim::kStatTembak, false);

  // A tap of a key is a press and, at once, a release of its control, so that no charge is left
  // running with no release to come.
  const bool free =
      !animHero->get_bool(anim::kStatLompatJurus) && !animHero->get_bool(anim::kStatKena);
  // Both taps are taken before `free` is looked at: one made during an air kick or a stagger is
  // used up, not acted on later.
  const bool shuriken = take_tap(Key::Period, tapShuriken);
  const bool sword = take_tap(Key::Slash, tapSword);
  // Has to follow the take_tap calls, which compare it with the current frame: set earlier, it
  // would hide this frame's release; left out, a second step in the frame would take the same tap
  // again.
  lastStepFrame = time().frame_count;
  if (shuriken && free) {
    throw_shuriken();
    throw_shuriken_angkat();
  }
  if (sword && free) {
    sword_slash();
    sword_slash_angkat();
  }

  charge_blast_sword();
}
