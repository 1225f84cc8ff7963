// The hero's attacks: the shuriken, the sword slash and the blasting sword's charge and release.
#include "hero/sc_hero.h"

#include <utility>

#include "platform/animation/animator.h"
#include "platform/audio/audio_player.h"
#include "platform/os/log.h"
#include "platform/render/particle_renderer.h"
#include "platform/store/prefs_store.h"
#include "state/goods.h"
#include "state/names.h"

using namespace kilat;

void sc_hero::read_attack_keys() {
  // A press while paused would act at once on a frozen run; a release always goes through.
  const bool running = time().time_scale != 0;
  if (input().key_pressed(Key::J) && running) throw_shuriken();
  if (input().key_released(Key::J)) throw_shuriken_angkat();
  if (input().key_pressed(Key::K) && running) sword_slash();
  if (input().key_released(Key::K)) sword_slash_angkat();
  // Physics steps do not come every frame (50 a second against 60 frames): a tap of period or
  // slash in a frame without one waits for the next.
  if (running && lastStepFrame != time().frame_count) {
    tapShuriken = tapShuriken || input().key_released(Key::Period);
    tapSword = tapSword || input().key_released(Key::Slash);
  }
}

bool sc_hero::take_tap(Key key, bool& pending) {
  if (std::exchange(pending, false)) return true;
  return lastStepFrame != time().frame_count && input().key_released(key);
}

void sc_hero::throw_shuriken() {
  if (statHeroMati || statLightningJutsu) return;
  play(soAttack, sfxShrikenThrow);
  animSlash->set_bool(anim::kStatTembak, true);
  Obj shuriken = create(preShuriken, object().position() + Vec3{1, 0, 0}, object().rotation());
  shuriken->local_scale = {-1, 1, 1};
  allowLightingJutsu = true;
}

void sc_hero::sword_slash() {
  if (statHeroMati || statLightningJutsu) return;
  play(soAttack, sfxPedangSlash);
  Obj slash = create(preSlashSword, object().position() + Vec3{0.6f, 0, 0}, object().rotation());
  slash->local_scale.x += goods::effect(world().prefs(), goods::kSword).reach;
  statBlastSword = true;
}

void sc_hero::charge_blast_sword() {
  if (!statBlastSword) return;
  const int charge = goods::effect(world().prefs(), goods::kBlast).charge;
  if (charge == 0) return;
  delayBlastSword -= charge;
  // The cue only when the counter lands on 0 exactly: levels that do not divide it pass 0 by.
  if (delayBlastSword == 0) {
    charge_glow().get<ParticleRenderer>()->set_enabled(false);
    set_tint_channel(&Color::b, 70);
    play(scDoneCharge, sfxBlastSwordDone);
  } else if (delayBlastSword <= defaultDelayBlastSword - 20) {
    charge_glow().get<ParticleRenderer>()->set_enabled(true);
    if (!scCharge->is_playing()) {
      scCharge->clip = sfxChargeSword;
      scCharge->loop = true;
      scCharge->play();
    }
  }
}

void sc_hero::sword_slash_angkat() {
  if (statHeroMati || !statBlastSword) return;
  if (delayBlastSword <= 0) {
    log_line("Blasting Sword!!!!!!");
    set_play_volume(soWord, 1);
    play(soWord, sfxWordBlastingBlade);
    scCharge->clip = sfxBlastSwordRelease;
    set_play_volume(scCharge, 0.5f);
    scCharge->loop = false;
    scCharge->play();
    create(preBlastSword, object().position(), object().rotation());
  } else {
    scCharge->stop();
  }
  statBlastSword = false;
  delayBlastSword = defaultDelayBlastSword;
  charge_glow().get<ParticleRenderer>()->set_enabled(false);
  set_tint_channel(&Color::b, 0);
}

void sc_hero::cancel_lightning_blade() {
  set_tint_channel(&Color::b, 0);
  delayBlastSword = defaultDelayBlastSword;
  charge_glow().get<ParticleRenderer>()->set_enabled(false);
  statBlastSword = false;
  scCharge->stop();
}
