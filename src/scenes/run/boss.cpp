/*
 * Builds the boss, its dying blast and its electric ball as templates, whose functions set up a
 * fresh object for each copy. The boss's function gives the script pointers to the sprites and
 * players it has just made, along with the templates for souls, blasts and balls. The hit box and
 * the blasts take their place from the same body centre, so they stay together if the art changes.
 * One player lives outside the boss, on the boss container, which must be in the world before a
 * boss is made.
 */
#include "scenes/run/boss.h"

#include "assets/art_boss.h"
#include "assets/art_effects.h"
#include "assets/sounds.h"
#include "enemies/sc_bola_listrik.h"
#include "enemies/sc_boss1.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_player.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/physics_layers.h"
#include "scenes/run/run_templates.h"
#include "scenes/run/template_parts.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

// The blasts are placed around the boss's position, which lies up and right of its body: they
// are drawn around the body instead.
const AnimationClip& repeating_explosion() {
  // Made on the first call and kept, so all blasts share one adjusted clip.
  static const AnimationClip clip = [] {
    AnimationClip c = art::explosion();
    c.loop = true;
    const Vec2 centre = art::boss_body_centre();
    for (Sprite& frame : c.frames) {
      const Vec2 size = frame.world_size();
      // A pivot is a fraction of the frame, so the offset in units is divided by that frame's own
      // size. With a centre at x -1 and a frame 2 units wide, a pivot of 0.5 becomes 1.0 and the
      // picture is drawn 1 unit further left.
      frame.pivot = {frame.pivot.x - centre.x / size.x, frame.pivot.y - centre.y / size.y};
    }
    return c;
  }();
  return clip;
}

// The last blast sounds after the boss has gone, so it plays on the container, which stays.
AudioPlayer& lasting_player(World& world) {
  // The search result is used at once, so build_game_level creates the container along with the
  // level.
  GameObject& cont = *world.find(objects::kBossCont);
  // A later boss takes up the player an earlier one left, so players do not pile up on the
  // container.
  if (auto* player = cont.try_get<AudioPlayer>()) return *player;
  return cont.add<AudioPlayer>();
}

}  // namespace

Template boss_template() {
  return {"boss", [](GameObject& o) {
            trigger_body(o, physics_layers::kEnemy, tags::kEnemy);
            auto& boss = o.add<sc_boss1>();
            boss.bodySprite = &animated(o, art::boss_body(), "Enemies", 5);
            GameObject& head = o.world().create_object("head", &o);
            const Vec2 at = art::boss_head_offset();
            head.local_position = {at.x, at.y, 0};
            boss.headSprite = &head.add<SpriteRenderer>();
            boss.headSprite->sprite = art::boss_head();
            boss.headSprite->sorting_layer = "Enemies";
            // One above the body's 5, so the head is drawn over the body.
            boss.headSprite->sorting_order = 6;
            o.add<BoxCollider>(Vec2{3.0f, 2.4f}, art::boss_body_centre()).set_trigger(true);
            boss.preParticle = soul_template();
            boss.preExplode = boss_explosion_template();
            boss.bolaListrik = electric_ball_template();
            boss.sfxTerbang = sfx::boss_fly_loop();
            boss.scTerbang = &o.add<AudioPlayer>();
            boss.scLedakkan = &o.add<AudioPlayer>();
            boss.ledakkanAwal = sfx::explosion_loop();
            boss.scLedakkanEnd = &lasting_player(o.world());
            boss.ledakkanAkhir = sfx::explosion();
            boss.scKena = &o.add<AudioPlayer>();
            boss.sfxKena = sfx::boss_hurt();
          }};
}

Template boss_explosion_template() {
  return {"explosion", [](GameObject& o) { animated(o, repeating_explosion(), "Effects", 7); }};
}

Template electric_ball_template() {
  return {"electric_ball", [](GameObject& o) {
            trigger_body(o, physics_layers::kEnemy, {});
            animated(o, art::electric_ball(), "Effects", 2);
            o.add<CircleCollider>(0.4f).set_trigger(true);
            auto& ball = o.add<sc_bola_listrik>();
            ball.scAttack = &o.add<AudioPlayer>();
            ball.sfxChargeAttack = sfx::electric_ball();
            ball.sfxStartAttack = sfx::boss_shot();
            // It gathers its charge at the claw: from small to full size while it follows.
            tween::scale_from(o, {.x = 0.3f, .y = 0.3f}, {.time = 1.6f, .ease = Ease::Linear});
          }};
}

}  // namespace kit
