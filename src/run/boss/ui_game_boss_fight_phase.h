#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class Panel;
class Slider;

enum class FightSlotType : int32_t { None, Fire, Ice, Median, Failed };

// One slot of the fight phase's row: fire, ice, or both at once.
class UIFightPhaseSlot final : public Component {
  COMPONENT(UIFightPhaseSlot, Component);

 public:
  static constexpr Color colorFire{0.945f, 0.273f, 0.238f, 1};
  static constexpr Color colorIce{0, 0.64f, 0.8125f, 1};
  static constexpr Color colorSuccess{0.129f, 0.211f, 0.324f, 1};
  // The world point to which an answered slot flies.
  static constexpr Vec3 destPos{-43.2f, 0.1f, 0};
  static constexpr float kSuccessSec = 0.4f;

  void SetSlot(FightSlotType type);
  // Marks it as the slot to answer.
  void SetOrder(bool isOrder);
  void SetResult(bool isSuccess);
  FightSlotType GetSlotType() const { return slotType; }
  bool IsOrder() const;

  Ref<Panel> pnlSlot;
  Ref<Image> spColorCenter;
  Ref<Image> spColorLeft;
  Ref<Image> spIcon;
  // 0 fire failed, 1 ice failed, 2 both failed, 3 success, 4 the marker of the slot to answer.
  std::vector<Ref<Node>> effects;

 private:
  void ShowEffect(int index, bool on);
  Task SuccessDirectionProcess();

  FightSlotType slotType = FightSlotType::None;
  TaskSlot coSuccess{this};
};

// The fight phase of the dragon's change: rows of slots answered with the fire and ice buttons, every right answer
// counted, for fifteen seconds after its opening. On a desktop, F and J are the two buttons.
class UIGameBossFightPhase final : public Component {
  COMPONENT(UIGameBossFightPhase, Component);

 public:
  static constexpr float FIGHT_PHASE_MAKESLOT_TERM = 0.1f;
  static constexpr float FIGHT_PHASE_FIGHT_CHECK_TIME = 0.1f;
  static constexpr float FIGHT_PHASE_SLOT_ANIMATION_TIME = 4.08f;
  static constexpr float FIGHT_PHASE_TOTAL_ANIMATION_TIME = 5.1f;
  static constexpr float FIGHT_PHASE_READY_TERM = 1.0f;
  static constexpr float kPlaySec = 15;
  static constexpr float kMissSec = 1;
  static constexpr float kSlotSpacing = 100;
  static constexpr Vec3 damageUIPos{-137, 172, 0};

  void OnStart() override;
  void Update() override;

  void Init();
  void Show(Callback<> callback);
  int32_t End();
  void DisableSlots();
  void Hide();
  void StartFightPhase();
  void Restart();
  void OnPressFightFire(Ref<Node> button, bool isPress);
  void OnPressFightIce(Ref<Node> button, bool isPress);
  void EventSoundPlay();

  int32_t GetTotalSuccessCount() const { return totalSuccessCount; }
  const std::vector<FightSlotType>& GetSlotTypes() const { return slotTypeList; }
  int32_t GetSlotIndex() const { return slotIndex; }
  bool IsAnimationTime() const { return isAnimationTime; }
  bool IsMissing() const;
  bool IsPlaying() const { return coTimeCheck.IsRunning(); }

  Ref<Animator> uiAnimator;
  Ref<Node> pnlFightBtns;
  Ref<Node> btnFightFire;
  Ref<Node> btnFightIce;
  Ref<Node> pnlSlots;
  std::vector<Ref<UIFightPhaseSlot>> fightPhaseSlots;
  Ref<Node> pnlFightInfo;
  Ref<Slider> sliderRemainTime;
  Ref<Label> lblBigRemainTime;
  Ref<Label> lblSmallRemainTime;
  // 0 the fire button's press, 1 the ice button's.
  std::vector<Ref<Node>> effects;
  // How many slots a row holds.
  int slotCount = 6;

 private:
  Task FightPhaseProcess();
  Task CheckPhaseTimer();
  Task HideProcess();
  void CheckFight();
  void SetFightResultOne(bool isSuccess);
  void OnPress(bool isFire, bool isPress);
  void DoHide();

  Callback<> onDirection;
  int32_t totalSuccessCount = 0;
  float missTime = 0;
  bool isAnimationTime = false;
  std::vector<FightSlotType> slotTypeList;
  int32_t slotIndex = 0;
  int32_t randNum = 0;
  bool isFirst = true;
  bool isFinished = false;
  Vec3 phaseSlotPos{-300, 0, 0};
  float waitTime = 0;
  float finishTime = 0;
  float targetTime = 0;
  float pressStartTime = 0;
  bool isPressStarted = false;
  bool isFirePressed = false;
  bool isIcePressed = false;
  bool isBound = false;
  Ref<Node> buttonsHome;
  TaskSlot coPhase{this};
  TaskSlot coTimeCheck{this};
  TaskSlot coHide{this};
};

}  // namespace tambrel
