// Which sound gives up its voice when all are taken: a free voice first, else the oldest sound
// that does not loop, else the oldest loop; a restart makes a sound young, and a sound switched
// into or out of looping keeps the age it started with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/audio_player.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using testing::kFrame;
constexpr int kVoices = AudioSystem::kMaxVoices;

ClipPtr silent_clip(float seconds) {
  const auto count = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
  return make_clip("silent", std::vector<float>(count, 0.0f));
}
// Shared, so that a hundred players do not each hold a minute of samples.
const ClipPtr kLong = silent_clip(60);
const ClipPtr kBlip = silent_clip(0.001f);

class Voices : public ::testing::Test {
 protected:
  AudioPlayer& add_player(bool loop, const ClipPtr& clip = kLong) {
    AudioPlayer& p = world->create_object("p" + std::to_string(players.size())).add<AudioPlayer>();
    p.clip = clip;
    p.loop = loop;
    players.push_back(&p);
    return p;
  }
  /// Indices of the players that were playing and are not any more.
  std::vector<int> cut_since(const std::vector<bool>& before) const {
    std::vector<int> cut;
    for (std::size_t i = 0; i < before.size(); ++i)
      if (before[i] && !players[i]->is_playing()) cut.push_back(static_cast<int>(i));
    return cut;
  }
  std::vector<bool> playing_now() const {
    std::vector<bool> now;
    for (const AudioPlayer* p : players) now.push_back(p->is_playing());
    return now;
  }

  std::vector<AudioPlayer*> players;
  std::unique_ptr<World> world = std::make_unique<World>();
};

/// `kinds` starts one sound per letter, in order ('S' does not loop, 'L' loops, 'B' is a short
/// blip that ends within a frame); after one frame the players in `to_loop` and `to_shot` switch,
/// those in `restart` play again and one more frame passes. Then each letter of `then` starts a
/// new sound, and `cut` lists the players silenced by each, in order (-1: none).
struct StealCase {
  const char* name;
  std::string kinds;
  std::vector<int> to_loop;
  std::vector<int> to_shot;
  std::vector<int> restart;
  std::string then;
  std::vector<int> cut;
};

std::string padded(std::string head, char fill, std::string tail = {}) {
  head.append(static_cast<std::size_t>(kVoices) - head.size() - tail.size(), fill);
  return head + tail;
}

TEST_F(Voices, StealTable) {
  const std::vector<StealCase> cases = {
      {"a free voice while one is left", padded("", 'S').substr(1), {}, {}, {}, "SS", {-1, 0}},
      {"the oldest shot, though a loop is older", padded("L", 'S'), {}, {}, {}, "SS", {1, 2}},
      {"the oldest loop when all loop, then the new shot",
       padded("", 'L'),
       {},
       {},
       {},
       "SL",
       {0, kVoices}},
      {"shots before loops, then loops by age", padded("LS", 'L'), {}, {}, {}, "LLL", {1, 0, 2}},
      {"a restarted sound is young again", padded("", 'S'), {}, {}, {0, 1}, "SS", {2, 3}},
      {"the voice of an ended blip is free", padded("SB", 'S'), {}, {}, {}, "SS", {-1, 0}},
      {"a shot turned loop keeps its age among loops",
       padded("SL", 'L'),
       {0},
       {},
       {},
       "LL",
       {0, 1}},
      {"a loop turned shot keeps its age among shots", padded("L", 'S'), {}, {0}, {}, "SS", {0, 1}},
      {"switched in the middle, it ranks in the middle",
       padded("LSL", 'L'),
       {1},
       {},
       {},
       "LLL",
       {0, 1, 2}},
      {"switched and restarted, it is the youngest",
       padded("LSL", 'L'),
       {1},
       {},
       {1},
       "LLL",
       {0, 2, 3}},
  };
  for (const StealCase& c : cases) {
    SCOPED_TRACE(c.name);
    players.clear();
    world = std::make_unique<World>();
    for (const char k : c.kinds) add_player(k == 'L', k == 'B' ? kBlip : kLong).play();
    world->step(kFrame);
    for (const int i : c.to_loop) players[static_cast<std::size_t>(i)]->loop = true;
    for (const int i : c.to_shot) players[static_cast<std::size_t>(i)]->loop = false;
    world->step(kFrame);
    for (const int i : c.restart) players[static_cast<std::size_t>(i)]->play();
    std::vector<int> cut;
    for (const char k : c.then) {
      const std::vector<bool> before = playing_now();
      add_player(k == 'L').play();
      const std::vector<int> now = cut_since(before);
      ASSERT_LE(now.size(), 1u);
      cut.push_back(now.empty() ? -1 : now.front());
    }
    EXPECT_EQ(cut, c.cut);
    EXPECT_EQ(world->audio().playing_count(), std::min(kVoices, static_cast<int>(players.size())));
  }
}

TEST_F(Voices, LongMixedSequenceStealsAsTheSimpleRuleSays) {
  // The rule kept plainly beside the system: who plays, when they started, and the loop flag the
  // system has seen (a change reaches it at the next frame).
  struct Model {
    std::uint64_t started;
    bool loop;
  };
  std::map<int, Model> model;
  std::uint64_t clock = 0;
  constexpr int kPlayers = 90;
  for (int i = 0; i < kPlayers; ++i) add_player(i % 7 == 0);
  std::mt19937 random(20261224);
  const auto play = [&](int i) {
    AudioPlayer& p = *players[static_cast<std::size_t>(i)];
    if (model.count(i) == 0 && static_cast<int>(model.size()) == kVoices) {
      auto victim = model.end();
      for (const bool loops : {false, true}) {
        for (auto it = model.begin(); it != model.end(); ++it)
          if (it->second.loop == loops &&
              (victim == model.end() || it->second.started < victim->second.started))
            victim = it;
        if (victim != model.end()) break;
      }
      model.erase(victim);
    }
    model[i] = {clock++, p.loop};
    p.play();
  };
  for (int step = 0; step < 4000; ++step) {
    const int i = static_cast<int>(random() % kPlayers);
    AudioPlayer& p = *players[static_cast<std::size_t>(i)];
    switch (random() % 10) {
      case 0:
        p.stop();
        model.erase(i);
        break;
      case 1:
        p.loop = !p.loop;
        break;
      case 2:
        world->step(kFrame);
        for (auto& [index, m] : model) m.loop = players[static_cast<std::size_t>(index)]->loop;
        break;
      default:
        play(i);
    }
    for (int k = 0; k < kPlayers; ++k)
      ASSERT_EQ(players[static_cast<std::size_t>(k)]->is_playing(), model.count(k) == 1)
          << "player " << k << " at step " << step;
  }
}

}  // namespace
}  // namespace kilat
