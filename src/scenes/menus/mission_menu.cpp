/*
 * Turns the kMissions table into a scrolling list of boxes, three to a row, under a title, two
 * currency counters and a close button. Each box carries a sc_box_reward with its number, target
 * and statistic, and a claim button with its own sc_btn_claim_reward. A box is built with an empty
 * progress text and with its claim button and done mark switched off, so its state is left for
 * later. The layout constants derive the list's height from the table's size, and the scroll thumb
 * follows from that height.
 */
#include "scenes/menus/mission_menu.h"

#include <string_view>

#include "assets/art_menus.h"
#include "assets/art_ui.h"
#include "assets/sounds.h"
#include "menus/sc_box_reward.h"
#include "menus/sc_btn_claim_reward.h"
#include "menus/sc_crystalinfo_mission.h"
#include "platform/audio/audio_player.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_text.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/missions.h"
#include "state/names.h"

using namespace kilat;

namespace kit {
namespace {

std::string n(std::string_view v) {
  return std::string(v);
}

// Boxes are 396 by 150 on steps of 408 and 160, which leaves gaps of 12 between columns and 10
// between rows.
constexpr Vec2 kBox{396, 150};
constexpr float kColumnStep = 408;
constexpr float kRowStep = 160;
constexpr float kMargin = 4;  // above the first row and below the last
// Adding 2 before dividing by 3 rounds up, so a part-filled last row still counts: 27 missions
// give 9 rows, 28 would give 10.
constexpr int kRows = (static_cast<int>(kMissions.size()) + 2) / 3;
// The last row adds its own height and not a full step: 8 * 160 + 150 + 2 * 4 = 1438.
constexpr float kContentHeight = (kRows - 1) * kRowStep + kBox.y + 2 * kMargin;

// The soul icon is the fallback, and "total_soul" gets its picture that way. A new kind without a
// line here shows souls too.
Sprite kind_icon(std::string_view kind) {
  if (kind == "bat") return art::icon_bat();
  if (kind == "bear") return art::icon_bear();
  if (kind == "boss1") return art::icon_boss();
  if (kind == "play_times") return art::icon_run();
  if (kind == "hero_dead") return art::icon_skull();
  if (kind == "max_distance") return art::icon_flag();
  return art::soul_icon();
}

// Numbers start at 1, so 1 is taken off before dividing. Mission 5 gives column 1 and row 1, which
// puts it at x = 0 and y = -160 - 4 = -164.
void mission_box(World& world, GameObject& content, int number, const Mission& m) {
  const int column = (number - 1) % 3, row = (number - 1) / 3;
  GameObject& box = decoration(world, "mission" + std::to_string(number), &content,
                               {{0.5f, 1},
                                {(static_cast<float>(column) - 1) * kColumnStep,
                                 -static_cast<float>(row) * kRowStep - kMargin},
                                kBox},
                               art::panel_plain(132, 50))
                        .object();
  auto& reward = box.add<sc_box_reward>();
  // The number follows the table's order, so moving an entry within kMissions changes it.
  reward.nomorBox = number;
  reward.box_target = m.target;
  reward.jenis_item = m.kind;

  // Three rows: the goal; the bar and the reward; the progress, or the claim button or the mark.
  decoration(world, "icon", &box, {{0, 0.5f}, {14, 0}, {64, 64}}, kind_icon(m.kind));
  UiText& goal = text(world, "goal", &box, {{0, 1}, {92, -10}, {292, 38}}, m.goal, 24);
  goal.align = TextAlign::Left;
  decoration(world, "bar_slot", &box, {{0, 0}, {92, 70}, {160, 16}}, art::progress_slot());
  // The fill sits 4 inside the slot on every side: 152 by 8 within 160 by 16. It grows from the
  // left.
  UiImage& bar = decoration(world, n(objects::kScrollBar), &box, {{0, 0}, {96, 74}, {152, 8}},
                            art::progress_fill());
  bar.fill_method = FillMethod::Horizontal;
  bar.fill_origin = FillOrigin::Left;
  UiText& info =
      text(world, n(objects::kTxtTargetInfo), &box, {{0, 0}, {92, 16}, {180, 34}}, "", 22);
  info.align = TextAlign::Left;
  UiText& done = text(world, n(objects::kTxtComplete), &box, {{1, 0}, {-16, 14}, {150, 44}},
                      "\u2713 DONE", 28);
  done.color = {1, 0.85f, 0.35f, 1};
  // The mark shares the lower right corner with the claim button, so both start switched off.
  done.set_enabled(false);

  decoration(world, "reward_icon", &box, {{1, 0}, {-78, 62}, {32, 32}}, art::crystal_icon());
  UiText& crystals = text(world, n(objects::kTxtCrystalReward), &box, {{1, 0}, {-12, 60}, {60, 36}},
                          std::to_string(m.reward), 28);
  crystals.align = TextAlign::Left;

  UiButton& claim = button(world, n(objects::kBtnClaim), &box, {{1, 0}, {-12, 10}, {138, 48}},
                           art::plaque_green(46, 16), {});
  claim.object().add<AudioPlayer>();
  auto& pay = claim.object().add<sc_btn_claim_reward>();
  pay.clipMusic = sfx::claim_reward();
  // The handler refers to the script on the button's own object, so it can be set only after both
  // exist.
  claim.on_click = [&pay] { pay.click_claim_reward(); };
  claim.object().get<UiImage>()->set_enabled(false);
  UiText& label =
      text(world, "label", &claim.object(), {{0.5f, 0.5f}, {0, 2}, {130, 50}}, "CLAIM", 28);
  // The label is a separate object from the button's image, so each is switched off here and each
  // has to be switched on for the button to show whole.
  label.set_enabled(false);
}

}  // namespace

void build_mission_menu(World& world) {
  menu_camera(world, {-8.8f, -3.8f, 15});
  GameObject& canvas = kit::canvas(world, "Canvas", 0, true);
  title(world, canvas, "MISSIONS");

  UiText& crystals = counter(world, n(objects::kTxtCrystal), &canvas,
                             {{0.5f, 0.5f}, {500, 306}, {150, 48}}, art::crystal_icon());
  crystals.object().add<AudioPlayer>();
  // The script sits on the crystal counter's text object, and the close button's handler keeps a
  // reference to it, so that text has to live as long as the button.
  auto& totals = crystals.object().add<sc_crystalinfo_mission>();
  totals.soClose = sfx::menu_close();
  counter(world, n(objects::kTxtSouls), &canvas, {{0.5f, 0.5f}, {300, 306}, {190, 48}},
          art::soul_icon());
  button(world, "btnClose", &canvas, {{0, 1}, {64, -60}, {88, 88}}, art::button_close(), [&totals] {
    totals.close_menu_upgrade();
  }).is_main = true;

  // The list is taller than the screen: it scrolls inside its window.
  GameObject& list =
      ui_object(world, "mission_list", &canvas, {{0.5f, 0.5f}, {0, -62}, {1240, 560}});
  // Hung from the top of the list, the content is 1438 tall in a window of 560, so 878 of it lies
  // outside at a time.
  GameObject& content =
      ui_object(world, "content", &list, {{0.5f, 1}, {0, 0}, {1240, kContentHeight}});
  auto& scroll = list.add<UiScrollView>();
  scroll.content = content;
  // A thin track at the list's right edge; its thumb shows where in the list the window is.
  GameObject& track = decoration(world, "scroll_track", &canvas,
                                 {{0.5f, 0.5f}, {632, -62}, {8, 540}}, art::progress_slot())
                          .object();
  // The thumb takes the share of the track that the window takes of the content: 540 * 560 / 1438,
  // about 210. This relies on the content being taller than the window.
  UiImage& thumb =
      decoration(world, "scroll_thumb", &track,
                 {{0.5f, 1}, {0, 0}, {8, 540 * 560 / kContentHeight}}, art::progress_fill());
  scroll.thumb = thumb.object();
  for (int i = 0; i < static_cast<int>(kMissions.size()); ++i)
    mission_box(world, content, i + 1, kMissions[static_cast<std::size_t>(i)]);
}

}  // namespace kit
