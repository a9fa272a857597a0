#pragma once

#include <array>
#include <cstdint>

namespace tambrel {

// What the player has done in this run. Missions are judged by it.
struct MissionCounters {
  // Stars
  int64_t starCount_inplay = 0;
  int64_t crystalstarCount_inplay = 0;
  int64_t purpleStarCount = 0;
  int64_t glideStarCount = 0;
  int64_t stargroupbonus_inplay = 0;

  // Wing stars
  int64_t wingstarCount_inplay = 0;
  int64_t crystalwingstarCount_inplay = 0;
  int64_t purpleWingStarCount = 0;
  int64_t petWingStarCount = 0;
  int64_t petCrystalWingStarCount = 0;

  // Coins and other currencies
  int64_t coinCount_inplay = 0;
  int64_t crystalcoinCount_inplay = 0;
  int64_t purpleCoinCount = 0;
  int64_t coinboxCount_inplay = 0;
  int64_t coinbonusCount_inplay = 0;
  int64_t eventCoinCount = 0;
  int64_t bossD_Ruby = 0;
  int64_t bossD_Crystal = 0;

  // Items
  int64_t balloonCount_inplay = 0;
  int64_t magnetCount_inplay = 0;
  int64_t scorebonusitemCount_inplay = 0;
  int64_t feveritemCount_inplay = 0;
  int64_t objectchangeitemCount_inplay = 0;
  int64_t bubbleitemCount_inplay = 0;
  int64_t randomitemCount_inplay = 0;
  int64_t goldmonsteritemCount_inplay = 0;
  int64_t giantItemCount = 0;
  int64_t shieldItem_count = 0;
  int64_t energy_Recovery_01 = 0;
  int64_t energy_Recovery_02 = 0;
  int64_t scoreTicketCount = 0;
  int64_t getscroll_Flag = 0;  // 1 once a mission scroll is taken.

  // Monsters
  int64_t monsterCount_inplay = 0;
  int64_t goldmonsterCount_inplay = 0;
  int64_t picopicoCount = 0;
  int64_t glideMonsterCount = 0;
  int64_t stampMonsterCount = 0;
  int64_t breathMonsterCount = 0;
  int64_t monstercombo_inplay = 0;  // The highest combo.

  // Rings, bubbles and stones
  int64_t ringCount_inplay = 0;
  int64_t crystalringCount_inplay = 0;
  int64_t purpleRingCount = 0;
  int64_t fireRingCount = 0;
  int64_t breathRingCount = 0;
  int64_t bubbleCount_inplay = 0;
  int64_t goldBubbleCount = 0;
  int64_t stoneCount = 0;

  // Pets and rides
  int64_t petrescueCount_inplay = 0;
  int64_t petReleaseCount_inplay = 0;
  int64_t rideCount_inplay = 0;
  std::array<int64_t, 14> rescuepetCount{};  // P001 first.
  std::array<int64_t, 7> rideCount{};        // R001 first.

  // The runner
  int64_t charskill_countAll = 0;
  int64_t charskill_count = 0;  // Of the character now running.
  int64_t capSkillCount = 0;
  int64_t playerHitCount = 0;
  int64_t landingCount = 0;
  int64_t lastClearChampionShipNum = 0;
};

}  // namespace tambrel
