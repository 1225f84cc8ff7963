// The mission screen: boxes at 0, part way, at the target and claimed once; claims that survive
// a reload; "total_soul" boxes after souls are spent; silent sounds; closing by the back key; and
// the 27 missions themselves.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menus/sc_box_reward.h"
#include "menus/test_menu_fixture.h"
#include "platform/audio/audio_player.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_text.h"
#include "scenes/menus/missions.h"
#include "state/keys.h"

namespace {

using namespace kilat;
using kilat::testing::MenuFixture;

// Mission 3 is "Defeat 20 bats" for 5 crystals; mission 6 "Hold 500 souls" for 10.
constexpr int kBatBox = 3;
constexpr int kSoulBox = 6;

class MissionTest : public MenuFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(std::string(kit::kMissions[kBatBox - 1].kind), "bat");
    ASSERT_EQ(kit::kMissions[kBatBox - 1].target, 20);
    ASSERT_EQ(std::string(kit::kMissions[kSoulBox - 1].kind), "total_soul");
    open(scenes::kMainMenu);  // the first-run setup
    frames(1);
  }
  void open_missions() {
    open(scenes::kMissionMenu);
    frames(1);
  }
  GameObject& box(int n) { return object("mission" + std::to_string(n)); }
  GameObject& child(int n, std::string_view name) { return *box(n).find_child(name); }
  float bar(int n) { return child(n, objects::kScrollBar).get<UiImage>()->fill_amount(); }
  std::string info(int n) { return child(n, objects::kTxtTargetInfo).get<UiText>()->text; }
  bool info_shown(int n) { return child(n, objects::kTxtTargetInfo).get<UiText>()->enabled(); }
  bool claim_shown(int n) {
    GameObject& b = child(n, objects::kBtnClaim);
    const bool image = b.get<UiImage>()->enabled(), label = b.child(0).get<UiText>()->enabled();
    EXPECT_EQ(image, label) << "the claim button's picture and label go together";
    return image;
  }
  bool complete_shown(int n) { return child(n, objects::kTxtComplete).get<UiText>()->enabled(); }
};

// Boxes are placed by their top edge: the first row shows whole at the top of the list and the
// last row whole at its end, with no gap after it.
TEST_F(MissionTest, FirstAndLastRowsShowWholeAtTheEndsOfTheList) {
  open_missions();
  auto& view = *object("mission_list").get<UiScrollView>();
  const Rect window = UiRect::placement_of(object("mission_list"), 1280, 720).bounds();
  auto inside = [&](int n) {
    const Rect r = UiRect::placement_of(box(n), 1280, 720).bounds();
    return r.y >= window.y && r.y + r.h <= window.y + window.h;
  };
  for (int n : {1, 2, 3}) EXPECT_TRUE(inside(n)) << "box " << n << " at the top";
  view.scroll_to(view.max_offset());
  frames(1);
  for (int n : {25, 26, 27}) EXPECT_TRUE(inside(n)) << "box " << n << " at the end";
  const Rect last = UiRect::placement_of(box(27), 1280, 720).bounds();
  EXPECT_LT(window.y + window.h - (last.y + last.h), 12) << "no empty room after the last row";
}

TEST_F(MissionTest, BoxShowsProgressBelowTheTarget) {
  for (const int kills : {0, 8}) {
    prefs->set_int(keys::kKillBat, kills);
    open_missions();
    EXPECT_FLOAT_EQ(bar(kBatBox), static_cast<float>(kills) / 20);
    EXPECT_EQ(info(kBatBox), std::to_string(kills) + " / 20");
    EXPECT_TRUE(info_shown(kBatBox));
    EXPECT_FALSE(claim_shown(kBatBox));
    EXPECT_FALSE(complete_shown(kBatBox));
  }
}

TEST_F(MissionTest, RewardAtTheTargetIsPaidOnceAndStaysClaimed) {
  prefs->set_int(keys::kKillBat, 20);
  prefs->set_int(keys::kTotalCrystal, 7);
  open_missions();
  EXPECT_FLOAT_EQ(bar(kBatBox), 1);
  EXPECT_FALSE(info_shown(kBatBox));
  ASSERT_TRUE(claim_shown(kBatBox));

  click(child(kBatBox, objects::kBtnClaim));
  EXPECT_EQ(key(keys::kTotalCrystal), 12);
  EXPECT_EQ(text_of(objects::kTxtCrystal), "12");
  EXPECT_EQ(key(keys::mission_box(kBatBox)), 1);
  EXPECT_TRUE(complete_shown(kBatBox));
  EXPECT_FALSE(claim_shown(kBatBox));
  click(child(kBatBox, objects::kBtnClaim));  // a hidden picture takes no press
  EXPECT_EQ(key(keys::kTotalCrystal), 12);

  prefs->set_int(keys::kKillBat, 900);
  open_missions();
  EXPECT_TRUE(complete_shown(kBatBox));
  EXPECT_FALSE(claim_shown(kBatBox));
  EXPECT_FALSE(info_shown(kBatBox));
}

TEST_F(MissionTest, SoulBoxFollowsTheSoulsHeldNowAndNeverPaysTwice) {
  prefs->set_int(keys::kTotalSoul, 600);
  open_missions();
  EXPECT_TRUE(claim_shown(kSoulBox));
  prefs->set_int(keys::kTotalSoul, 450);  // spent in the shop before claiming
  open_missions();
  EXPECT_FALSE(claim_shown(kSoulBox));
  EXPECT_EQ(info(kSoulBox), "450 / 500");

  prefs->set_int(keys::kTotalSoul, 500);
  open_missions();
  click(child(kSoulBox, objects::kBtnClaim));
  prefs->set_int(keys::kTotalSoul, 100);
  open_missions();
  // Below the target again: bar and progress, no mark and no button; its key stays 1.
  EXPECT_TRUE(info_shown(kSoulBox));
  EXPECT_FALSE(complete_shown(kSoulBox));
  EXPECT_FALSE(claim_shown(kSoulBox));
  EXPECT_EQ(key(keys::mission_box(kSoulBox)), 1);
}

TEST_F(MissionTest, RewardThatIsNotANumberPaysNothing) {
  prefs->set_int(keys::kKillBat, 20);
  open_missions();
  child(kBatBox, objects::kTxtCrystalReward).get<UiText>()->text = "-5";
  click(child(kBatBox, objects::kBtnClaim));
  EXPECT_EQ(key(keys::kTotalCrystal), 0);
  EXPECT_EQ(key(keys::mission_box(kBatBox)), 0);
  EXPECT_TRUE(claim_shown(kBatBox));
  EXPECT_TRUE(log.contains("reward is not a number: \"-5\""));
}

TEST_F(MissionTest, ClaimAndCloseAreSilentWithEffectsOff) {
  prefs->set_int(keys::kStatSfx, 0);
  prefs->set_int(keys::kKillBat, 20);
  open_missions();
  GameObject& claim = child(kBatBox, objects::kBtnClaim);
  click(claim);
  EXPECT_EQ(claim.get<AudioPlayer>()->volume, 0);
  press_key(Key::Escape);
  EXPECT_EQ(object(objects::kTxtCrystal).get<AudioPlayer>()->volume, 0);
}

TEST_F(MissionTest, BackKeyClosesHalfASecondLaterAndASecondPressDoesNotDelayIt) {
  open_missions();
  AudioPlayer& player = *object(objects::kTxtCrystal).get<AudioPlayer>();
  press_key(Key::Escape);  // down in this frame, up in the next
  EXPECT_TRUE(player.is_playing());
  seconds(0.2f);
  player.stop();
  press_key(Key::Escape);
  EXPECT_TRUE(player.is_playing());  // the sound again
  frames(14);  // the first press was in frame 1: its 30 frames end in frame 31
  EXPECT_EQ(world.scene_name(), scenes::kMissionMenu);
  frames(1);
  EXPECT_EQ(world.scene_name(), scenes::kMainMenu);
}

TEST_F(MissionTest, CloseButtonReturnsToTheMenu) {
  open_missions();
  click("btnClose");
  seconds(0.55f);
  EXPECT_EQ(world.scene_name(), scenes::kMainMenu);
}

TEST(MissionKinds, StatisticOfEachKindAndNoneForOthers) {
  kilat::testing::TempFolder folder{"kilat-kinds-"};
  PrefsStore store((std::filesystem::path(folder.path()) / "p.dat").string());
  const std::pair<const char*, std::string_view> kinds[] = {
      {"bat", keys::kKillBat},         {"bear", keys::kKillBear},
      {"boss1", keys::kBoss1Kill},     {"play_times", keys::kPlayTimes},
      {"hero_dead", keys::kHeroDead},  {"max_distance", keys::kMaxDistance},
      {"total_soul", keys::kTotalSoul}};
  int value = 11;
  for (const auto& [kind, key] : kinds) store.set_int(key, ++value);
  value = 11;
  for (const auto& [kind, key] : kinds) EXPECT_EQ(sc_box_reward::progress_of(store, kind), ++value);
  EXPECT_EQ(sc_box_reward::progress_of(store, "kill_bat"), 0);  // the key is no kind
  EXPECT_EQ(sc_box_reward::format_target(50), "50");
  EXPECT_EQ(sc_box_reward::format_target(2.5f), "2.5");
}

// Our 27 missions: every kind, targets that rise within a kind, rewards that grow with them.
TEST(MissionList, EveryKindWithRisingTargetsAndRewards) {
  std::set<std::string> kinds;
  std::map<std::string, const kit::Mission*> last;
  for (const kit::Mission& m : kit::kMissions) {
    kinds.insert(m.kind);
    EXPECT_GT(m.reward, 0) << m.goal;
    if (const kit::Mission* before = last[m.kind]) {
      EXPECT_GT(m.target, before->target) << m.goal;
      EXPECT_GE(m.reward, before->reward) << m.goal;
    }
    last[m.kind] = &m;
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"bat", "bear", "boss1", "play_times", "hero_dead",
                                          "max_distance", "total_soul"}));
}

}  // namespace
