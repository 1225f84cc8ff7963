/*
 * Builds the hidden death canvas: its script and sounds first, then the shade, the panel, the
 * texts and the two buttons. The script reaches the "not enough hearts" line through a pointer set
 * here, while the price and stock texts carry shared names they can be found by. A press goes the
 * other way: the button looks up the canvas by name and calls one method of its script.
 */
#include "scenes/run/death_screen.h"

#include "assets/art_screens.h"
#include "assets/art_ui.h"
#include "assets/sounds.h"
#include "platform/audio/audio_player.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/kit/scene_kit.h"
#include "screens/sc_canvas_death.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

// The emblem, 32 by 28 art pixels, comes out at 96 by 84. The buttons keep the same scale with
// written-out numbers, 88 by 28 becoming 264 by 84, but the panel is drawn at 4: 170 by 110
// becomes 680 by 440.
constexpr float kPx = 3;  // reference pixels per art pixel

// The shared names are string views, which do not turn into a std::string without an explicit
// conversion.
std::string n(std::string_view v) {
  return std::string(v);
}

UiImage& decoration(World& world, std::string name, GameObject* parent, const Place& place,
                    const Sprite& sprite) {
  UiImage& i = image(world, std::move(name), parent, place, sprite);
  // Pictures laid over a button must not take the pointer's hits in its place.
  i.raycast_target = false;
  return i;
}

// A wide button: the plaque, its icon at the left and its label.
UiButton& choice(World& world, std::string name, GameObject& parent, Vec2 at, art::Plaque tone,
                 const Sprite& icon, const char* label, void (sc_canvas_death::*op)()) {
  // The method pointer is copied into the handler but the world is held by reference, so the
  // button must not outlive it. The canvas is looked up at each press and must still carry its
  // script then.
  UiButton& b = button(
      world, std::move(name), &parent, {{0.5f, 0.5f}, at, {264, 84}}, art::plaque(88, 28, tone),
      [&world, op] { (world.find(objects::kCanvasDeath)->get<sc_canvas_death>()->*op)(); });
  decoration(world, "icon", &b.object(), {{0, 0.5f}, {42, 2}, {48, 48}}, icon);
  UiText& t = text(world, "label", &b.object(), {{0.5f, 0.5f}, {34, 0}, {170, 60}}, label, 30);
  t.color = {1, 0.96f, 0.86f, 1};
  return b;
}

}  // namespace

void build_death_screen(World& world) {
  // The kit:: is needed: the new variable already hides the function's name within its own
  // initializer.
  GameObject& canvas = kit::canvas(world, n(objects::kCanvasDeath), 10, false);
  auto& screen = canvas.add<sc_canvas_death>();
  screen.scSFX = &canvas.add<AudioPlayer>();
  screen.clipRevive = sfx::revive();
  screen.clipKlikbutton = sfx::button_click();

  // The run stays in view, darkened in red: the hero lies where it fell.
  UiImage& shade = image(world, "shade", &canvas, {}, {});
  // Replaces the empty place given above, so that the shade fills the whole canvas.
  shade.object().get<UiRect>()->stretch();
  shade.color = {0.12f, 0.0f, 0.03f, 0.62f};
  decoration(world, "panel", &canvas, {{0.5f, 0.5f}, {0, -10}, {680, 440}}, art::panel(170, 110));
  decoration(world, "emblem", &canvas, {{0.5f, 0.5f}, {0, 215}, {32 * kPx, 28 * kPx}},
             art::death_emblem());

  UiText& title =
      text(world, "title", &canvas, {{0.5f, 0.5f}, {0, 130}, {620, 60}}, "You have fallen", 46);
  title.color = {1, 0.55f, 0.5f, 1};
  UiText& price = text(world, n(objects::kLblInfoRevive), &canvas,
                       {{0.5f, 0.5f}, {0, 62}, {620, 50}}, "Will consume 1 Resurrection Heart", 28);
  price.color = {1, 0.95f, 0.85f, 1};

  decoration(world, "heart", &canvas, {{0.5f, 0.5f}, {-70, -12}, {24 * kPx, 24 * kPx}},
             art::heart_icon());
  UiText& stock = text(world, n(objects::kTxtStockRevive), &canvas,
                       {{0.5f, 0.5f}, {50, -12}, {160, 60}}, "0", 44);
  // Left alignment keeps the number starting at the same spot beside the heart, however many
  // digits it has.
  stock.align = TextAlign::Left;
  stock.color = {1, 0.86f, 0.5f, 1};

  UiText& short_of = text(world, "txtNotEnoughHearts", &canvas, {{0.5f, 0.5f}, {0, -62}, {620, 34}},
                          "Not enough hearts: the shop sells them", 22);
  short_of.color = {1, 0.7f, 0.6f, 1};
  // Only the text is switched off, so it stays hidden when the canvas is shown, until it is
  // enabled through the pointer below.
  short_of.set_enabled(false);
  screen.txtKurangHati = &short_of;

  UiButton& revive =
      choice(world, n(objects::kBtnReviveYes), canvas, {-150, -130}, art::Plaque::Crimson,
             art::icon_revive(), "Revive", &sc_canvas_death::revive_hero);
  revive.is_main = true;
  revive.pad_shows_first = true;  // a jump still pressed as the screen opens spends no heart
  // The two buttons sit 300 apart and are 264 wide, which leaves a gap of 36 between them.
  choice(world, "btnReviveNo", canvas, {150, -130}, art::Plaque::Indigo, art::icon_give_up(),
         "Give up", &sc_canvas_death::gotoGameOverScene);
}

}  // namespace kit
