/*
 * Runs the stage's object manager with its real templates and checks what it hands out, keeps in
 * its lists and takes back. The tests place items and hurdles straight into the manager, then
 * query it, clean it up or refresh it against a runner they move by hand. Some changes show at
 * once and others only after the next refresh, so the order of calls in a test is part of what it
 * checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/app/audio/audio_manager.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_play_data.h"
#include "drive/essentials.h"
#include "engine/scene/world.h"
#include "engine/templates/templates.h"
#include "run/objects/hurdle.h"
#include "run/objects/item.h"
#include "run/runner/field_hit_box.h"
#include "run/runner/player.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "run/stage/map_data_manager.h"
#include "support/player_state.h"

namespace tambrel {
namespace {

// The manager with its real templates, beside a driver that never starts and a runner that stands still.
class FieldObjects : public testing::Test {
 protected:
  void SetUp() override {
    StartEssentials();
    SignInSamplePlayer();
    const Ref<Node> dormant = Node::Create("dormant");
    // The node is switched off before any component joins it, which keeps the driver from
    // starting. The instance slots are therefore filled by hand, as are the driver's camera, audio
    // and players.
    dormant->SetActive(false);
    const Ref<GamePlay> play = InstanceSlot<GamePlay>() = dormant->AddComponent<GamePlay>();
    InstanceSlot<MapDataManager>() = dormant->AddComponent<MapDataManager>();
    play->cameraManager = Templates::Instantiate<GameCameraManager>("Stage/Camera");
    play->audioManager = Templates::Instantiate<AudioManager>("System/AudioManager");
    play->audioManager->LoadAudioData(
        ResourceManager::Instance()->GetDownloadAudioList(ResourceManager::DownloadAudio::GamePlay));
    play->audioManager->Init();
    // The runner hangs under the switched-off node as well, so frames do not move it and its x is
    // whatever a test sets.
    play->players = {runner = Templates::Instantiate<Player>("Stage/Runner", dormant)};
    Templates::Instantiate("Stage/Effects");
    field = Templates::Instantiate<GameObjectManager>("Stage/Objects");
    world.Step();
  }

  World world;
  Ref<Player> runner;
  Ref<GameObjectManager> field;
};

TEST_F(FieldObjects, ARestartedLoadingReportsOnlyToItsLastCaller) {
  GamePlayData::Get().readyBossId = "B";
  int first = 0;
  int second = 0;
  field->InitAsync([&] { ++first; });
  world.Step();
  // The second call comes one frame into the first loading and takes its place, so the first
  // callback must not run, not even late.
  field->InitAsync([&] { ++second; });
  world.Run(0.3f);

  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The sizes are exact, so copies left over from the broken-off loading would show up as a larger
  // stock.
  EXPECT_EQ(field->GetItemsStar().size(), 100u);
  EXPECT_EQ(field->GetItemsCoin().size(), 80u);
  EXPECT_TRUE(field->GetActiveItems().empty());
  EXPECT_TRUE(field->GetUsingHurdles().empty());
}

TEST_F(FieldObjects, AnItemGoesBackOnceItIsOutOfTheShiftedView) {
  GameCameraManager::Instance()->SetCameraTechOffset(5, 0, 0);
  field->SetNewItem(ItemType::MAGNET, 100, 60);
  field->GetActiveItems().at(0)->SetX(100);

  // With the camera offset of 5, the item at 100 is exactly 45 behind the runner, which still
  // counts as in view. At 145.1 it is just past the limit and goes back.
  runner->SetX(145);
  field->RefreshAllElements(*runner);
  EXPECT_EQ(field->GetActiveItems().size(), 1u);
  runner->SetX(145.1f);
  field->RefreshAllElements(*runner);
  EXPECT_TRUE(field->GetActiveItems().empty());
  // Leaving the active list does not destroy the item: the manager still holds the one copy it
  // made.
  EXPECT_EQ(field->GetItems().size(), 1u);
}

TEST_F(FieldObjects, QueuedWingStarsComeOneAFrame) {
  for (int i = 0; i < 2; ++i) field->CreateWingStar(false, ItemType::STAR1, 20, 60, 40);
  // Both stars are queued before the first refresh. Each refresh makes one of them, and the third
  // finds the queue empty, so the count stays at 2.
  for (const size_t expected : {1u, 2u, 2u}) {
    field->RefreshAllElements(*runner);
    EXPECT_EQ(field->GetNode().GetComponentsInChildren<Item>().size(), expected);
  }
}

// Everything the runner could run into, as one box that covers the stage.
FieldHitBox WholeStage() {
  FieldHitBox box;
  box.SetBoxRange(-1000, 1000, 1000, -1000);
  box.RefreshData(0, 0, 0);
  return box;
}

TEST_F(FieldObjects, TheAllKillBreaksStonesTakesBallsAndSparesWhatIsAhead) {
  const Ref<Hurdle> stake = field->SetNewHurdle("STK", "1", 10, 0);
  const Ref<Hurdle> stone = field->SetNewHurdle("STONE", "2", 20, 0);
  const Ref<Hurdle> fireball = field->SetNewFireball("FB", "3", 30, 0);
  const Ref<Hurdle> farStone = field->SetNewHurdle("STONE", "4", 200, 0);
  ASSERT_EQ(field->GetHitFireBall(WholeStage()), fireball);

  field->RemoveAllDangerousFieldObjects(100);
  EXPECT_FALSE(stake->IsActiveSelf());
  // The stake leaves the list at once, but the broken stone is only switched off and keeps its
  // place until the next refresh. Code that walks this list must expect entries that are off. The
  // far stone at 200 lies beyond the reach of 100.
  EXPECT_THAT(field->GetUsingHurdles(), testing::ElementsAre(stone, farStone));
  EXPECT_FALSE(stone->IsActiveSelf());
  EXPECT_TRUE(farStone->IsActiveSelf());
  // This query also answers balls that are switched off, so a null here shows that the fireball
  // was taken out of its list and not merely hidden.
  EXPECT_EQ(field->GetHitFireBall(WholeStage()), nullptr);

  field->RefreshAllElements(*runner);
  EXPECT_THAT(field->GetUsingHurdles(), testing::ElementsAre(farStone));
}

TEST_F(FieldObjects, HitQueriesAnswerTheFirstInTheirOrderAndTestOnlyWhatTheyMust) {
  const Ref<Hurdle> fireball = field->SetNewFireball("FB", "1", 10, 0);
  const Ref<Hurdle> iceball = field->SetNewIceball("IB", "2", 10, 0);
  // Both balls stand at the same place, so only the order of the search decides: the ball query
  // looks at ice before fire, while the dangerous query answers with fire.
  EXPECT_EQ(field->GetHitBallHurdle(WholeStage()), iceball);
  EXPECT_EQ(field->GetHitDangerousHurdle(WholeStage()), fireball);

  // A ball that is already out still counts for a shot, but not for a bubble.
  fireball->SetActive(false);
  iceball->SetActive(false);
  EXPECT_EQ(field->GetHitDangerousHurdle(WholeStage()), fireball);
  EXPECT_EQ(field->GetHitFireBall(WholeStage()), fireball);
  EXPECT_EQ(field->GetHitBallHurdle(WholeStage()), nullptr);

  const Ref<Hurdle> stake = field->SetNewHurdle("STK", "3", 20, 0);
  const Ref<Hurdle> candyStake = field->SetNewHurdle("CANDYSTK", "4", 20, 0);
  // The stake is answered ahead of the fireball, which is still listed and was the answer a moment
  // ago.
  EXPECT_EQ(field->GetHitDangerousHurdle(WholeStage()), stake);
  EXPECT_EQ(field->GetHitStakeHurdle(WholeStage()), stake);
  stake->SetActive(false);
  candyStake->SetActive(false);
  // With both switched off, the query passes over the plain stake but still answers the candy one,
  // so it tests only the plain kind for being on.
  EXPECT_EQ(field->GetHitStakeHurdle(WholeStage()), candyStake);
}

TEST_F(FieldObjects, ASkillRainbowIsSixLinkedPiecesAndALaterOneLeavesItsLinksAlone) {
  field->MakeSkillRainbow(10, 5, true);
  field->MakeSkillRainbow(60, 5, true);
  const std::vector<Ref<Hurdle>>& pieces = field->GetUsingHurdles();
  ASSERT_EQ(pieces.size(), 12u);
  for (int rainbow = 0; rainbow < 2; ++rainbow) {
    for (int piece = 0; piece < 6; ++piece) {
      // The list holds the first rainbow at 0 to 5 and the second at 6 to 11. Piece 2 of the
      // second is entry 8, with code R_1_2 and x = 60 + 2 * 4.8 = 69.6.
      const Hurdle& hurdle = *pieces[rainbow * 6 + piece];
      const std::string code = "R_" + std::to_string(rainbow) + "_";
      EXPECT_EQ(hurdle.GetUniqueCode(), code + std::to_string(piece));
      EXPECT_NEAR(hurdle.GetX(), (rainbow == 0 ? 10 : 60) + piece * 4.8f, 1e-4f);
      EXPECT_EQ(hurdle.GetY(), 5);
      const std::string* link = hurdle.GetOptionValue("LCODE");
      // Each piece names the next one, and the last names none, so the chain ends there. The
      // rainbow's number in the code keeps R_0_5 from leading into R_1_0.
      if (piece < 5) {
        ASSERT_TRUE(link);
        EXPECT_EQ(*link, code + std::to_string(piece + 1));
      } else {
        EXPECT_FALSE(link);
      }
    }
  }
}

TEST_F(FieldObjects, TheCleanUpsLeaveWhatTheyAreNotMeantToTake) {
  field->SetNewItem(ItemType::MAGNET, 10, 0);
  field->SetNewHurdle("BB", "", 10, 0);
  const Ref<Hurdle> ring = field->SetNewRingHurdle("", 10, 0);
  const Ref<Hurdle> mace = field->SetNewMaceHurdle("", 10, 0);

  // The finish of a single stage keeps the scenery of the ending.
  field->RemoveAllFieldObjects_Undeco();
  EXPECT_TRUE(field->GetActiveItems().empty());
  EXPECT_TRUE(field->GetUsingHurdles().empty());
  EXPECT_TRUE(ring->IsActiveSelf());
  EXPECT_TRUE(mace->IsActiveSelf());

  // The full clean-up also takes the ring, which the one before had spared, but the mace stays on
  // through both.
  field->RemoveAllFieldObjects();
  EXPECT_FALSE(ring->IsActiveSelf());
  EXPECT_TRUE(mace->IsActiveSelf());
}

}  // namespace
}  // namespace tambrel
