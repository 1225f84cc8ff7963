#pragma once
// The main menu: the first-run setup of the stored keys at every start, the title and buttons
// growing in, the farthest distance, the sound and music switches behind the gear, the way to
// the run, the shop, the missions and the equipment screen, the store page and the quit dialog.
#include "platform/audio/audio_clip.h"
#include "platform/core/script.h"
#include "platform/render/sprite.h"

namespace kilat {
class AudioPlayer;
class PrefsStore;
}  // namespace kilat

class sc_mainmenu : public kilat::Script {
 public:
  kilat::Sprite imgMusic;
  kilat::Sprite imgMusicMute;
  kilat::Sprite imgSFX;
  kilat::Sprite imgSFXMute;
  kilat::ClipPtr sfxbutton;
  kilat::ClipPtr sfxPlaygame;

  KILAT_MESSAGES(kilat::receive<&sc_mainmenu::munculkan_button>("munculkan_button"))

  void start() override;
  void frame_step() override;

  void btnStartClick();
  void btnEquipmentClick();
  void btnShopClick();
  void btnMissionClick();
  void show_hide_sound_sfx();
  void change_play_mute_music();
  void change_play_mute_SFX();
  void openStorePage();
  void func_quit_game();
  void func_cancel_quit();

  // Developer tools: nothing in the game calls them; `kilat --reset` does, before any scene.
  static void cheat_soul_and_crystal(kilat::PrefsStore& store);
  static void reset_soul_and_crystal(kilat::PrefsStore& store);
  static void reset_history_mission(kilat::PrefsStore& store);
  static void reset_skill_upgrade(kilat::PrefsStore& store);
  /// Every mission back to unclaimed.
  static void reset_missionbox(kilat::PrefsStore& store);
  /// One word of `kilat --reset` ("missions", "history", "upgrades", "currency", "all") or
  /// `kilat --cheat` ("cheat"); false for another word.
  static bool run_store_tool(kilat::PrefsStore& store, std::string_view word);

  /// The store page: "market://details?id=" and the application's package identifier.
  static std::string store_page_url();

 private:
  void read_sound_status();
  void create_history_mission();
  void create_skill_upgrade();
  void create_missionbox();
  void munculkan_button();
  void hide_banner();
  void play(const kilat::ClipPtr& clip);
  kilat::Routine load_game_level();
  kilat::Routine load_shop_menu();
  kilat::Routine load_mission_menu();

  kilat::AudioPlayer* source = nullptr;
  bool leaving = false;  // a way out is chosen: the menu takes no other
};
