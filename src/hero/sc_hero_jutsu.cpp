// The lightning jutsu on the hero's side: the charge while the shuriken control is held, the
// release that opens the sign panel, the cast of the thunder and its countdown.
#include <string>

#include "hero/sc_hero.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_player.h"
#include "platform/os/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/canvas.h"
#include "state/goods.h"
#include "state/names.h"

using namespace kilat;

// The flags first: the upgrade level is a store read, asked only while something charges.
void sc_hero::charge_jutsu() {
  if (!allowLightingJutsu || statBlastSword || !time().advancing()) return;
  const int charge = goods::effect(world().prefs(), goods::kJutsu).charge;
  if (charge == 0) return;
  delayLightingJutsu -= charge;
  if (delayLightingJutsu <= 0) {
    set_tint_channel(&Color::r, 5);  // ready: the hero glows red
  } else if (delayLightingJutsu <= defaultDelayLightingJutsu - 20) {
    GameObject& flame = charge_flame();
    flame.get<SpriteRenderer>()->set_enabled(true);
    if (flame.local_scale.x < 3) {
      const float grow = static_cast<float>(charge) * 0.01f;
      flame.local_scale.x += grow;
      flame.local_scale.y += grow;
    }
  }
  if (!scJutsu->is_playing()) {
    scJutsu->clip = sfxJutsuBurn;
    scJutsu->loop = true;
    set_play_volume(scJutsu, 0.6f);
    scJutsu->play();
  }
}

void sc_hero::throw_shuriken_angkat() {
  if (!statHeroMati && delayLightingJutsu <= 0) {
    statLightningJutsu = true;
    delayKebal = -500;
    find(objects::kCanvasJutsu)->get<Canvas>()->set_enabled(true);
    send(find(objects::kImgNoJutsu), messages::kPanggilJutsu);
    animHero->set_bool(anim::kStatPoseJutsu, true);
    scJutsu->clip = sfxMulaiJutsu;
    scJutsu->loop = false;
    set_play_volume(scJutsu, 0.8f);
    scJutsu->play();
    log_line(std::string("JUTSU RELEASE !!!") + (statLightningJutsu ? "True" : "False"));
  }
  cancel_jutsu();
}

void sc_hero::cancel_jutsu() {
  set_tint_channel(&Color::r, 0);
  GameObject& flame = charge_flame();
  flame.get<SpriteRenderer>()->set_enabled(false);
  allowLightingJutsu = false;
  delayLightingJutsu = defaultDelayLightingJutsu;
  flame.local_scale = {0.5f, 0.5f, flame.local_scale.z};
  // A charge that ends without a jutsu (early release, hit, death) takes its burning loop along;
  // the jutsu's start and the thunder have replaced the clip by then.
  if (scJutsu->clip == sfxJutsuBurn) scJutsu->stop();
}

void sc_hero::cast_jutsu_thunder() {
  const Vec3 at = object().position();
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 2; ++j) {
      const float d = (j == 0 ? 1.5f : -1.5f) * static_cast<float>(i);
      trnsThunder = create(preThunderEffect, {at.x + d, 1, at.z}, object().rotation());
      tween::move_from(trnsThunder, {.y = 30},
                       {.time = 0.5f,
                        .delay = static_cast<float>(i),
                        .complete_target = object(),
                        .complete_message = std::string(messages::kSuaraPetir)});
    }
  }
  statCastJutsu = true;
}

// A strike has landed.
void sc_hero::suara_petir() {
  send(find(objects::kKilatLayar), messages::kNyalakan);
  scJutsu->clip = sfxJutsuPetir;
  set_play_volume(scJutsu, 0.8f);
  scJutsu->loop = false;
  scJutsu->play();
}

void sc_hero::count_down_cast() {
  if (!statCastJutsu || !time().advancing() ||
      goods::effect(world().prefs(), goods::kJutsu).charge == 0)
    return;
  delayCastJutsu -= 1;
  if (delayCastJutsu <= 0) {
    delayCastJutsu = 500;
    statCastJutsu = false;
    statLightningJutsu = false;
    animHero->set_bool(anim::kStatJutsu, false);
    animHero->set_bool(anim::kStatPoseJutsu, false);
    cancel_jutsu();
  } else if (delayCastJutsu == 50) {
    for (Obj strike : world().find_all_with_tag(tags::kJutsuLightning)) destroy(strike);
  }
}
