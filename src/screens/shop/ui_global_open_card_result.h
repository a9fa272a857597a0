#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class UICard;
class UICustomButton;
class UIEffect;
class UIGlobalOpenCard;
struct OpenBoxResultData;

// One card on the table of the card-opening screen. It holds one result face down, moves through the screen's
// staging, and turns over when tapped or when the screen turns them all. Turning it runs up its count, fills its
// gauge, or builds a platform under a costume or a piece of equipment, and pops the result's badge.
class UIGlobalOpenCardResult final : public Component {
  COMPONENT(UIGlobalOpenCardResult, Component);

 public:
  static constexpr float CARD_APPEAR_SEC = 0.15f;
  static constexpr float CARD_FLIP_SEC = 0.3f;
  static constexpr float BADGE_SEC = 0.2f;
  static constexpr float CONVERT_SEC = 1.0f;

  void OnCreate() override;
  void OnStart() override;

  // Renders the picture ahead of time.
  void Init(const OpenBoxResultData& data);
  // Face down, ready for the staging.
  void RefreshData(std::shared_ptr<OpenBoxResultData> data);
  void SetCoverSide();
  void SetInfoSide();

  void OnClickFlipCard();
  void StartFlip(bool isAutoFlip);
  bool IsFlipped() const { return isFlipped; }
  const std::shared_ptr<OpenBoxResultData>& GetResultData() const { return resultData; }

  // ---- Motions, one at a time: each replaces the one running

  void AppearCard();
  void ZoomCard(float zoomSec, float halfSec, Callback<> onCompleteAction);
  void SpinHalf();
  void SpinCard(float sec);
  void DrawCard(float sec, Vec3 position);
  void StopCardCoroutine() { cardCoroutine.Stop(); }

  void StartRareEffect();
  void PlayCardSound();

  Ref<Animator> animator;
  Ref<Node> objBadge, objNewBadge, objCrystalBadge, objCostumeLevelUp;
  Ref<Label> lblCrystal, lblCostumeLevel;
  // The captions of the new and level-up badges.
  Ref<Label> lblNewText, lblLevelUpText;
  Ref<UICard> uiCard;
  Ref<UIEffect> newEff, costumeEff, rareCardEff, accessoryEff;
  Ref<UIEffect> idleCharacterEff, idleRideEff, idleAccEff;
  Ref<UIEffect> gaugeEff, gaugeStartEff;
  Ref<UICustomButton> btnFlip;
  Ref<Node> objPlatform;
  std::vector<Ref<Image>> platforms;
  Ref<Label> lblPlatformName;
  Ref<Node> uiCostumeRarity;

 private:
  void ResetEffects();
  void StartCardCoroutine(Task task);
  Ref<UIGlobalOpenCard> Screen() const;

  Task FlipProcess();
  void PrepareFlip();
  Task CountUpProcess();
  Task FillGaugeProcess();
  Task PlatformProcess();
  void SetPlatformName();
  bool StartFirstBadge();
  void PlayOwnerVoice() const;

  void StartNewBadge();
  void StartCrystalBadge();
  void StartCostumeLevelUpBadge();
  void StartEquipmentLevelUpBadge();
  void OnCompleteNewBadge();
  void OnCompleteCrystalBadge();
  void OnCompleteCostumeLevelUpBadge();
  void OnCompleteEquipmentLevelUpBadge();
  void AnimateBadge(Callback<> onCompleteBadge);
  Task AnimateBadgeProcess();

  Task ZoomProcess();
  Task SpinHalfProcess();
  Task SpinProcess();
  Task DrawProcess();

  std::shared_ptr<OpenBoxResultData> resultData;
  bool isFlipped = false;
  bool isAutoFlip = false;
  Vec3 tmpVec{0, -70, 0};
  int startCount = 0;
  float startFillAmount = 0;
  Callback<> onCompleteBadge;
  float totalSec = 0;
  float halfSec = 0;
  Vec3 startPos{0};
  Vec3 endPos{0};
  float startRotation = 0;
  Callback<> onCompleteAction;

  TaskSlot cardCoroutine{this};
  TaskSlot flip{this};
  TaskSlot badge{this};
};

}  // namespace tambrel
