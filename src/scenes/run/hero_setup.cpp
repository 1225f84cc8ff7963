/*
 * Assembles the hero as a small object tree. The root carries the sprite, the animator, the rigid
 * body and the solid colliders; its children hold the trigger that marks the hero's body, the feet
 * point, and the charge glow, flame and slash effects. The hero script is added last and is then
 * filled with the feet point, the ground mask, the effect templates, the sounds and the audio
 * players.
 */
#include "scenes/run/hero_setup.h"

#include "assets/art_effects.h"
#include "assets/sounds.h"
#include "hero/sc_hero.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_player.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/run/animations.h"
#include "scenes/run/attack_templates.h"
#include "scenes/run/run_templates.h"
#include "state/names.h"

using namespace kilat;

namespace kit {

GameObject& build_hero(World& world, Vec3 at) {
  GameObject& hero = world.create_object(std::string(objects::kHero));
  hero.local_position = at;
  hero.set_layer(physics_layers::kHero);

  auto& look = hero.add<SpriteRenderer>();
  look.sorting_layer = "Hero";
  look.tint_mode = TintMode::Additive;  // a tint of (0, 0, 0) shows the plain sprite
  look.color = {0, 0, 0, 1};
  hero.add<Animator>(hero_controller());

  // The same settings as a body made afresh after an air kick, so that jumps stay the same. It
  // rises and falls on its own vertical line: the ground slides under it but never carries it.
  sc_hero::set_up_body(hero.add<RigidBody>());
  // Solid colliders on "hero" itself: a round foot that rides over edges, and the chest.
  hero.add<CircleCollider>(0.3f, Vec2{0, 0.3f});
  // The foot circle covers heights 0 to 0.6 and this box 0.55 to 1.35, so they overlap and leave
  // no gap. The box is 0.55 wide against the circle's 0.6, so the round foot meets edges first.
  hero.add<BoxCollider>(Vec2{0.55f, 0.8f}, Vec2{0, 0.95f});

  GameObject& body = world.create_object("body", &hero);
  body.set_tag(std::string(tags::kHeroBody));
  body.set_layer(physics_layers::kHero);
  // A trigger reports overlaps without pushing. It spans heights 0.05 to 1.35, so its top matches
  // the chest box.
  body.add<BoxCollider>(Vec2{0.6f, 1.3f}, Vec2{0, 0.7f}).set_trigger(true);

  GameObject& feet = world.create_object("kaki", &hero);
  feet.local_position = {0, 0.05f, 0};

  GameObject& glow = world.create_object(std::string(objects::kSkillAttack2), &hero);
  glow.local_position = {0.5f, 0.9f, 0};
  auto& particles = glow.add<ParticleRenderer>(96);
  particles.sorting_layer = "Effects";
  particles.rate = 40;
  particles.lifetime = 0.5f;
  particles.speed_min = 0.3f;
  particles.speed_max = 1.2f;
  particles.emit_box = {0.4f, 0.5f};
  particles.color_start = {0.4f, 0.8f, 1, 1};
  particles.color_end = {0.2f, 0.3f, 1, 0};
  particles.sprite = art::particle_dot();
  // Particles stay in the glow's own space, so those already emitted move along with the hero
  // instead of trailing behind.
  particles.world_space = false;

  GameObject& flame = world.create_object(std::string(objects::kFireJutsu), &hero);
  flame.local_position = {0, 0.2f, 0};
  flame.local_scale = {0.5f, 0.5f, 1};
  auto& fire = flame.add<SpriteRenderer>();
  fire.sprite = art::jutsu_flame();
  fire.sorting_layer = "Hero";
  // A negative order within the hero's own sorting layer draws the flame behind the hero's sprite.
  fire.sorting_order = -1;
  flame.add<Animator>(looping_controller(art::jutsu_flame_flicker()));

  GameObject& slash = world.create_object(std::string(objects::kSlash), &hero);
  slash.local_position = {0.8f, 0.9f, 0};
  auto& swish = slash.add<SpriteRenderer>();
  swish.sorting_layer = "Effects";
  slash.add<Animator>(slash_controller());

  // The script's bubbleActive, jarakRun and soulRun are not set here: hand_over_shared_fields in
  // run_hud.cpp finds the hero by name and sets them, so the hero must exist before the run's
  // canvases are built.
  auto& h = hero.add<sc_hero>();
  h.objKaki = feet;
  h.layerTanah = layer_mask({physics_layers::kGround});
  h.effect_jumpkick = jumpkick_effect_template();
  h.preShuriken = shuriken_template();
  h.preSlashSword = slash_sword_template();
  h.preBlastSword = blast_sword_template();
  h.preThunderEffect = thunder_template();
  h.sfxPedangSlash = sfx::sword_slash();
  h.sfxShrikenThrow = sfx::shuriken_throw();
  h.sfxKena = sfx::hero_hit();
  h.sfxJurusTendang = sfx::air_kick();
  h.sfxMati = sfx::hero_death();
  h.sfxJump = sfx::jump();
  h.sfxLightningKick = sfx::kick_voice();
  h.sfxChargeSword = sfx::sword_charge_loop();
  h.sfxBlastSwordRelease = sfx::blast_release();
  h.sfxBlastSwordDone = sfx::sword_charged();
  h.sfxWordBlastingBlade = sfx::blast_voice();
  h.sfxMulaiJutsu = sfx::jutsu_start();
  h.sfxJutsuBurn = sfx::jutsu_burn_loop();
  h.sfxJutsuPetir = sfx::thunder();
  // Each of the seven fields gets a player of its own, so a charge loop, a voice and a hit can
  // sound at the same time.
  for (AudioPlayer** p :
       {&h.soAttack, &h.soJump, &h.soHit, &h.soWord, &h.scCharge, &h.scDoneCharge, &h.scJutsu})
    *p = &hero.add<AudioPlayer>();
  return hero;
}

}  // namespace kit
