/*
 * Builds the title screen: the camera, an object for the looping music, the "mainmenu" object with
 * the menu's script, the main canvas, and a second canvas that asks before quitting. The buttons
 * hold no logic of their own. Each click goes through on_menu, which finds "mainmenu" in the world
 * and calls one operation of sc_mainmenu, so that object has to keep its name and its script for
 * as long as the buttons can be pressed.
 */
#include "scenes/menus/main_menu.h"

#include "assets/art_menus.h"
#include "assets/art_ui.h"
#include "assets/sounds.h"
#include "menus/sc_audio_mainmenu.h"
#include "menus/sc_mainmenu.h"
#include "platform/audio/audio_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/menus/menu_kit.h"
#include "screens/sc_ads_main.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

// A std::string_view does not convert to std::string implicitly, so the shared names need this
// explicit copy before they go to functions that take a std::string.
std::string n(std::string_view v) {
  return std::string(v);
}

// Calls an operation of the menu script at the moment of the click.
std::function<void()> on_menu(World& world, void (sc_mainmenu::*op)()) {
  // The world is captured by reference and has to outlive the callback; the member pointer is
  // copied. The name here has to match the one build_main_menu gives the script's object.
  return [&world, op] { (world.find("mainmenu")->get<sc_mainmenu>()->*op)(); };
}

// A switch of the sound panel: its round backing (a raw image) slid out of the gear, and the
// switch's image with its button on it.
void sound_switch(World& world, GameObject& canvas, std::string_view backing, std::string_view name,
                  float below_gear, const Sprite& face, std::function<void()> on_click) {
  // The button is a child of the backing, so moving the backing carries both. A larger below_gear
  // puts the switch lower: 104 and 196 are 92 apart, which leaves a gap of 12 between two backings
  // 80 tall.
  GameObject& bg = ui_object(world, n(backing), &canvas, {{1, 1}, {-56, -52}, {80, 80}});
  bg.local_position = {0, -below_gear, 0};  // its place; the panel slides it out from the gear
  auto& raw = bg.add<UiRawImage>();
  raw.image = art::switch_backing().image;
  raw.set_enabled(false);
  UiButton& b =
      button(world, n(name), &bg, {{0.5f, 0.5f}, {0, 0}, {64, 64}}, face, std::move(on_click));
  // The backing's image and the button's face both start disabled, so both have to be enabled for
  // the switch to show. Only these components are off; the objects themselves stay as they are.
  b.object().get<UiImage>()->set_enabled(false);
}

// The shade has neither place nor sprite of its own: it is stretched over the canvas and tinted.
// Its raycast_target stays as image() leaves it, unlike the panel's, which decoration clears.
void build_quit_dialog(World& world) {
  GameObject& canvas = kit::canvas(world, n(objects::kCanvasQuit), 30, false);
  UiImage& shade = image(world, "shade", &canvas, {}, {});
  shade.object().get<UiRect>()->stretch();
  shade.color = {0.02f, 0.02f, 0.08f, 0.75f};
  decoration(world, "panel", &canvas, {{0.5f, 0.5f}, {0, 0}, {576, 312}}, art::panel(96, 52));
  text(world, "question", &canvas, {{0.5f, 0.5f}, {0, 70}, {520, 70}}, "Leave the game?", 44);
  // Escape answers No, so Enter answers Yes.
  label_button(world, "btnQuitYes", &canvas, {{0.5f, 0.5f}, {-120, -60}, {198, 84}}, "Yes", 36,
               on_menu(world, &sc_mainmenu::func_quit_game))
      .is_main = true;
  // The trailing true gives "No" the green plaque, although "Yes" is the main button.
  label_button(world, "btnQuitNo", &canvas, {{0.5f, 0.5f}, {120, -60}, {198, 84}}, "No", 36,
               on_menu(world, &sc_mainmenu::func_cancel_quit), true);
}

}  // namespace

void build_main_menu(World& world) {
  menu_camera(world, {-6.4f, 3.0f, 15}).add<sc_ads_main>();

  GameObject& sound = world.create_object(n(objects::kSoundCont));
  sound.add<AudioPlayer>();
  // The looping music and the button sounds live on separate objects, each with its own
  // AudioPlayer.
  sound.add<sc_audio_mainmenu>().musicbg = music::menu_loop();

  GameObject& holder = world.create_object("mainmenu");
  holder.add<AudioPlayer>();
  auto& menu = holder.add<sc_mainmenu>();
  // The script gets both faces of each sound switch, while the switches below are built with the
  // unmuted ones.
  menu.imgMusic = art::button_music();
  menu.imgMusicMute = art::button_music_mute();
  menu.imgSFX = art::button_sfx();
  menu.imgSFXMute = art::button_sfx_mute();
  menu.sfxbutton = sfx::button_click();
  menu.sfxPlaygame = sfx::start_game();

  GameObject& canvas = kit::canvas(world, "Canvas", 0, true);
  // The start button comes first, so the keyboard's focus begins there.
  const Sprite play_icon = art::button_play();
  label_button(world, n(objects::kBtnStartGames), &canvas, {{0.5f, 0.5f}, {0, -10}, {360, 108}},
               "PLAY", 52, on_menu(world, &sc_mainmenu::btnStartClick), true, &play_icon)
      .is_main = true;
  // label_button takes its icon by pointer, with null meaning none, so the sprites are named here
  // to have an address to pass.
  const Sprite shop = art::icon_shop(), missions = art::icon_missions(),
               equipment = art::icon_equipment();
  label_button(world, "btnShop", &canvas, {{0.5f, 0.5f}, {-300, -150}, {264, 84}}, "SHOP", 34,
               on_menu(world, &sc_mainmenu::btnShopClick), false, &shop);
  label_button(world, n(objects::kBtnEquipment), &canvas, {{0.5f, 0.5f}, {0, -150}, {264, 84}},
               "HERO", 34, on_menu(world, &sc_mainmenu::btnEquipmentClick), false, &equipment);
  // The three buttons are 264 wide and 300 apart, which leaves gaps of 36. This caption is the
  // longest of the three and takes a smaller size, as the icon and margins leave it about 188.
  label_button(world, "btnMission", &canvas, {{0.5f, 0.5f}, {300, -150}, {264, 84}}, "MISSIONS", 30,
               on_menu(world, &sc_mainmenu::btnMissionClick), false, &missions);
  button(world, n(objects::kBtnRate), &canvas, {{0, 0}, {40, 40}, {96, 96}}, art::button_rate(),
         on_menu(world, &sc_mainmenu::openStorePage));
  button(world, n(objects::kBtnGear), &canvas, {{1, 1}, {-48, -44}, {96, 96}}, art::button_gear(),
         on_menu(world, &sc_mainmenu::show_hide_sound_sfx));
  sound_switch(world, canvas, objects::kBgBtnSfx, objects::kBtnSfx, 104, art::button_sfx(),
               on_menu(world, &sc_mainmenu::change_play_mute_SFX));
  sound_switch(world, canvas, objects::kBgBtnMusic, objects::kBtnMusic, 196, art::button_music(),
               on_menu(world, &sc_mainmenu::change_play_mute_music));

  UiText& word1 =
      text(world, n(objects::kWord1), &canvas, {{0.5f, 0.5f}, {0, 238}, {640, 140}}, "KILAT", 132);
  word1.color = {1, 0.84f, 0.3f, 1};
  word1.effect_distance = 4;
  UiText& word2 = text(world, n(objects::kWord2), &canvas, {{0.5f, 0.5f}, {0, 148}, {640, 60}},
                       "NINJA  RUNNER", 44);
  word2.color = {0.75f, 0.9f, 1, 1};
  // Both bolts are children of the second title line, placed 236 either side of its centre, so
  // they follow it when it moves.
  decoration(world, "bolt_left", &word2.object(), {{0.5f, 0.5f}, {-236, 0}, {48, 48}},
             art::icon_bolt());
  decoration(world, "bolt_right", &word2.object(), {{0.5f, 0.5f}, {236, 0}, {48, 48}},
             art::icon_bolt());
  text(world, n(objects::kTxtFarDistance), &canvas, {{0.5f, 0.5f}, {0, 88}, {640, 44}},
       "Farthest distance : 0m", 30);

  build_quit_dialog(world);
}

}  // namespace kit
