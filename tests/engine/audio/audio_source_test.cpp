/*
 * Plays clips on an AudioSource and checks its state and clock, with no device or with one that
 * mixes into memory. Play sets and starts a clip, and Listen mixes a stretch of sound, then steps
 * the world by the same time.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

class AudioSourceTest : public testing::Test {
 protected:
  void Play(std::string name) {
    source->SetClip(AudioClip(std::move(name)));
    source->Play();
  }

  // The highest value heard while that much time passes in one frame.
  int Listen(AudioDevice& device, float seconds) {
    std::vector<int16_t> heard(size_t{2} * RoundToInt(seconds * AudioDevice::kMixRate));
    device.Mix(heard);
    world.Step(seconds);
    return std::ranges::max(heard);
  }

  World world;
  Ref<AudioSource> source = Node::Create("speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, FollowsRealTimeAndPitchWithNoDevice) {
  Time::SetScale(0);
  Play("BGM_Title");
  world.Run(1);
  source->SetPitch(2);
  world.Run(1);
  source->Pause();
  world.Run(1);
  EXPECT_FALSE(source->IsPlaying());
  source->Resume();
  EXPECT_TRUE(source->IsPlaying());
  // One second at pitch 1 and one at pitch 2 make 3, the paused second adds nothing, and the time
  // scale of 0 has no effect.
  EXPECT_NEAR(source->PlayTime(), 3, 0.05f);
  source->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, EndsWithItsClipUnlessLooping) {
  for (const bool loop : {false, true}) {
    source->SetLoop(loop);
    Play("SFX_COMMON_POSITIVE");
    world.Run(1);
    EXPECT_EQ(source->IsPlaying(), loop);
    EXPECT_LT(source->PlayTime(), source->Clip().Length());
  }
}

TEST_F(AudioSourceTest, MissingAndDamagedClipsAreReportedAndSilent) {
  Assets::Current().MountFiles({{"Torn.ogg", Assets::Current().Read("SFX_COMMON_BUY.ogg")->substr(0, 300)}});
  for (const char* name : {"Absent", "Torn"}) {
    Play(name);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(TakeFaults().size(), 1u);
  }
}

TEST_F(AudioSourceTest, EffectsAreHeardUnlessMuted) {
  AudioDevice device(AudioDevice::Output::Memory);
  Play("SFX_COMMON_POSITIVE");
  EXPECT_GT(Listen(device, 0.5f), 3000);
  // The clip is over by now, so near silence is expected even before the mute is tried.
  EXPECT_LT(Listen(device, 0.1f), 10);
  source->SetMute(true);
  source->Play();
  EXPECT_LT(Listen(device, 0.5f), 10);
}

TEST_F(AudioSourceTest, MusicStreamsThroughItsLoopAndRecoversFromAStall) {
  AudioDevice device(AudioDevice::Output::Memory);
  source->SetLoop(true);
  source->SetPitch(4);
  Play("BGM_Title");
  // At pitch 4 each 0.05 seconds use up 0.2 of the clip, and 6 seconds more than its length carry
  // the music past the loop.
  for (float played = 0; played < source->Clip().Length() + 6; played += 0.2f) {
    ASSERT_GT(Listen(device, 0.05f), 300) << played;
  }
  // One mix of 2 seconds asks for 8 seconds of music with no step in between. Its own result does
  // not matter, only that the sound comes back.
  Listen(device, 2);
  EXPECT_GT(Listen(device, 0.05f), 300);
}

}  // namespace
}  // namespace tambrel
