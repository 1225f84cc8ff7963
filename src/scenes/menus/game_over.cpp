/*
 * Builds the end-of-run screen in one pass: the camera with its backdrop, then one canvas that
 * carries the widgets and the two scripts behind them. sc_cvs_gameover receives the sounds, the
 * blood splashes and two lists of texts and images matched by index, while sc_hasil_gameover
 * receives the texts for the run's figures. Both scripts hold plain pointers to widgets, so each
 * widget has to exist before its pointer is handed over, and the matched lists are filled last.
 * Presses go the other way: a button finds the canvas by name and calls its script.
 */
#include "scenes/menus/game_over.h"

#include <array>

#include "assets/art_screens.h"
#include "assets/art_ui.h"
#include "assets/sounds.h"
#include "platform/audio/audio_player.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/scene_kit.h"
#include "screens/sc_ads_gameover.h"
#include "screens/sc_cvs_gameover.h"
#include "screens/sc_hasil_gameover.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

// The canvas is created under this name and the buttons look it up by the same name, so both uses
// have to share one constant.
constexpr const char* kCanvasName = "Canvas_gameover";

// The position is an offset from the canvas centre, the scale multiplies a 192 by 160 box, and the
// degrees turn it about z. The first entry, at 1.1, covers about 211 by 176.
struct Splash {
  Vec2 at;
  float scale;
  float degrees;
};
// Around the title, large to small, so that the sequence sweeps across it.
constexpr std::array<Splash, 5> kSplashes{{{{-300, 215}, 1.1f, 0},
                                           {{290, 245}, 0.85f, 150},
                                           {{-40, 300}, 0.7f, 40},
                                           {{400, 120}, 0.6f, 250},
                                           {{-430, 95}, 0.55f, 300}}};

// Clearing raycast_target matters for pictures laid over a button, such as the icon in choice: the
// press has to reach the button beneath.
UiImage& picture(World& world, std::string name, GameObject& parent, const Place& place,
                 const Sprite& sprite) {
  UiImage& i = image(world, std::move(name), &parent, place, sprite);
  i.raycast_target = false;
  return i;
}

// The text starts empty: build_game_over words the title and the record line itself, and leaves
// the distances and the souls blank for sc_hasil_gameover.
UiText& line(World& world, std::string name, GameObject& parent, Vec2 at, int size, Color color) {
  UiText& t = text(world, std::move(name), &parent, {{0.5f, 0.5f}, at, {620, 56}}, "", size);
  t.color = color;
  return t;
}

// A wide button with its icon and label, pressed through the screen's script.
UiButton& choice(World& world, std::string name, GameObject& parent, Vec2 at, art::Plaque tone,
                 const Sprite& icon, const char* label, void (sc_cvs_gameover::*op)()) {
  // The handler keeps a reference to the world and looks the script up at each press, so the world
  // has to outlive the button and the canvas has to carry sc_cvs_gameover by then.
  UiButton& b = button(world, std::move(name), &parent, {{0.5f, 0.5f}, at, {300, 84}},
                       art::plaque(100, 28, tone),
                       [&world, op] { (world.find(kCanvasName)->get<sc_cvs_gameover>()->*op)(); });
  picture(world, "icon", b.object(), {{0, 0.5f}, {26, 2}, {48, 48}}, icon);
  // Centred 40 right of the middle and 210 wide, the label starts 150 + 40 - 105 = 85 from the
  // button's left edge, which leaves room for the icon.
  UiText& t = text(world, "label", &b.object(), {{0.5f, 0.5f}, {40, 0}, {210, 60}}, label, 30);
  t.color = {1, 0.96f, 0.86f, 1};
  return b;
}

}  // namespace

void build_game_over(World& world) {
  GameObject& cam = world.create_object(std::string(objects::kMainCamera));
  cam.local_position = {0, 0, -4};
  auto& camera = cam.add<Camera>();
  camera.half_height = kHalfHeight;
  camera.background = {0.03f, 0.02f, 0.08f, 1};
  camera.set_main(true);
  cam.add<sc_ads_gameover>();
  build_backdrop(world, cam, "moon", {-7.5f, 3.2f, 15});

  GameObject& canvas = kit::canvas(world, kCanvasName, 0, true);
  UiImage& shade = image(world, "shade", &canvas, {}, {});
  shade.object().get<UiRect>()->stretch();
  shade.color = {0.16f, 0.0f, 0.04f, 0.58f};
  shade.raycast_target = false;

  auto& screen = canvas.add<sc_cvs_gameover>();
  // Both players sit on the same object, so the script is given a pointer to each instead of
  // having to tell them apart by type.
  screen.scMusicBg = &canvas.add<AudioPlayer>();
  screen.scSFX = &canvas.add<AudioPlayer>();
  screen.clipMusic = music::game_over();
  screen.clipSFX = sfx::blood_splat();
  screen.clipSword = sfx::sword_slash();
  screen.clipKlikbutton = sfx::button_click();

  // Object names count from 1 ("blood1" to "blood5") while the art is picked by the index from 0.
  // arBlood keeps the order of kSplashes, which sets the order of the sweep.
  for (std::size_t i = 0; i < kSplashes.size(); ++i) {
    const Splash& s = kSplashes[i];
    GameObject& o = ui_object(world, "blood" + std::to_string(i + 1), &canvas,
                              {{0.5f, 0.5f}, s.at, {48 * 4, 40 * 4}});
    o.local_scale = {s.scale, s.scale, 1};
    o.local_rotation.z = s.degrees;
    auto& raw = o.add<UiRawImage>();
    raw.image = art::blood_splash(static_cast<int>(i)).image;
    raw.color = {1, 1, 1, 0.92f};
    raw.raycast_target = false;
    screen.arBlood.push_back(&raw);
  }

  // Texts and images of one index grow in together: the title on its ink, each figure with a
  // piece of the panel, then the buttons.
  const Color cream{1, 0.95f, 0.85f, 1}, gold{1, 0.84f, 0.35f, 1};
  UiImage& ink =
      picture(world, "ink", canvas, {{0.5f, 0.5f}, {0, 200}, {560, 110}}, art::ink_stroke());
  UiText& title = line(world, "title", canvas, {0, 208}, 84, {1, 0.97f, 0.92f, 1});
  title.text = "GAME OVER";
  title.effect_distance = 3;
  UiImage& panel =
      picture(world, "panel", canvas, {{0.5f, 0.5f}, {0, 8}, {520, 200}}, art::panel(130, 50));
  auto& result = canvas.add<sc_hasil_gameover>();
  result.txtJarak = &line(world, "txtLastDistance", canvas, {0, 52}, 40, cream);
  UiImage& star = picture(world, "imgNewRecord", canvas, {{0.5f, 0.5f}, {-116, 134}, {60, 60}},
                          art::record_star());
  result.txtJarakTerjauh = &line(world, "txtMaxDistance", canvas, {0, 2}, 28, cream);
  result.txtSoul = &line(world, "txtTotalSoul", canvas, {0, -44}, 28, {0.66f, 0.95f, 1, 1});
  result.txtRekorBaru = &line(world, "txtNewRecord", canvas, {24, 132}, 32, gold);
  result.txtRekorBaru->text = "New record!";
  result.imgRekorBaru = &star;
  UiButton& again = choice(world, "btnPlayAgain", canvas, {-175, -200}, art::Plaque::Crimson,
                           art::icon_retry(), "Run again", &sc_cvs_gameover::btnStartClick);
  again.is_main = true;
  UiButton& menu = choice(world, "btnMenu", canvas, {175, -200}, art::Plaque::Indigo,
                          art::icon_home(), "Menu", &sc_cvs_gameover::btnStartMenu);

  // Entry i here belongs with entry i of arImage: title with ink, distance with panel, record line
  // with star, farthest distance with "Run again", souls with "Menu". An entry added to or moved
  // in one list needs the same change in the other.
  screen.arText = {&title, result.txtJarak, result.txtRekorBaru, result.txtJarakTerjauh,
                   result.txtSoul};
  screen.arImage = {&ink, &panel, &star, again.object().get<UiImage>(),
                    menu.object().get<UiImage>()};
}

}  // namespace kit
