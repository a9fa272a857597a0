#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "records/tables/parsing.h"
#include "run/boss/boss_common.h"

namespace tambrel {

class Item;
class Renderer;
class UIGamePlayBossB;

// The ghost king, the first bonus boss. It fights nobody: it floats ahead of the runner while the time budget runs
// down, throws coin showers from its wand and runs a slot machine that the stomped monsters feed. Five kills are graded
// and paid out as coins that drop from the slots; five gold monsters of one kind also win a gold ticket, revealed by a
// laser. Each heading below names the file in boss_b/ that holds its operations.
class BossB final : public BossCommon {
  COMPONENT(BossB, BossCommon);

 public:
  // Indexes of its effect objects.
  static constexpr int EFFECT_INDEX_GHOSTKING_WAND_BASE = 0;
  static constexpr int EFFECT_INDEX_GHOSTKING_WAND_LASER = 1;
  static constexpr int EFFECT_INDEX_GHOSTKING_LASER = 2;
  static constexpr int EFFECT_INDEX_GHOSTKING_JACKPOT = 3;
  static constexpr int EFFECT_INDEX_GHOSTKING_SUMMON_COIN = 4;
  static constexpr int EFFECT_INDEX_GHOSTKING_LASER_TARGET = 5;

  // The result counters, which the items count into.
  static constexpr int kCountCoin1 = 0;
  static constexpr int kCountCoin4 = 1;
  static constexpr int kCountCoin5 = 2;
  static constexpr int kCountGoldTicket = 3;
  static constexpr int kSlotCount = 5;

  // --- state (boss_b.cpp) ---

  void Init(const std::string& bossCode, int bossLevel) override;
  void SetAction(ACTION_STEP step) override;
  void SetBoneObject() override;
  // Hits and time items never change its time budget.
  void DamagePlayer(float /*damage*/, int /*type*/) override {}
  void Refresh(Player& player) override;
  void RefreshEffectObjs() override;
  // The laser's angle in degrees, towards the ticket it uncovers; 0 without one.
  float GetAngleLager() const;
  // 0 to 3 run a step of the fight at once: the opening, five plain kills, five gold kills, empty slots.
  void TestSetStatus(BOSS_STATUS status) override;

  // --- opening (opening.cpp) ---

  void MovingProcessOpening() override;

  // --- coin showers (coin_showers.cpp) ---

  void StartGhostKingState();
  // After a reward: the next shower comes 5 to 8 s later.
  void RestartGhostKingState();
  bool IsGhostKingState() const { return isGhostKingState; }

  // --- slots (slots.cpp) ---

  void KillMonster(const std::string& monsterCode) override;
  const std::vector<std::string>* GetKillMonsters() const override { return &bonusKillMonsters; }
  std::string GetRandomMonster(bool isOnGround) const override;
  // Empties the slots and lets monsters report kills again.
  void ClearBonusKillMonsters();
  // Grades the five kills: "SAMEGOLD", "ALLGOLD", "SAME5", "ANY4", "ANY3", "ANY2" or "FAIL". It also lights the slots
  // that count and hands the winning kind to the panel.
  std::string CheckBonusKillMonsterReward();
  int GetRewardMonsterType() const { return rewardMonsterType; }
  int GetJackpotCount() const { return jackpotCount; }
  bool IsMoneyProcess() const { return isMoneyProcessFlag; }
  // The coins that the slots have dropped into the stage so far.
  int GetRewardCoinCount() const { return rewardCoinCount; }

  // --- ending (ending.cpp) ---

  void GameOver(bool isTimeOut) override;
  void BossHiddenMissionCheck();

 private:
  // A coin that falls out of a slot of the panel becomes a coin of the stage on its ninth frame.
  struct SlotCoin {
    int slot = 0;
    int framesLeft = 0;
  };

  // --- state ---
  std::shared_ptr<UIGamePlayBossB> Hud() const;
  void GhostKingEffectOff();
  bool IsEffectOn(int index) const;
  void SetEffect(int index, bool on);
  void StopEverything();

  // --- opening ---
  void RefreshOpening(Player& player);

  // --- coin showers ---
  void RefreshGhostKingState();
  Task GhostMoneyProcess();

  // --- slots ---
  Task BonusCheckProcess();
  Task StartBonusRewardProcess(int rounds);
  void StartSlotCoin(int slot);
  void RefreshSlotCoins();

  // --- jackpot (jackpot.cpp) ---
  Task StartJackpotProcess();
  Task GhostkingLaserProcess();
  Task StopSound3000Process();
  Ref<Item> FindGoldTicket() const;

  // --- ending ---
  void RefreshCheckMapEnd(Player& player);
  Task GameoverProcess();

  std::vector<float> bonusGroundMonsterProbability{50, 30, 20};
  std::vector<float> bonusAirMonsterProbability{50, 30, 20};
  std::vector<std::string> bonusKillMonsters;
  float endGhostMoneyTime = 0;
  float startGhostMoneyTime = 0;
  float delayGhostMoneyTime = 3;
  bool isGhostKingState = false;
  int rewardMonsterType = 0;
  int jackpotCount = 0;
  OptionDictionary coinoptions_p;
  OptionDictionary showerOptions;
  Ref<Item> jackpotItem;
  ACTION_STEP lastActionStep = ACTION_STEP::NONE;
  Bone ghost_wand;
  Vec3 tmpVec{1, 1, 1};
  GameTimeObject gameoverTimeObject;
  bool isMoneyProcessFlag = false;
  // Slot coins on their way, at most one round's worth: a round starts one a step.
  std::array<SlotCoin, 2 * kSlotCount> slotCoins{};
  int slotCoinCount = 0;
  int rewardCoinCount = 0;
  std::vector<Ref<Renderer>> laserRenderers;

  TaskSlot ghostMoney{this};
  TaskSlot stopSound3000{this};
  TaskSlot laser{this};
  TaskSlot gameover{this};
};

}  // namespace tambrel
