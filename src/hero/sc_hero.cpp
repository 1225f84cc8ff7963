#include "hero/sc_hero.h"

#include <cmath>
#include <cstdio>

#include "platform/animator.h"
#include "platform/audio_player.h"
#include "platform/canvas.h"
#include "platform/particle_renderer.h"
#include "platform/physics_world.h"
#include "platform/prefs_store.h"
#include "platform/rigid_body.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_image.h"
#include "platform/ui_raw_image.h"
#include "screens/sc_canvas_game.h"
#include "state/keys.h"
#include "state/names.h"
#include "world/sc_teks_distance.h"
#include "world/sc_teks_soul.h"

using namespace kilat;

namespace {

int pref(World& world, std::string_view key) {
  return world.prefs().get_int(key);
}

void set_fill(World& world, std::string_view image, float amount) {
  world.find(image)->get<UiImage>()->set_fill_amount(amount);
}

}  // namespace

RigidBody* sc_hero::body() const {
  return object().existing<RigidBody>();
}

void sc_hero::write_tint() {
  object().get<SpriteRenderer>()->color = newColor;
}

void sc_hero::play(AudioPlayer* player, const ClipPtr& clip) {
  player->clip = clip;
  player->play();
}

// ---------------------------------------------------------------- start-up

void sc_hero::start() {
  const float volume = pref(world(), keys::kStatSfx) == 1 ? 1.0f : 0.0f;
  for (AudioPlayer* p : {soAttack, soJump, soHit, soWord, scCharge, scDoneCharge, scJutsu})
    p->volume = volume;

  animSlash = find(objects::kSlash)->get<Animator>();
  animHero = object().get<Animator>();

  newColor = {0, 0, 0, object().get<SpriteRenderer>()->color.a};
  write_tint();

  tingkat_ketahanan_hero += static_cast<float>(pref(world(), keys::kUpgradeLife)) / 6.0f;
  char line[64];
  std::snprintf(line, sizeof line, "tingkat_ketahanan_hero : %.7g",
                static_cast<double>(tingkat_ketahanan_hero));
  log_line(line);

  if (pref(world(), keys::kUpgradeKickblast) >= 2)
    find(objects::kBtnJumpKick)->get<UiRawImage>()->set_enabled(true);

  object().find_child(objects::kSkillAttack2)->get<ParticleRenderer>()->set_enabled(false);
  object().find_child(objects::kFireJutsu)->get<SpriteRenderer>()->set_enabled(false);
}

// ---------------------------------------------------------------- frame step

void sc_hero::frame_step() {
  object().set_rotation({lockPos, lockPos, lockPos});

  delayKebal += 1;
  if (lamaKebal > delayKebal) {
    const auto runs_of_five = static_cast<long>(std::floor(delayKebal / 5));
    newColor.a = runs_of_five % 2 == 0 ? 0.2f : 0.6f;
  } else {
    newColor.a = 1;
  }
  write_tint();

  if (statHeroMati) {
    if (animHero->is_state(anim::kStateMati)) {
      animHero->set_bool(anim::kStatDead, true);
      animHero->set_bool(anim::kStatMati, false);
    }
    return;
  }

  statInjakTanah =
      world().physics().overlap_circle(objKaki->position().xy(), 0.2f, layerTanah) != nullptr;
  animHero->set_bool(anim::kStatSentuhTanah, statInjakTanah);

  if (input().key_released(Key::Space)) hero_jump();

  if (statInjakTanah && animHero->get_bool(anim::kStatLompatJurus)) {
    animHero->set_bool(anim::kStatLompatJurus, false);
    if (body() == nullptr) object().add<RigidBody>();
  }

  if (animHero->get_bool(anim::kStatLompatDouble) && body() != nullptr && body()->velocity().y < 0)
    animHero->set_bool(anim::kStatLompatDouble, false);

  if (!animHero->get_bool(anim::kStatSentuhTanah)) {
    if (input().key_released(Key::LeftControl)) tendangan_udara();
    if (body() == nullptr) {
      animasi_tendang_lompat();
    } else if (!animHero->get_bool(anim::kStatLompatDouble)) {
      animHero->set_float(anim::kHeroVelocity, body()->velocity().y);
    }
  }

  // Slope: only ground that falls away to the right (normal x below −0.1) is corrected.
  RayHit hit;
  RigidBody* rb = body();
  if (statInjakTanah && rb != nullptr &&
      world().physics().raycast(object().position().xy(), {0, -1}, 3, layerTanah, hit) &&
      hit.normal.x < -0.1f) {
    Vec2 v = rb->velocity();
    v.x = v.x - hit.normal.x * slopeFriction;
    rb->set_velocity(v);
    const float s = (v.x - hit.normal.x) > 0 ? 1.0f : -1.0f;
    Vec3 p = object().position();
    p.y -= hit.normal.x * std::abs(v.x) * time().delta_time * s;
    object().set_position(p);
  }
}

// ---------------------------------------------------------------- physics step

void sc_hero::physics_step() {
  if (statHeroMati) return;
  if (!animSlash->is_state(anim::kStateSlash)) animSlash->set_bool(anim::kStatTembak, false);
}

// ---------------------------------------------------------------- movement

void sc_hero::hero_jump() {
  if (statHeroMati || statLightningJutsu) return;
  if (statInjakTanah) {
    if (RigidBody* rb = body()) {
      rb->add_force({0, power_jump});
      statDoubleJump = true;
    }
    play(soJump, sfxJump);
    statEffectJumpkick = false;
    animHero->set_bool(anim::kStatLompatJurus, false);
    stat_jurus_udara = false;
  } else if (RigidBody* rb = body(); statDoubleJump && rb != nullptr && rb->velocity().y >= 0) {
    rb->add_force({0, power_jump * 0.5f});
    statDoubleJump = false;
    animHero->set_bool(anim::kStatLompatDouble, true);
  }
}

void sc_hero::tendangan_udara() {
  if (stat_jurus_udara) return;
  if (RigidBody* rb = body()) world().destroy(*rb);
  stat_jurus_udara = true;
}

Routine sc_hero::animasi_tendang_lompat() {
  if (statHeroMati) co_return;
  if (!soAttack->is_playing()) {
    play(soAttack, sfxJurusTendang);
    play(soWord, sfxLightningKick);
  }
  const int level = pref(world(), keys::kUpgradeKickblast);
  animHero->set_bool(anim::kStatLompatJurus, true);
  send(find(objects::kObjLevel), messages::kTambahKecepatanBg, static_cast<float>(-(level + 5)));
  const Vec3 at = object().position() + Vec3{0.4f, 0, 0};
  if (statEffectJumpkick) {
    contEffect_jumpkick->set_position(at);
  } else {
    contEffect_jumpkick = create(effect_jumpkick, at, object().rotation());
    statEffectJumpkick = true;
  }

  co_await wait(0.7f);

  animHero->set_bool(anim::kStatLompatJurus, false);
  if (contEffect_jumpkick) destroy(contEffect_jumpkick);
  if (body() == nullptr) {
    object().add<RigidBody>();
    statEffectJumpkick = false;
  }
  send(find(objects::kObjLevel), messages::kTambahKecepatanBg, -3.0f);
}

void sc_hero::collision_begin(const Contact& contact) {
  if (contact.other_name() != objects::kBatasJatuh) return;
  if (!statHeroMati) hero_mati_proses();
  alasanMati = "jatuh";
}

// ---------------------------------------------------------------- charges

void sc_hero::cancel_lightning_blade() {
  Color c = object().get<SpriteRenderer>()->color;
  c.b = 0;
  newColor = c;
  write_tint();
  delayBlastSword = defaultDelayBlastSword;
  object().find_child(objects::kSkillAttack2)->get<ParticleRenderer>()->set_enabled(false);
  statBlastSword = false;
  scCharge->stop();
}

void sc_hero::cancel_jutsu() {
  Color c = object().get<SpriteRenderer>()->color;
  c.r = 0;
  newColor = c;
  write_tint();
  GameObject& flame = *object().find_child(objects::kFireJutsu);
  flame.get<SpriteRenderer>()->set_enabled(false);
  allowLightingJutsu = false;
  delayLightingJutsu = defaultDelayLightingJutsu;
  flame.local_scale = {0.5f, 0.5f, flame.local_scale.z};
}

// ---------------------------------------------------------------- damage and death

Routine sc_hero::hero_kena(float hiteffect) {
  if (statHeroMati || delayKebal < lamaKebal ||
      find(objects::kCanvas)->get<sc_canvas_game>()->statBubbleActive)
    co_return;
  play(soHit, sfxKena);
  darah_hero -= hiteffect / tingkat_ketahanan_hero;
  set_fill(world(), objects::kBarLife, darah_hero);
  cancel_lightning_blade();
  cancel_jutsu();
  if (darah_hero <= 0) {
    hero_mati_proses();
    alasanMati = "kena";
    co_return;
  }
  newColor.a = 0.3f;
  write_tint();
  animHero->set_bool(anim::kStatKena, true);
  stat_stop_level = true;

  co_await wait(0.1f);

  animHero->set_bool(anim::kStatKena, false);
  stat_stop_level = false;
  delayKebal = 0;
}

Routine sc_hero::hero_mati_proses() {
  play(soHit, sfxMati);
  darah_hero = 0;
  set_fill(world(), objects::kBarLife, 0);
  animHero->set_bool(anim::kStatMati, true);
  animHero->set_bool(anim::kStatLari, false);
  animSlash->set_bool(anim::kStatTembak, false);
  stat_stop_level = true;
  statHeroMati = true;
  cancel_jutsu();
  Canvas& jutsu = *find(objects::kCanvasJutsu)->get<Canvas>();
  if (jutsu.enabled()) jutsu.set_enabled(false);

  co_await wait(1.0f);

  log_line("panggil mati proses");
  Obj death = find(objects::kCanvasDeath);
  death->get<Canvas>()->set_enabled(true);
  send(death, messages::kLoadInfoCanvasDeath);
  find(objects::kCanvas)->get<Canvas>()->set_enabled(false);
}

// ---------------------------------------------------------------- run record

void sc_hero::simpan_playerpref() {
  log_line("SIMPAN PLAYER PREF");
  PrefsStore& store = world().prefs();
  keys::raise_counter(store, keys::kHeroDead);
  const int d = find(objects::kTxtDistance)->get<sc_teks_distance>()->jarak;
  store.set_int(keys::kLastDistance, d);
  const int m = store.has_key(keys::kMaxDistance) ? store.get_int(keys::kMaxDistance) : 0;
  if (d > m) {
    store.set_int(keys::kMaxDistance, d);
    store.set_int(keys::kStatNewRecord, 1);
  } else {
    store.set_int(keys::kStatNewRecord, 0);
  }
  const int souls = find(objects::kTxtSoul)->get<sc_teks_soul>()->jml_soul;
  store.set_int(keys::kTotalSoul, saturating_add(store.get_int(keys::kTotalSoul), souls));
}
