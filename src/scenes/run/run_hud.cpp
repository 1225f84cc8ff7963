#include "scenes/run/run_hud.h"

#include "assets/art_ui.h"
#include "assets/sounds.h"
#include "hero/sc_hero.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_pad_fade.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/kit/scene_kit.h"
#include "scenes/run/boss.h"
#include "scenes/run/death_screen.h"
#include "scenes/run/hud_effects.h"
#include "scenes/run/jutsu_panel.h"
#include "scenes/run/run_templates.h"
#include "screens/sc_canvas_game.h"
#include "screens/sc_pause_gameplay.h"
#include "screens/sc_petunjuk.h"
#include "screens/sc_petunjuk_lompat.h"
#include "screens/sc_tombol_tembus.h"
#include "state/names.h"
#include "world/sc_teks_distance.h"
#include "world/sc_teks_soul.h"

using namespace kilat;

namespace kit {
namespace {

constexpr float kArtScale = 3;  // UI art is drawn at 3 reference pixels per art pixel

Vec2 art_size(const Sprite& s, float scale = kArtScale) {
  const Rect r = s.source_rect();
  return {r.w * scale, r.h * scale};
}

std::string n(std::string_view v) {
  return std::string(v);
}

// Calls an operation of the hero at the moment of the press.
std::function<void()> on_hero(World& world, void (sc_hero::*op)()) {
  return [&world, op] { (world.find(objects::kHero)->get<sc_hero>()->*op)(); };
}

UiImage& decoration(World& world, std::string name, GameObject* parent, const Place& place,
                    const Sprite& sprite) {
  UiImage& i = image(world, std::move(name), parent, place, sprite);
  i.raycast_target = false;
  return i;
}

// A bar: its frame, and the fill inside it at the art's fill offset.
UiImage& bar(World& world, GameObject* parent, const char* frame_name, const char* fill_name,
             const Place& place, const Sprite& frame, const Sprite& fill, Vec2 fill_at_px,
             bool raw_frame) {
  GameObject* holder = nullptr;
  if (raw_frame) {
    GameObject& f = ui_object(world, frame_name, parent, place);
    auto& raw = f.add<UiRawImage>();
    raw.image = frame.image;
    raw.raycast_target = false;
    holder = &f;
  } else {
    holder = &decoration(world, frame_name, parent, place, frame).object();
  }
  const Vec2 fs = art_size(fill);
  const Place inside{{0, 1}, {fill_at_px.x * kArtScale, -fill_at_px.y * kArtScale}, fs};
  UiImage& f = decoration(world, fill_name, holder, inside, fill);
  f.fill_method = FillMethod::Horizontal;
  f.fill_origin = FillOrigin::Left;
  return f;
}

void build_display(World& world) {
  GameObject& canvas = kit::canvas(world, n(objects::kCanvas), 0, true);
  // The boss appears where the distance text lies in the world: off the view, up on the right,
  // from where it glides in. The canvas's own transform does not move its widgets.
  canvas.local_position = {26, 10, 0};
  auto& display = canvas.add<sc_canvas_game>();
  display.preBubble = bubble_template();
  // First, so drawn first: the souls fly under the counter, the pause button and the thumbs
  // (the run's screen effects fill it in).
  ui_object(world, "soul_terbang", &canvas, {}).get<UiRect>()->stretch();

  bar(world, &canvas, "life_frame", "barLife", {{0, 1}, {40, -44}, art_size(art::life_bar_frame())},
      art::life_bar_frame(), art::life_bar_fill(), {18, 4}, false);

  UiText& distance =
      text(world, n(objects::kTxtDistance), &canvas, {{0.5f, 1}, {0, -44}, {240, 64}}, "0 m", 44);
  distance.object().add<sc_teks_distance>().preBoss1 = boss_template();

  decoration(world, "soul_icon", &canvas, {{1, 1}, {-290, -48}, {48, 48}}, art::soul_icon());
  UiText& souls =
      text(world, n(objects::kTxtSoul), &canvas, {{1, 1}, {-128, -44}, {150, 56}}, "0", 40);
  souls.align = TextAlign::Left;
  souls.object().add<sc_teks_soul>();

  button(world, "btnPause", &canvas, {{1, 1}, {-24, -32}, {80, 80}}, art::button_pause(), [&world] {
    world.find(objects::kCanvasPause)->get<sc_pause_gameplay>()->panggil_pause_proses();
  });

  // The boss's health bar shows only while a boss is there.
  UiImage& boss_fill =
      bar(world, &canvas, n(objects::kTempatBossDarah).c_str(), n(objects::kFillDarahBoss).c_str(),
          {{0.5f, 1}, {0, -112}, art_size(art::boss_bar_frame())}, art::boss_bar_frame(),
          art::boss_bar_fill(), {18, 4}, true);
  boss_fill.set_enabled(false);
  world.find(objects::kTempatBossDarah)->get<UiRawImage>()->set_enabled(false);

  // Items, under the life bar.
  auto use_potion = [&world] {
    world.find(objects::kCanvas)->get<sc_canvas_game>()->tambah_darah();
  };
  auto use_bubble = [&world] {
    world.find(objects::kCanvas)->get<sc_canvas_game>()->aktifkan_bubble();
  };
  button(world, n(objects::kPotionItem), &canvas, {{0, 1}, {40, -120}, {96, 96}},
         art::panel_plain(32, 32), use_potion);
  decoration(world, n(objects::kImagePotion), world.find(objects::kPotionItem).get(),
             {{0.5f, 0.5f}, {0, 4}, {72, 72}}, art::potion_icon());
  text(world, n(objects::kTxtStockPotion), world.find(objects::kPotionItem).get(),
       {{1, 0}, {-14, 16}, {60, 36}}, "0", 26);
  button(world, n(objects::kBubbleItem), &canvas, {{0, 1}, {150, -120}, {96, 96}},
         art::panel_plain(32, 32), use_bubble);
  GameObject& bubble_icon =
      ui_object(world, n(objects::kImageBubble), world.find(objects::kBubbleItem).get(),
                {{0.5f, 0.5f}, {0, 4}, {72, 72}});
  auto& raw = bubble_icon.add<UiRawImage>();
  raw.image = art::bubble_icon().image;
  raw.raycast_target = false;
  text(world, n(objects::kTxtStockBubble), world.find(objects::kBubbleItem).get(),
       {{1, 0}, {-14, 16}, {60, 36}}, "0", 26);

  // Two thumbs: jump and kick on the left, shuriken and sword on the right, low enough to
  // leave the bears' lane above the ground line free.
  // The thumbs' controls let a little of the run show through.
  auto see_through = [](UiButton& b) { b.object().get<UiImage>()->color.a = 0.8f; };
  see_through(button(world, "btnJump", &canvas, {{0, 0}, {40, 20}, {150, 150}}, art::button_jump(),
                     {}, on_hero(world, &sc_hero::hero_jump)));
  GameObject& kick =
      ui_object(world, n(objects::kBtnJumpKick), &canvas, {{0, 0}, {210, 20}, {115, 115}});
  auto& kick_face = kick.add<UiRawImage>();
  kick_face.image = art::button_kick().image;
  kick_face.color.a = 0.8f;
  kick_face.set_enabled(false);  // shown by the kick upgrade
  kick.add<UiButton>().on_press = on_hero(world, &sc_hero::tendangan_udara);
  see_through(button(world, "btnShuriken", &canvas, {{1, 0}, {-40, 20}, {150, 150}},
                     art::button_shuriken(), {}, on_hero(world, &sc_hero::throw_shuriken),
                     on_hero(world, &sc_hero::throw_shuriken_angkat)));
  see_through(button(world, "btnSword", &canvas, {{1, 0}, {-210, 20}, {125, 125}},
                     art::button_sword(), {}, on_hero(world, &sc_hero::sword_slash),
                     on_hero(world, &sc_hero::sword_slash_angkat)));

  // The controls hint of the first runs, in the sky above the hero.
  UiText& hint = text(world, "txtHint", &canvas, {{0.5f, 0.5f}, {0, 150}, {900, 90}}, "", 28);
  hint.object().add<sc_petunjuk>();
  // The jump prompt before a new player's first hole, just above the hero's head.
  UiText& jump = text(world, "txtJumpHint", &canvas, {{0.5f, 0.5f}, {-120, 40}, {420, 60}}, "", 40);
  jump.color = {1, 0.84f, 0.3f, 1};
  jump.effect = TextEffect::Outline;
  jump.object().add<sc_petunjuk_lompat>();

  auto& see_through_over = canvas.add<sc_tombol_tembus>();
  for (std::string_view thumb : {"btnJump", "btnShuriken", "btnSword"})
    see_through_over.jempol.push_back(&world.find(thumb)->add<UiPadFade>());
  see_through_over.jempol.push_back(&kick.add<UiPadFade>());

  // Clear of the rounded corners and cut-outs at the sides of wide phones.
  for (GameObject* widget : canvas.children())
    if (auto* rect = widget->try_get<UiRect>()) rect->in_safe_area = true;
}

void build_pause(World& world) {
  GameObject& canvas = kit::canvas(world, n(objects::kCanvasPause), 20, false);
  canvas.add<sc_pause_gameplay>();
  UiImage& shade = image(world, "shade", &canvas, {}, {});  // a plain dimming colour
  shade.object().get<UiRect>()->stretch();
  shade.color = {0.02f, 0.02f, 0.08f, 0.7f};
  decoration(world, "panel", &canvas, {{0.5f, 0.5f}, {0, 0}, {520, 360}}, art::panel(104, 72));
  text(world, "title", &canvas, {{0.5f, 0.5f}, {0, 100}, {480, 80}}, "PAUSED", 56);
  auto pause_op = [&world](void (sc_pause_gameplay::*op)()) {
    return [&world, op] { (world.find(objects::kCanvasPause)->get<sc_pause_gameplay>()->*op)(); };
  };
  button(world, "btnResume", &canvas, {{0.5f, 0.5f}, {-90, -40}, {130, 130}}, art::button_play(),
         pause_op(&sc_pause_gameplay::panggil_pause_proses))
      .is_main = true;
  button(world, "btnMenu", &canvas, {{0.5f, 0.5f}, {90, -40}, {130, 130}}, art::button_home(),
         pause_op(&sc_pause_gameplay::back_to_menu));
}

// The hero and the distance counter sit below the screens and counters whose fields they read:
// they get pointers to those fields here rather than including their owners.
void hand_over_shared_fields(World& world) {
  sc_hero& hero = *world.find(objects::kHero)->get<sc_hero>();
  hero.bubbleActive = &world.find(objects::kCanvas)->get<sc_canvas_game>()->statBubbleActive;
  hero.jarakRun = &world.find(objects::kTxtDistance)->get<sc_teks_distance>()->jarak;
  hero.soulRun = &world.find(objects::kTxtSoul)->get<sc_teks_soul>()->jml_soul;
  world.find(objects::kTxtDistance)->get<sc_teks_distance>()->pauseGame =
      &world.find(objects::kCanvasPause)->get<sc_pause_gameplay>()->statPauseGame;
}

}  // namespace

void build_run_hud(World& world) {
  build_display(world);
  build_hud_effects(world);
  build_pause(world);
  build_death_screen(world);
  build_jutsu_panel(world);
  hand_over_shared_fields(world);
}

}  // namespace kit
