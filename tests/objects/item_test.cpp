/*
 * Places items next to a lone runner and checks what they pay, how long their effects last and
 * what a reused object keeps from before. Put hands an item to the object manager, and Play then
 * moves the runner, camera and field together, frame by frame. An item is taken by touch at chest
 * height, by a magnet, or directly through StartAquire when the test wants to choose the moment.
 * Score and counters add up over a test, so most expected values are running sums. The last tests
 * turn to the red zone, the rainbow road and the portal.
 */
#include "run/objects/item.h"

#include "../runner/player/lone_runner.h"
#include "engine/render/animated_sprite.h"
#include "engine/templates/templates.h"
#include "engine/text/world_text.h"
#include "run/objects/calculate_zone_rainbow_way.h"
#include "run/objects/game_portal_effect.h"
#include "run/objects/game_red_zone.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/element_options.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"

namespace tambrel {
namespace {

using enum ItemType;

// A runner on flat land with the real pools, in which the test places things by hand.
class Items : public LoneRunner {
 protected:
  // The first height is one the runner touches while running. The second is far above it, so an
  // item there is taken just by a magnet or by a direct call.
  static constexpr float kChestY = kGround + 2.5f;
  static constexpr float kOutOfReachY = 24;

  void SetUp() override {
    Start(Fields("0:1", 900));
    play->cameraManager->SetLimitRangeLock(false);
    // Emptied before the template makes a new manager, so that no earlier one is left in the
    // shared slot.
    InstanceSlot<GameObjectManager>() = {};
    field = Templates::Instantiate<GameObjectManager>("Stage/Objects");
  }

  // The runner steps first, so the camera and the items see where it is in this frame. Run,
  // inherited from the fixture, leaves the field alone. Play(kFrame) is exactly one frame.
  void Play(float seconds) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) {
      Step();
      play->cameraManager->Refresh(runner->GetPosVec(), 0);
      field->RefreshAllElements(*runner);
    }
  }
  // Relies on a new item being added at the end of the active list. The reference may still be
  // read after the item has left that list, as the first test does.
  Item& Put(ItemType type, float ahead, float y = kChestY, std::string_view options = "") {
    field->SetNewItem(type, runner->GetX() + ahead, y, false, -1, ParseElementOptions(options));
    return *field->GetActiveItems().back();
  }
  double Score() const { return play->scoreData.GetBaseScore(); }

  Ref<GameObjectManager> field;
};

TEST_F(Items, EachKindPaysOnceAndLeaves) {
  // The figures are what a single item adds: COIN2 pays points but no gold, COIN_20 gold but no
  // points, and the currency item neither. The rows with a timer must come out as if the item had
  // been paid once, whether by touch or by the timer.
  const struct {
    ItemType type;
    const char* options;
    double score;
    float gold;
  } cases[] = {{STAR1, "", 5, 0},
               {STAR3, "WG#Y", 90, 0},
               {STAR4, "", 25, 0},
               {STAR5, "WG#Y", 400, 0},
               {COIN1, "", 10, 1},
               {COIN2, "", 10, 0},
               {COIN4, "", 50, 2},
               {COIN5, "", 300, 25},
               {COIN_20, "", 0, 20},
               {GUIDE_COIN, "", 20, 1},
               {SCORE_TICKET2, "", 7000, 0},
               {COIN1, "AQUIRETIMER#0", 10, 1},
               // Touched first, and still flying to the counter as its timer runs out.
               {COIN1, "AQUIRETIMER#0.3", 10, 1},
               {STAR2, "AQUIRETIMER#0.3", 10, 0},
               {GOLDTICKET, "JACKPOTITEM#Y;AQUIRETIMER#0.1", 10, 3000},
               {CURRENCY_VALUE, "CURRENY_TYPE#RUBY;CURRENY_VALUE#300", 0, 0}};
  for (const auto& [type, options, score, gold] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    // Clears the totals, so that each row is compared on its own.
    play->scoreData.Init();
    const Item& item = Put(type, 6, kChestY, options);
    Play(1.2f);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(play->scoreData.GetBaseGold(), gold);
    EXPECT_FALSE(item.IsActivated());
  }
}

// The test fails on any clip, sound or effect that is missing.
TEST_F(Items, EveryKindCanBeSetUpAndTaken) {
  // Pairs of first and last kind, both included. The loop counts through the enum's values, so a
  // kind added between two ends is covered without a change here.
  constexpr std::pair<ItemType, ItemType> kFamilies[] = {
      {STAR1, STAR5_SKILL},   {COIN1, CURRENCY_VALUE},    {MAGNET, MAGNET_2},
      {WARP, ITEMGIANT_2},    {POWER1, ENERGY2},          {CARDBRONZE, MISSIONITEM},
      {BUBBLE, BUBBLE},       {GUIDE_STAR1, GUIDE_ARROW}, {SCORE_TICKET1, SCORE_TICKET5},
      {ACCELARROW, CANDYFUEL}};
  for (const auto& [first, last] : kFamilies) {
    for (int type = static_cast<int>(first); type <= static_cast<int>(last); ++type) {
      // Out of reach, so that nothing but the direct call below can take it.
      Item& item = Put(static_cast<ItemType>(type), 30, kOutOfReachY);
      item.SetCalcateItemImgText();
      item.StartAquire(runner, false);
      EXPECT_TRUE(item.IsAquiring()) << type;
      Play(0.05f);
    }
  }
}

// Five stars of 5 points make 25, and a whole group pays the same again. The second group has the
// same key but one star out of reach, so it adds 5 and no bonus.
TEST_F(Items, AStarGroupPaysAgainOnlyWhenItIsTakenWhole) {
  for (int i = 0; i < 5; ++i) Put(STAR1, 6 + 3.0f * i, kChestY, "GR#a");
  Play(1);
  EXPECT_EQ(Score(), 25 + 25);

  Put(STAR1, 6, kChestY, "GR#a");
  Put(STAR1, 9, kOutOfReachY, "GR#a");
  Play(1);
  EXPECT_EQ(Score(), 50 + 5);
  EXPECT_EQ(play->counters.stargroupbonus_inplay, 1);
}

TEST_F(Items, AStarCountsForTheGroupOfItsKeyThatIsThereWhenItIsTaken) {
  // In reach of a grade change but above the runner, it looks its group up every frame.
  Item& looking = Put(STAR1, 20, kOutOfReachY, "GR#a");
  Item& leaving = Put(STAR1, 22, kOutOfReachY, "GR#a");
  Play(0.1f);
  // Ends the group while the other star is still there and goes on looking it up by its key.
  leaving.RemoveMyStarGroupData();
  Play(0.1f);
  // A new group of the same key, which the first star now belongs to as well.
  Item& joining = Put(STAR1, 24, kOutOfReachY, "GR#a");
  // One star is enough for the bonus here, since the new group was set up by a single Put.
  looking.StartAquire(runner, false);
  Play(1);
  EXPECT_EQ(play->counters.stargroupbonus_inplay, 1);

  // Paid, that group is over.
  joining.StartAquire(runner, false);
  Play(1);
  EXPECT_EQ(play->counters.stargroupbonus_inplay, 1);
}

// The star at height 24 comes in, while the POWER1 beside it stays, so the magnet does not pull
// everything.
TEST_F(Items, AMagnetPullsStarsInForTenSeconds) {
  Put(MAGNET, 1);
  const Item& star = Put(STAR1, 30, kOutOfReachY);
  Put(POWER1, 30, kOutOfReachY);
  Play(0.8f);
  EXPECT_EQ(Score(), 5);
  EXPECT_EQ(star.sprAni->ClipName(), "star_magnet");
  EXPECT_EQ(play->counters.shieldItem_count, 0);

  // Brings the time to 0.8 + 8.9 = 9.7 seconds. The star put now is still caught within the ten,
  // and the one put at 10.5 is not.
  Play(8.9f);
  Put(STAR1, 30, kOutOfReachY);
  Play(0.8f);
  EXPECT_EQ(Score(), 10);
  Put(STAR1, 30, kOutOfReachY);
  Play(1.5f);
  EXPECT_EQ(Score(), 10);
}

TEST_F(Items, TheBadgeOfASkillItemTellsItsSeconds) {
  const struct {
    ItemType type;
    SkillType skill;
    const char* badge;
    float seconds;
  } cases[] = {{COMBOFEVER_1, SkillType::COMBOFEVER, "+5", 5},
               {SCOREBONUS_2, SkillType::SCOREBONUS, "+10", 10},
               {MONSTER_GRADECHANGE, SkillType::MONSTERGRADECHANGE, "", 10},
               {ITEMGIANT_1, SkillType::GIANT, "+5", 5}};
  for (const auto& [type, skill, badge, seconds] : cases) {
    Item& item = Put(type, 20);
    // Read before the item is taken. The kind without a number has an empty badge but still lasts
    // 10 seconds.
    EXPECT_EQ(item.calculateTextLabel->text, badge);
    item.StartAquire(runner, false);
    // Checked with no frame in between, so the skill has to start within StartAquire itself and be
    // nearly full.
    EXPECT_NEAR(runner->GetSkillLeftSec(skill), seconds, 0.1f) << badge;
  }
}

// Items 25 ahead are raised and the one 60 ahead is not. STAR2 becomes STAR4, while STAR5 stays
// what it is.
TEST_F(Items, AGradeSkillRaisesWhatIsOnTheScreen) {
  runner->StartSkill(SkillType::OBJECTGRADECHANGE, 10);
  Play(0.5f);
  const Item& star = Put(STAR2, 25, kOutOfReachY);
  const Item& coin = Put(COIN1, 25, kOutOfReachY);
  const Item& crystal = Put(STAR5, 25, kOutOfReachY);
  const Item& distant = Put(STAR2, 60, kOutOfReachY);
  Play(0.1f);
  EXPECT_EQ(star.GetItemType(), STAR4);
  EXPECT_EQ(coin.sprAni->ClipName(), "coin4");
  EXPECT_EQ(crystal.GetItemType(), STAR5);
  EXPECT_EQ(distant.GetItemType(), STAR2);
}

// The winged star is worth 30 and its golden bubble 500. Six seconds under the bubble skill leave
// room for a second payment, which would break the exact sum.
TEST_F(Items, ABubbleIsPaidForOnce) {
  Put(STAR1, 30, kOutOfReachY, "WG#Y").BubbleChange(true);
  runner->StartSkill(SkillType::ABSOLUTEBUBBLE, 10);
  Play(6);
  EXPECT_EQ(Score(), 30 + 500);
  EXPECT_EQ(play->counters.goldBubbleCount, 1);
}

TEST_F(Items, WhatIsTakenStaysAsItWasPaidFor) {
  runner->StartSkill(SkillType::ITEMBUBBLE, 10);
  runner->StartSkill(SkillType::COINBONUS, 10);
  const Item& star = Put(STAR1, 0, kChestY, "WG#Y");
  const Item& coin = Put(COIN1, 0, kChestY);
  // Both items lie at the runner, so this single frame takes them while two skills that would
  // change them are running. Any change after that would no longer match what was paid.
  Play(kFrame);
  EXPECT_TRUE(coin.IsAquiring());
  EXPECT_FALSE(star.IsBubbleChanged());
  EXPECT_EQ(coin.GetItemType(), COIN1);
}

TEST_F(Items, ABoxThrowsItsCoinsAndABalloonLetsOutItsStars) {
  field->SetNewItemBox(runner->GetX() + 5, kGround, false, ParseElementOptions("COINBOX#3;SKILL#Y"));
  Play(2.5f);
  EXPECT_EQ(play->counters.coinCount_inplay, 3);

  // Outlasts the ten seconds played below, so that the stars of the balloon are all drawn in.
  runner->StartSkill(SkillType::MAGNET, 20);
  field->SetNewItemBalloon(runner->GetX() + 5, kChestY);
  Play(10);
  const MissionCounters& counters = play->counters;
  // The balloon may hold either of two loads: five crystal stars, or ten of another kind. The
  // expected number follows from the crystal count, so both pass and a mixture does not.
  EXPECT_EQ(counters.wingstarCount_inplay, counters.crystalwingstarCount_inplay == 5 ? 5 : 10);
  EXPECT_TRUE(field->GetNode().GetComponentsInChildren<Item>().empty());
}

TEST_F(Items, AThrownCoinBouncesToRestOnTheLand) {
  // Far enough ahead that the runner does not take it during the test.
  Item& coin = Put(COIN1, 200);
  coin.SetAppearMode(Item::APPEAR_MODE::JUMP);
  Play(4);
  const Vec3 rest = coin.GetNode().LocalPosition();
  EXPECT_NEAR(rest.y, kGround + 1.5f, 0.01f);
  Play(0.5f);
  // Compared exactly, because a coin at rest must not go on trembling by small amounts.
  EXPECT_EQ(coin.GetNode().LocalPosition(), rest);
}

TEST_F(Items, APooledItemKeepsNothingOfItsLastUse) {
  Item& item = Put(WARP, 20, kOutOfReachY, "WT#1;TS#3;DX#10");
  // Sets up the same object again with fewer options. If the old TS#3 had survived, the runner
  // would still be warping after 0.7 seconds.
  item.Init(WARP, runner->GetX(), kChestY, false, ParseElementOptions("DX#30"));
  item.StartAquire(runner, false);
  EXPECT_TRUE(runner->IsWarp());
  Play(0.7f);
  EXPECT_FALSE(runner->IsWarp());

  // Taking the item has hidden its sprite, so the checks below also show that Init makes it
  // visible again.
  EXPECT_FALSE(item.sprAni->IsActiveSelf());

  // A coin of the second or third kind, like a card, sets no clip: it shows the one of the object's last use.
  item.Init(COMBOFEVER, 0, 0, false);
  item.Init(COIN2, 0, 0, false);
  EXPECT_TRUE(item.sprAni->IsActiveSelf());
  EXPECT_EQ(item.sprAni->ClipName(), "fever");
  item.Init(CARDGOLD, 0, 0, false);
  EXPECT_TRUE(item.sprAni->IsActiveSelf());
  EXPECT_EQ(item.sprAni->ClipName(), "fever");

  // Only a star sizes the wings; any other kind flies with those of the object's last star.
  item.Init(MAGNET, 0, 0, true);
  // The scale is 1.375 here and 0.66 after the STAR4 in between, though both times the item set up
  // last is a MAGNET.
  EXPECT_FLOAT_EQ(item.wingBody->LocalScale().x, 1.1f * 1.25f);
  item.Init(STAR4, 0, 0, false);
  item.Init(MAGNET, 0, 0, true);
  EXPECT_FLOAT_EQ(item.wingBody->LocalScale().x, 1.1f * 0.6f);
}

// Kept items pay nothing while they ride along. The score is still 0 after two seconds, and the
// last of them hangs 12 above the runner.
TEST_F(Items, KeptItemsRideAlongUntilTheyAreSpent) {
  Item* last = nullptr;
  for (const ItemType type : {STAR1, STAR1, STAR2, STAR3, STAR4, STAR5, COIN1, COIN4, COIN5, MAGNET, POWER1, COIN_10}) {
    last = &Put(type, 3, kChestY, "KTG#Y");
    last->StartAquire(runner, false);
  }
  Play(2);
  EXPECT_EQ(Score(), 0);
  EXPECT_NEAR(last->GetY(), runner->GetY() + 12, 0.01f);

  runner->ReadyToKeepItems();
  runner->UseAllKeepItems();
  // Six of the twelve kept items are stars, but this counter takes five of them.
  EXPECT_EQ(play->counters.starCount_inplay, 5);
  EXPECT_TRUE(runner->IsMagnet());
}

// The second star is 40 units further off than the first, yet both start when the first is
// reached. Its MY#-4 takes it from 24 down to 20.
TEST_F(Items, AGuideGroupSetsOffTogether) {
  Put(GUIDE_STAR1, 20, kOutOfReachY, "GR#g;TIX#-5;MY#4;MOVETIME#0.5");
  const Item& second = Put(GUIDE_STAR1, 60, kOutOfReachY, "GR#g;TIX#-5;MY#-4;MOVETIME#0.5");
  Play(0.1f);
  EXPECT_EQ(second.GetY(), kOutOfReachY);
  Play(1.2f);
  EXPECT_NEAR(second.GetY(), kOutOfReachY - 4, 0.2f);
}

TEST_F(Items, TheRedZoneStartsTwiceAsFarBackAndClosesIn) {
  play->cameraManager->SetCameraRedZone(1, 0);
  const GameRedZone& zone = *play->cameraManager->redZone;
  // Worked out anew at each call, since runner and zone both move. The result is in multiples of
  // the play's own distance, so 2 means twice as far back.
  const auto lag = [&] { return (runner->GetX() - zone.GetNode().WorldPosition().x) / play->GetRedZoneDistance(); };
  Play(2);
  EXPECT_NEAR(lag(), 2, 0.01f);
  Play(2.5f);
  EXPECT_NEAR(lag(), 1, 0.01f);
  EXPECT_TRUE(zone.IsAimed());
  EXPECT_NEAR(zone.GetHitBox().top, runner->centerObj->WorldPosition().y + 2.1f, 0.01f);
}

TEST_F(Items, TheRainbowRoadGrowsWithTheRunnerAndIsCapped) {
  const auto rainbow = Templates::Instantiate<CalculateZoneRainbowWay>("Object/CalculateZoneRainbowWay");
  rainbow->type = CalculateZoneRainbowWay::kGrowingRoad;
  rainbow->Init();
  // The sides are given in fields of 1.6 units: 200 is 320 in the world, where the road begins
  // below, and 230 is 368.
  rainbow->SetLeftSide(200);
  rainbow->SetRightSide(230);
  runner->SetX(330);
  rainbow->RefreshWay(*runner);
  EXPECT_FLOAT_EQ(rainbow->way->size.x, 200);
  // Narrowed by its template, the road reaches from the zone's start to the runner.
  const Bounds road = *rainbow->way->WorldBounds();
  EXPECT_NEAR(road.center.x - road.extents.x, 320, 0.01f);
  EXPECT_NEAR(road.center.x + road.extents.x, 330, 0.01f);
  EXPECT_FALSE(rainbow->rightSide->IsActiveSelf());
  // This is 6.5 beyond the right side at 368, so the end piece appears and the effect at the
  // road's tip goes.
  runner->SetX(374.5f);
  rainbow->RefreshWay(*runner);
  EXPECT_TRUE(rainbow->rightSide->IsActiveSelf());
  EXPECT_FALSE(rainbow->wayEffAni->IsActiveSelf());
}

TEST_F(Items, APortalTakesTheRunnerAndPutsItsBodyBackAsItWas) {
  const auto portal = Templates::Instantiate<GamePortalEffect>("Object/GamePortalEffect");
  // Both callers stand the runner facing the player first; the portal flashes that front view.
  runner->StartAnimation("front_idle", true, 1);
  // Held here so that its values can still be read once the portal has hidden the runner.
  const Ref<Skeleton> body = runner->charAni->skelAni_Front;
  ASSERT_TRUE(body);
  portal->Init(runner, GamePortalEffect::kStartPortal);
  portal->StartPortalEffectProcess();
  Run(1);
  EXPECT_NEAR(body->shaderValues.GetFloat("_WhiteRate"), 1, 0.05f);
  EXPECT_NEAR(body->shaderValues.GetFloat("_Alpha"), 0.53f, 0.05f);
  Run(0.5f);
  EXPECT_FALSE(runner->IsActiveSelf());
  EXPECT_FALSE(body->IsActiveSelf());
  // Eight seconds in all. The values are compared exactly, since a later use of the body would
  // show whatever tint or transparency was left on it.
  Run(6.5f);
  EXPECT_EQ(body->shaderValues.GetFloat("_Alpha"), 1);
  EXPECT_EQ(body->shaderValues.GetFloat("_WhiteRate"), 0);
}

}  // namespace
}  // namespace tambrel
