/*
 * Checks which sounds an AudioManager starts, keeps and stops, and how its music fades. The
 * fixture builds the manager from a small mounted prefab; the tests then call it by sound name and
 * let time pass through the driver. Effects are judged by how many entries of soundSource are
 * playing, music by the state of bgmSource.
 */
#include "core/app/audio/audio_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/base/fault.h"
#include "engine/templates/templates.h"
#include "support/essentials.h"

namespace tambrel {
namespace {

using testing::ElementsAre;

class Audio : public EssentialsTest {
 protected:
  void SetUp() override {
    EssentialsTest::SetUp();
    // B stands in both packs with different sounds, so a lookup shows which pack wins.
    Assets::Current().MountFiles({{"Player.prefab", R"(
      <use template="System/AudioManager" players="3">
        <AudioData name="audioDatas" soundNames="A B LOOP HEY_1 HEY_2 HEY_10"
                   sounds="SFX_BOX_COIN SFX_BOX_RUBY SFX_UI_START SFX_COMMON_OPEN SFX_COMMON_CLOSE SFX_COMMON_LOCK"/>
        <AudioData name="audioDatas" soundNames="B" sounds="SFX_COMMON_BUY"/>
      </use>)"}});
    audio = Templates::Instantiate<AudioManager>("Player");
  }

  int Playing() const {
    return std::ranges::count_if(audio->soundSource, [](auto source) { return source->IsPlaying(); });
  }

  Ref<AudioManager> audio;
};

TEST_F(Audio, ABurstPlaysOnceAndTheMuteSilencesAll) {
  audio->PlaySound("A");
  audio->PlaySound("A");
  EXPECT_EQ(Playing(), 1);
  // Two calls in a row merge into one sound; 0.07 seconds later the same name starts a second one.
  driver->Wait(0.07f);
  audio->PlaySound("A");
  EXPECT_EQ(Playing(), 2);

  AudioManager::SetVolumeSound(0);
  audio->PlaySound("B");
  EXPECT_EQ(Playing(), 0);
}

TEST_F(Audio, ALoopOutlastsOtherEffectsForHalfAMinute) {
  const auto playOthers = [&] {
    for (const char* name : {"A", "B", "A", "B"}) audio->PlaySound(name);
  };
  audio->PlayLoopSound("LOOP");
  playOthers();
  // By now A and B have ended and the loop alone sounds. The same four calls that spared it when
  // it was new now end it.
  driver->Wait(31);
  EXPECT_TRUE(audio->IsLoopSoundPlaying("LOOP"));
  EXPECT_EQ(Playing(), 1);
  playOthers();
  EXPECT_FALSE(audio->IsLoopSoundPlaying("LOOP"));
}

TEST_F(Audio, LaterPacksWinAndVariantsFormGroups) {
  EXPECT_EQ(audio->GetSound("B").Name(), "SFX_COMMON_BUY");
  std::set<std::string> heard;
  // The empty name comes from a source without a clip. HEY_10 (SFX_COMMON_LOCK) must not turn up
  // beside HEY_1 and HEY_2.
  for (int round = 0; round < 20; ++round) {
    audio->PlayRandomSound("HEY");
    for (const auto& source : audio->soundSource) heard.insert(source->Clip().Name());
  }
  EXPECT_THAT(heard, ElementsAre("", "SFX_COMMON_CLOSE", "SFX_COMMON_OPEN"));
}

TEST_F(Audio, MusicFadesOutButNewMusicIsNotFaded) {
  audio->LoadAudioData({"BGM_Lobby", "BGM_Title", "NoSuchPack"});
  audio->Init();
  audio->PlayBgm("BGM_Lobby");
  audio->StopBgm();
  driver->Wait(1);
  EXPECT_NEAR(audio->bgmSource->Volume(), 0.5f, 0.11f);

  audio->PlayBgm("BGM_Title");
  // The volume was near half after one second, so a fade takes about two. Three seconds would show
  // an old fade that carried over to the new music.
  driver->Wait(3);
  EXPECT_TRUE(audio->bgmSource->IsPlaying());
  EXPECT_EQ(audio->bgmSource->Volume(), 1);
  audio->StopBgm();
  driver->Wait(2.5f);
  EXPECT_FALSE(audio->bgmSource->IsPlaying());
}

// A player keeps its clip once the sound is over: stopping a name stops the one that still sounds.
TEST_F(Audio, StoppingASoundStopsTheOneThatStillSounds) {
  audio->PlaySound("A");
  driver->Until([&] { return Playing() == 0; }, "the first sound ends");
  audio->PlaySound("A");
  ASSERT_EQ(Playing(), 1);
  audio->StopSound("A");
  EXPECT_EQ(Playing(), 0);
}

TEST_F(Audio, AnUnknownNameIsAFaultUnlessMutedPacksWereLeftOut) {
  audio->PlaySound("TYPO");
  EXPECT_EQ(TakeFaults().size(), 1u);

  AudioManager::SetVolumeBgm(0);
  audio->LoadAudioData({"BGM_Lobby"}, true);
  audio->Init();
  audio->PlayBgm("BGM_Lobby");
  EXPECT_FALSE(audio->bgmSource->IsPlaying());
}

}  // namespace
}  // namespace tambrel
