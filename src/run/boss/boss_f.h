#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "run/boss/boss_common.h"

namespace tambrel {

class BossFItem;
class UIGamePlayBossF;

// The starfish, the second bonus boss. Nobody can lose to it: it runs five fixed phases, three in which it spins with
// five rewards on its arms for the player's bubble shots, and two in between in which it leaves and mini monsters rise
// from below with rewards in their mouths. After the third spinning phase the stage ends as a success and every bubble
// flies to the runner. Each heading below names the file in boss_f/ that holds its operations.
class BossF final : public BossCommon {
  COMPONENT(BossF, BossCommon);

 public:
  static constexpr float ITEMSETTING_TIME = 0.2f;
  static constexpr float PHASESETTING_TIME = 1.5f;
  static constexpr float PHASETIME = 15;
  static constexpr int maxbubbleBulletCount = 5;
  // Shots of a bonus phase, which never run out.
  static constexpr int kBonusBulletCount = 9999;
  static constexpr int kSlotCount = 5;
  static constexpr int kMainPhases = 3;
  // The result counters, which the bubbled items count into.
  static constexpr int kCountRuby = 0;
  static constexpr int kCountCrystal = 1;

  // --- state (boss_f.cpp) ---

  void Init(const std::string& bossCode, int bossLevel) override;
  void SetAction(ACTION_STEP step) override;
  void SetBoneObject() override;
  void SkillEnd() override;
  void Refresh(Player& player) override;
  void MovingProcessNonOpening() override {}

  // The button passes -1 a shot.
  void AddBubbleBullet(int count);
  int GetBubbleBullet() const { return bubbleBulletCount; }
  int GetBossPhase() const { return bossPhase; }
  // Sends every bubble to the runner.
  void BossItemAquire();
  const std::vector<Ref<BossFItem>>& GetSlotItems() const { return bossFItems; }
  const Vec3& GetSpinOffset() const { return newPos; }
  float GetLastMonsterUpX() const { return lastMonsterUpX; }
  // The animation of the reaction for that many bubbled slot items, and its text key.
  static const char* ReactionAnimation(int bubbled);
  static const char* ReactionText(int bubbled);

  // --- opening (opening.cpp) ---

  void MovingProcessOpening() override;

  // --- phases (phases.cpp) ---

  void StartSkill(SKILL_TYPE skillType) override;

  // --- arms and slots (arms.cpp) ---

  int CountBubbledSlotItems() const;

  // --- mini monsters (minis.cpp) ---

  void BossFMonsterUp();
  float RandomMonsterUpX();

  // --- endings (endings.cpp) ---

  void GameOver(bool isTimeOut) override;

 private:
  // --- state ---
  std::shared_ptr<UIGamePlayBossF> Hud() const;
  void RefreshCenterEffect();

  // --- opening ---
  Task OpeingProcess();

  // --- phases ---
  Task InitItemSetProcess();
  Task DisAppearProcess();
  Task BonusPhaseProcess();
  Task NextPhaseProcess();
  void SpeechScript(int box);

  // --- arms and slots ---
  void SetItemPos();
  void RefreshItemPos();
  void RefreshItemsHitboxPos();
  void SetBossMovingData();
  void RefreshBossSpinMoving();
  void StartSpin();
  void ItemRemoveReaction(int count);
  Task ItemSetProcess();
  Task SpinProcess();
  Task ItemRemoveProcess();

  // --- endings ---
  Task GameoverProcess();

  int bossPhase = 0;
  Ref<CharacterAnimation> charAni_phase02;
  Ref<CharacterAnimation> charAni_phase03;
  int bubbleBulletCount = maxbubbleBulletCount;
  ACTION_STEP lastActionStep = ACTION_STEP::NONE;
  GameTimeObject waitTimer;
  GameTimeObject itemSetTimer;
  float startAngle = 0;
  float FinishAngle = 0;
  std::array<Bone, kSlotCount> itemBones{};
  Bone centerBone;
  std::vector<Ref<BossFItem>> bossFItems;
  GameTimeObject itemRemovePosX;
  GameTimeObject itemRemovePosY;
  float monsterUpTime = 0;
  std::array<float, 3> monsterUpX{8, 15, 22};
  float lastMonsterUpX = 0;
  float relativeCenterViewportX = 0.65f;
  float relativeCenterViewportY = 0.5f;
  float relativePosRateX = 0;
  float relativePosRateY = 0;
  float relativeWidth = 0.05625f;
  float relativeHeight = 0.1f;
  float relativeScale = 0;
  float patternWidthSec = 1;
  float patternHeightSec = 1;
  float cycleNumWidth = 0;
  float cycleNumHeight = 0;
  float patternValue = 0;
  Vec3 newPos{};
  float accelaccelerateValue = 0;
  std::string loopSound;

  TaskSlot coSkill{this};
  TaskSlot follow{this};
  TaskSlot gameover{this};

 public:
  // --- What the template supplies ---
  Ref<Node> disappearEffect;
  Ref<Node> centerEffect;
};

}  // namespace tambrel
