// Audio players in a headless world: playback runs on real frame time at any time scale, ends
// with the clip, loops, restarts, stops with its object, and shares a fixed number of voices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_player.h"
#include "platform/audio/audio_system.h"
#include "platform/backend/sdl_audio_output.h"
#include "platform/core/world.h"
#include "support/log_capture.h"

namespace kilat {
namespace {

using testing::kFrame;

// Clips of known length are played in a world stepped by a fixed frame, so lengths can be checked
// by counting frames: half a second is 30. The first group of tests looks at what the players and
// the audio system report. The second installs an output whose mixer the test pulls by hand and
// checks the samples themselves; there a play, stop or volume change is followed by one world step
// before listening, because the step hands it to the mixer. The last test goes through SDL's dummy
// driver.
ClipPtr constant_clip(float seconds, float value = 0.5f) {
  // Adding 0.5 rounds to the nearest sample, so a product just under a whole number does not lose
  // one.
  const auto count = static_cast<std::size_t>(seconds * AudioClip::kSampleRate + 0.5f);
  return make_clip("constant", std::vector<float>(count, value));
}

class AudioPlayback : public ::testing::Test {
 protected:
  AudioPlayer& player_on(GameObject& object, ClipPtr clip) {
    AudioPlayer& player = object.add<AudioPlayer>();
    player.clip = std::move(clip);
    return player;
  }
  /// Frames stepped until the player falls silent (at most `limit`).
  int frames_until_silent(const AudioPlayer& player, int limit = 1000) {
    int count = 0;
    // The limit turns a sound that never ends into a wrong count instead of a hang.
    while (player.is_playing() && count < limit) {
      world.step(kFrame);
      ++count;
    }
    return count;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }

  // Members are destroyed in reverse order, so the capture outlives the world, and `object` needs
  // `world` to be built first.
  testing::LogCapture capture;
  World world;
  GameObject& object = world.create_object("speaker");
};

TEST_F(AudioPlayback, PlaysForItsLengthOfRealTimeAtEveryTimeScale) {
  // If playback followed game time, scale 3 would end after 10 frames, 0.25 after 120 and 0 never.
  for (const float scale : {1.0f, 0.0f, 0.25f, 3.0f}) {
    SCOPED_TRACE(scale);
    world.time().time_scale = scale;
    AudioPlayer& player = player_on(object, constant_clip(0.5f));
    EXPECT_FALSE(player.is_playing());
    player.play();
    EXPECT_TRUE(player.is_playing());  // at once, before any frame
    EXPECT_EQ(frames_until_silent(player), 30);
    world.destroy(player);
  }
}

TEST_F(AudioPlayback, LoopPlaysOnUntilSwitchedOffThenFinishesItsPass) {
  world.time().time_scale = 0;
  AudioPlayer& player = player_on(object, constant_clip(0.5f));
  player.loop = true;
  player.play();
  frames(135);  // 2.25 s: a quarter into the fifth pass
  EXPECT_TRUE(player.is_playing());
  player.loop = false;
  // Four passes take 120 of the 135 frames, so the fifth has played 15 and has 15 left.
  EXPECT_EQ(frames_until_silent(player), 15);
}

TEST_F(AudioPlayback, PlayAgainRestartsFromTheBeginning) {
  AudioPlayer& player = player_on(object, constant_clip(0.5f));
  player.play();
  frames(20);
  player.play();
  // The full 30 frames again, not the 10 that were left of the first play.
  EXPECT_EQ(frames_until_silent(player), 30);
}

TEST_F(AudioPlayback, StopEndsAtOnceAndIsHarmlessWhenNothingPlays) {
  AudioPlayer& player = player_on(object, constant_clip(1.0f));
  player.stop();
  EXPECT_FALSE(player.is_playing());
  player.play();
  frames(3);
  player.stop();
  EXPECT_FALSE(player.is_playing());
  player.stop();
  frames(1);
  EXPECT_EQ(world.audio().playing_count(), 0);
}

TEST_F(AudioPlayback, ClipChangedWhilePlayingWaitsForTheNextPlay) {
  AudioPlayer& player = player_on(object, constant_clip(0.5f));
  player.play();
  player.clip = constant_clip(2.0f);
  // The sound keeps the clip it was started with, though the field already holds the two-second
  // one.
  EXPECT_EQ(frames_until_silent(player), 30);
  player.play();
  EXPECT_EQ(frames_until_silent(player), 120);
}

TEST_F(AudioPlayback, DestroyingTheObjectOrThePlayerStopsIt) {
  GameObject& other = world.create_object("other");
  AudioPlayer& on_object = player_on(object, constant_clip(1.0f));
  AudioPlayer& alone = player_on(other, constant_clip(1.0f));
  on_object.play();
  alone.play();
  // One call destroys a whole object, the other just the player component. The frame is then
  // stepped in two halves, so both players can still be asked before they go.
  world.destroy(Obj(object));
  world.destroy(alone);
  world.advance(kFrame);  // both still exist until the end of the frame, already silent
  EXPECT_FALSE(on_object.is_playing());
  EXPECT_FALSE(alone.is_playing());
  world.finish_frame();
  // The two references must not be used after the frame has finished, so the system's count is
  // checked instead.
  EXPECT_EQ(world.audio().playing_count(), 0);
}

TEST_F(AudioPlayback, InactiveObjectOrDisabledPlayerStopsAndDoesNotResume) {
  GameObject& child = world.create_object("child", &object);
  AudioPlayer& player = player_on(child, constant_clip(1.0f));
  player.play();
  object.set_active(false);  // the parent: the child is inactive too
  // Deactivation is checked after a frame, while a play() on an inactive object is refused at
  // once, and so is one on a disabled player.
  frames(1);
  EXPECT_FALSE(player.is_playing());
  player.play();
  EXPECT_FALSE(player.is_playing());
  object.set_active(true);
  frames(1);
  EXPECT_FALSE(player.is_playing());

  player.play();
  player.set_enabled(false);
  EXPECT_FALSE(player.is_playing());
  player.play();
  EXPECT_FALSE(player.is_playing());
}

TEST_F(AudioPlayback, PlayWithoutAClipIsLoggedAndSilent) {
  AudioPlayer& player = player_on(object, nullptr);
  player.play();
  EXPECT_FALSE(player.is_playing());
  EXPECT_TRUE(capture.contains("audio player on \"speaker\" has no clip"));
  // An empty clip is a separate case from a null one: there is a clip, but no samples to play.
  player.clip = make_clip("empty", {});
  player.play();
  EXPECT_FALSE(player.is_playing());
}

TEST_F(AudioPlayback, VoicesRunOutByStealingTheOldestShortSoundFirst) {
  AudioPlayer& music = player_on(world.create_object("music"), constant_clip(1.0f));
  music.loop = true;
  music.play();
  std::vector<AudioPlayer*> shots;
  // With the music this makes kMaxVoices + 3 sounds, three too many. No frame passes, so none ends
  // by itself, and the three oldest shots lose their voices; the music is older still but loops.
  for (int i = 0; i < AudioSystem::kMaxVoices + 2; ++i) {
    shots.push_back(&player_on(world.create_object("shot"), constant_clip(5.0f)));
    shots.back()->play();
  }
  EXPECT_EQ(world.audio().playing_count(), AudioSystem::kMaxVoices);
  EXPECT_TRUE(music.is_playing());
  EXPECT_FALSE(shots[0]->is_playing());
  EXPECT_FALSE(shots[1]->is_playing());
  EXPECT_FALSE(shots[2]->is_playing());
  EXPECT_TRUE(shots[3]->is_playing());
  EXPECT_TRUE(shots.back()->is_playing());
  // A restart counts as new: the restarted sound is no longer the oldest.
  shots[3]->play();
  // One more sound needs a voice, and shot 4 is now the oldest that does not loop.
  player_on(world.create_object("late"), constant_clip(5.0f)).play();
  EXPECT_TRUE(shots[3]->is_playing());
  EXPECT_FALSE(shots[4]->is_playing());
}

// ---------------------------------------------------------------- what the output hears

/// A mixer the test drives by hand, standing in for the sound device.
class ManualOutput final : public AudioOutput {
 public:
  // No real lock is needed, because the test's own thread both feeds the mixer and reads from it.
  Mixer* lock() override { return &mixer; }
  void unlock() override {}
  std::vector<float> listen(std::size_t count) {
    std::vector<float> out(count);
    mixer.mix(out, 1);
    return out;
  }
  Mixer mixer;
};

class AudioHandover : public AudioPlayback {
 protected:
  AudioHandover() {
    auto output = std::make_unique<ManualOutput>();
    // The pointer is taken before ownership moves to the audio system, and is valid only while the
    // system keeps this output.
    device = output.get();
    // At full master gain, a heard sample is simply the clip's sample times the player's volume.
    world.audio().set_master_gain(1);
    world.audio().set_output(std::move(output));
  }
  ManualOutput* device = nullptr;
};

// Samples rise steadily from 0 towards 0.5, so a heard value tells the position in the clip: with
// 44100 samples, number 22050 is 0.25.
ClipPtr ramp_clip(std::size_t count) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i)
    samples[i] = 0.5f * static_cast<float>(i) / static_cast<float>(count);
  return make_clip("ramp", std::move(samples));
}

TEST_F(AudioHandover, VolumeChangesReachASoundAlreadyPlayingWithoutAJump) {
  AudioPlayer& player = player_on(object, constant_clip(1.0f, 0.5f));
  player.play();
  frames(1);
  EXPECT_NEAR(device->listen(256).back(), 0.5f, 1e-6);
  player.volume = 0.2f;
  frames(1);
  // The level must glide from 0.5 to 0.5 × 0.2 = 0.1, so the first sample is still near the old
  // one.
  const std::vector<float> heard = device->listen(2048);
  EXPECT_GT(heard.front(), 0.49f);
  EXPECT_NEAR(heard.back(), 0.1f, 1e-3);
  player.volume = 7;  // clamped to 1
  frames(1);
  EXPECT_NEAR(device->listen(2048).back(), 0.5f, 1e-3);
}

TEST_F(AudioHandover, StopFadesOutWithinMilliseconds) {
  AudioPlayer& player = player_on(object, constant_clip(1.0f, 0.5f));
  player.play();
  frames(1);
  (void)device->listen(64);
  player.stop();
  frames(1);
  const std::vector<float> heard = device->listen(512);
  EXPECT_GT(heard.front(), 0.45f);  // no click: it fades
  // A fade may only fall; any rise would mean the sound had jumped or started again.
  for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_LE(heard[i], heard[i - 1]);
  EXPECT_EQ(heard[Mixer::kFadeFrames + 1], 0.0f);
}

TEST_F(AudioHandover, InactiveObjectFallsSilent) {
  AudioPlayer& player = player_on(object, constant_clip(1.0f, 0.5f));
  player.play();
  frames(1);
  object.set_active(false);
  frames(1);
  EXPECT_EQ(device->listen(512).back(), 0.0f);
}

TEST_F(AudioHandover, RestartPlaysTheClipFromItsFirstSample) {
  const ClipPtr ramp = ramp_clip(44100);
  AudioPlayer& player = player_on(object, ramp);
  player.play();
  frames(1);
  (void)device->listen(10000);
  player.play();
  frames(1);
  const std::vector<float> heard = device->listen(400);
  // Sample 399 of the ramp is about 0.0045. Had the old sound carried on, it would be near 0.118
  // here.
  EXPECT_NEAR(heard[399], ramp->samples()[399], 1e-6);  // the old sound's fade is over
}

TEST_F(AudioHandover, NewOutputHearsPlayingSoundsFromWhereTheyAre) {
  world.audio().set_output(std::make_unique<NullAudioOutput>());
  const ClipPtr ramp = ramp_clip(44100);
  AudioPlayer& player = player_on(object, ramp);
  player.play();
  frames(30);  // half a second unheard
  auto output = std::make_unique<ManualOutput>();
  ManualOutput& late = *output;
  world.audio().set_output(std::move(output));
  frames(1);
  // The tolerance is about 88 samples of the ramp, well under the 735 in a frame, so a start one
  // frame off would fail.
  EXPECT_NEAR(late.listen(1).front(), ramp->samples()[22050], 1e-3);
}

TEST(AudioDevice, OpensPlaysAndClosesOnTheDummyDriver) {
  // The last argument 0 keeps a driver already chosen in the environment. This must come before
  // the device is opened.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::LogCapture capture;
  World world;
  if (!world.audio().open_device(SdlAudioOutput::open())) GTEST_SKIP() << "no dummy audio driver";
  AudioPlayer& player = world.create_object("speaker").add<AudioPlayer>();
  player.clip = constant_clip(0.5f);
  player.loop = true;
  player.play();
  for (int i = 0; i < 10; ++i) world.step(kFrame);
  world.audio().close_device();
  // Playback is kept by the world, not the device, so closing the device does not end the sound.
  EXPECT_TRUE(player.is_playing());
  EXPECT_TRUE(
      world.audio().open_device(SdlAudioOutput::open()));  // and again, with the sound under way
  world.step(kFrame);
}

}  // namespace
}  // namespace kilat
