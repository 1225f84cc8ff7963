/*
 * Prepares the stored keys, animates the title and leads to the other scenes. start() applies the
 * sound switches, shrinks the buttons, sets off the title tweens and then fills in missing keys;
 * the second word's completion message brings the buttons back through munculkan_button(). The
 * ways out share the leaving flag: the first one taken sets it, and later ones do nothing. Effects
 * go through one audio player, which start() fetches before a button can use it. The store tools
 * at the end are static and need only a store, not a scene.
 */
#include "menus/sc_mainmenu.h"

#include <span>

#include "platform/animation/tween.h"
#include "platform/audio/audio_player.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_raw_image.h"
#include "platform/ui/ui_text.h"
#include "state/keys.h"
#include "state/names.h"

using namespace kilat;

namespace {

// Writes each key that is missing; a present key keeps its value.
void create_missing(PrefsStore& store, std::span<const keys::FirstValue> values) {
  // This runs at every start, so a key newly added to the table gets its first value while the
  // player's stored progress stays.
  for (const keys::FirstValue& v : values)
    if (!store.has_key(v.key)) store.set_int(v.key, v.value);
}

// Where a key stands in the first-run table.
constexpr std::size_t first_run_place(std::string_view key) {
  std::size_t at = 0;
  while (at < keys::kFirstValues.size() && keys::kFirstValues[at].key != key) ++at;
  // For a key that is not in the table this is the table's size, one past the last place.
  return at;
}

// The three parts of the first-run table, in its order, each from its first key on: a key added
// to a part (an item or an upgrade line at the end) lands in its part.
constexpr std::size_t kHistoryFrom = first_run_place(keys::kKillBear);
constexpr std::size_t kSkillFrom = first_run_place(keys::kItemHeart);
// A boundary key missing from the table, or the two in the wrong order, stops the build here;
// otherwise the unsigned subtraction below could wrap to a huge length.
static_assert(kHistoryFrom < kSkillFrom && kSkillFrom < keys::kFirstValues.size());
constexpr std::span<const keys::FirstValue> kSoundKeys{keys::kFirstValues.data(), kHistoryFrom};
constexpr std::span<const keys::FirstValue> kHistoryKeys{keys::kFirstValues.data() + kHistoryFrom,
                                                         kSkillFrom - kHistoryFrom};
constexpr std::span<const keys::FirstValue> kSkillKeys{keys::kFirstValues.data() + kSkillFrom,
                                                       keys::kFirstValues.size() - kSkillFrom};

}  // namespace

void sc_mainmenu::start() {
  time().time_scale = 1;
  source = object().get<AudioPlayer>();
  PrefsStore& store = world().prefs();
  // On a first run the sound keys do not exist yet, as read_sound_status() writes them further
  // down; the volume and the button pictures then stay as the scene set them.
  if (store.has_key(keys::kStatSfx)) {
    const bool on = store.get_int(keys::kStatSfx) != 0;
    source->volume = on ? 1.0f : 0.0f;
    find(objects::kBtnSfx)->get<UiImage>()->sprite = on ? imgSFX : imgSFXMute;
  }
  if (store.has_key(keys::kStatMusic))
    find(objects::kBtnMusic)->get<UiImage>()->sprite =
        store.get_int(keys::kStatMusic) != 0 ? imgMusic : imgMusicMute;

  // A tween of no length shrinks the three buttons at once, so they are out of sight until
  // munculkan_button() grows them.
  const TweenOptions at_once{.time = 0};
  for (std::string_view name : {objects::kBtnStartGames, objects::kBtnEquipment, objects::kBtnRate})
    tween::scale_to(find(name), {.x = 0, .y = 0}, at_once);
  tween::scale_from(find(objects::kWord1), {.x = 0, .y = 0},
                    {.time = 0.4f, .ease = Ease::OutCubic});
  // The second word starts after 0.5 seconds and grows for 0.4, so its message reaches this object
  // about 0.9 seconds after the start. Without that message the buttons would stay at scale 0.
  tween::scale_from(find(objects::kWord2), {.x = 0, .y = 0},
                    {.time = 0.4f,
                     .delay = 0.5f,
                     .ease = Ease::OutCubic,
                     .complete_target = object(),
                     .complete_message = std::string(messages::kMunculkanButton)});

  read_sound_status();
  create_history_mission();
  create_skill_upgrade();
  create_missionbox();

  find(objects::kTxtFarDistance)->get<UiText>()->text =
      "Farthest distance : " + std::to_string(store.get_int(keys::kMaxDistance)) + "m";
}

void sc_mainmenu::frame_step() {
  // A way out once chosen is taken: the back key asks nothing more. In the dialog it answers No.
  if (leaving || !input().back_pressed()) return;
  Canvas& dialog = *find(objects::kCanvasQuit)->get<Canvas>();
  dialog.set_enabled(!dialog.enabled());
}

// ---------------------------------------------------------------- first-run setup

void sc_mainmenu::read_sound_status() {
  create_missing(world().prefs(), kSoundKeys);
}

void sc_mainmenu::create_history_mission() {
  create_missing(world().prefs(), kHistoryKeys);
}

void sc_mainmenu::create_skill_upgrade() {
  create_missing(world().prefs(), kSkillKeys);
}

void sc_mainmenu::create_missionbox() {
  // The first box alone decides: without it every box starts again unclaimed.
  PrefsStore& store = world().prefs();
  if (!store.has_key(keys::mission_box(1))) reset_missionbox(store);
}

// ---------------------------------------------------------------- the title

void sc_mainmenu::munculkan_button() {
  // The buttons grow from the zero scale left by start(). Delays of 0, 0.2 and 0.4 seconds stagger
  // them, so the last one is full 0.7 seconds after the call.
  const Axes full{.x = 1, .y = 1};
  tween::scale_to(find(objects::kBtnStartGames), full, {.time = 0.3f, .ease = Ease::OutCubic});
  tween::scale_to(find(objects::kBtnEquipment), full,
                  {.time = 0.3f, .delay = 0.2f, .ease = Ease::OutCubic});
  tween::scale_to(find(objects::kBtnRate), full,
                  {.time = 0.3f, .delay = 0.4f, .ease = Ease::OutCubic});
}

// ---------------------------------------------------------------- navigation

void sc_mainmenu::btnStartClick() {
  // One way out: a press during a wait would count a run never played, or drop the one counted.
  if (leaving) return;
  // Set before the routine below begins its wait, since the menu still receives presses during
  // that time.
  leaving = true;
  keys::raise_counter(world().prefs(), keys::kPlayTimes);
  hide_banner();
  play(sfxPlaygame);
  tween::shake_position(find(objects::kBtnStartGames), {2, 2, 0}, {.time = 0.5f});
  load_game_level();
}

void sc_mainmenu::btnEquipmentClick() {
  if (leaving) return;
  leaving = true;
  hide_banner();
  play(sfxbutton);
  // No wait here, unlike the other scene changes of this menu.
  world().load_scene(scenes::kEquipmentMenu);
}

void sc_mainmenu::btnShopClick() {
  if (leaving) return;
  leaving = true;
  hide_banner();
  play(sfxbutton);
  load_shop_menu();
}

void sc_mainmenu::btnMissionClick() {
  if (leaving) return;
  leaving = true;
  play(sfxbutton);
  // The routine hides the banner itself before it waits, which is why hide_banner() is not called
  // here as in the other ways out.
  load_mission_menu();
}

Routine sc_mainmenu::load_game_level() {
  // The wait outlasts the 0.5 second shake of the start button, so the shake can finish before the
  // scene changes.
  co_await wait(1.2f);
  // The run has its own music: the menu's player ends here.
  destroy(find(objects::kSoundCont));
  world().load_scene(scenes::kGameLevel);
}

Routine sc_mainmenu::load_shop_menu() {
  co_await wait(0.7f);
  world().load_scene(scenes::kShopMenu);
}

Routine sc_mainmenu::load_mission_menu() {
  hide_banner();
  co_await wait(0.7f);
  world().load_scene(scenes::kMissionMenu);
}

// Destroying the banner takes it off the screen at once, so the message is the whole of hiding it:
// the menus reach the advertising script only by message.
void sc_mainmenu::hide_banner() {
  send(find(objects::kMainCamera), messages::kDestroyBanner);
}

void sc_mainmenu::play(const ClipPtr& clip) {
  // The volume is left alone: it is what start() or change_play_mute_SFX() last set, so with
  // effects switched off the clip still plays, at volume 0.
  source->clip = clip;
  source->play();
}

// ---------------------------------------------------------------- sound switches

void sc_mainmenu::show_hide_sound_sfx() {
  play(sfxbutton);
  tween::rotate_from(find(objects::kBtnGear), {.z = 180}, {.time = 1});
  UiRawImage& bg_sfx = *find(objects::kBgBtnSfx)->get<UiRawImage>();
  UiRawImage& bg_music = *find(objects::kBgBtnMusic)->get<UiRawImage>();
  UiImage& sfx = *find(objects::kBtnSfx)->get<UiImage>();
  UiImage& music = *find(objects::kBtnMusic)->get<UiImage>();
  // The enabled state of this one background stands for all four widgets. They must be switched
  // together, or the next press would act on the wrong state.
  const bool open = bg_sfx.enabled();
  // The slide plays only on opening; closing just disables the widgets.
  if (!open) {
    tween::move_from(find(objects::kBgBtnSfx), {.y = 0}, {.time = 1});
    tween::move_from(find(objects::kBgBtnMusic), {.y = 0}, {.time = 1});
  }
  for (UiWidget* w : {static_cast<UiWidget*>(&bg_sfx), static_cast<UiWidget*>(&bg_music),
                      static_cast<UiWidget*>(&sfx), static_cast<UiWidget*>(&music)})
    w->set_enabled(!open);
}

void sc_mainmenu::change_play_mute_music() {
  PrefsStore& store = world().prefs();
  UiImage& image = *find(objects::kBtnMusic)->get<UiImage>();
  // Only a stored 1 counts as on here, so another value becomes 1 at the press.
  if (store.get_int(keys::kStatMusic) == 1) {
    store.set_int(keys::kStatMusic, 0);
    image.sprite = imgMusicMute;
  } else {
    store.set_int(keys::kStatMusic, 1);
    image.sprite = imgMusic;
  }
  // Sent after the new setting is stored, so a receiver that reads the store finds the new value.
  send(find(objects::kSoundCont), messages::kCekNyalaMusicAwal);
}

void sc_mainmenu::change_play_mute_SFX() {
  PrefsStore& store = world().prefs();
  UiImage& image = *find(objects::kBtnSfx)->get<UiImage>();
  if (store.get_int(keys::kStatSfx) == 1) {
    store.set_int(keys::kStatSfx, 0);
    image.sprite = imgSFXMute;
    // The volume has to change here as well, because play() does not look at the stored switch.
    source->volume = 0;
  } else {
    store.set_int(keys::kStatSfx, 1);
    image.sprite = imgSFX;
    source->volume = 1;
  }
}

// ---------------------------------------------------------------- store page and quitting

std::string sc_mainmenu::store_page_url() {
  // "market" is the link scheme of Android's store app, which opens the page of the package named
  // by id.
  std::string url = "market://details?id=";
  url.append(KILAT_PACKAGE_ID);
  return url;
}

void sc_mainmenu::openStorePage() {
  world().open_url(store_page_url());
}

void sc_mainmenu::func_quit_game() {
  // Quitting shares the flag with the scene changes: it is ignored once one of them has begun, and
  // it blocks them in turn.
  if (leaving) return;
  leaving = true;
  world().quit();
}

void sc_mainmenu::func_cancel_quit() {
  find(objects::kCanvasQuit)->get<Canvas>()->set_enabled(false);
}

// ---------------------------------------------------------------- developer tools

void sc_mainmenu::cheat_soul_and_crystal(PrefsStore& store) {
  store.set_int(keys::kTotalSoul, 10000);
  store.set_int(keys::kTotalCrystal, 1000);
}

void sc_mainmenu::reset_soul_and_crystal(PrefsStore& store) {
  store.set_int(keys::kTotalSoul, 0);
  store.set_int(keys::kTotalCrystal, 0);
}

void sc_mainmenu::reset_history_mission(PrefsStore& store) {
  // Writes 0 whatever first value the table gives, whereas reset_skill_upgrade() goes back to the
  // table's values.
  for (const keys::FirstValue& v : kHistoryKeys) store.set_int(v.key, 0);
}

void sc_mainmenu::reset_skill_upgrade(PrefsStore& store) {
  for (const keys::FirstValue& v : kSkillKeys) store.set_int(v.key, v.value);
}

void sc_mainmenu::reset_missionbox(PrefsStore& store) {
  // Also the first-run setup of the boxes, through create_missionbox().
  for (int n = 1; n <= keys::kMissionBoxes; ++n) store.set_int(keys::mission_box(n), 0);
}

bool sc_mainmenu::run_store_tool(PrefsStore& store, std::string_view word) {
  // "all" runs the four resets but not the cheat. No step here goes through kSoundKeys, the sound
  // part of the table.
  const bool all = word == "all";
  if (all || word == "missions") reset_missionbox(store);
  if (all || word == "history") reset_history_mission(store);
  if (all || word == "upgrades") reset_skill_upgrade(store);
  if (all || word == "currency") reset_soul_and_crystal(store);
  if (word == "cheat") cheat_soul_and_crystal(store);
  // A new word has to be added here as well as to its step above, or the step would run while the
  // caller is told false. An unknown word changes nothing and logs nothing.
  const bool known = all || word == "missions" || word == "history" || word == "upgrades" ||
                     word == "currency" || word == "cheat";
  if (known) log_line("store: " + std::string(word) + (word == "cheat" ? " applied" : " reset"));
  return known;
}
