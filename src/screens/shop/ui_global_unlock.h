#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "core/web/state/costume_data.h"
#include "core/web/state/equipment_data.h"
#include "engine/scene/callback.h"
#include "engine/scene/task.h"
#include "ui/windows/ui_global_base.h"

namespace tambrel {

class Animator;
class Image;
class Label;
class TextureImage;
class UIContentEquipment;
class UICostumeRarity;
class UIEffect;
class UIShareScreenShot;
class UIWidgetAlignHelper;
struct OpenBoxResultData;

// Celebrates a new costume, piece of equipment or object on its platform. Costumes and equipment that come while one
// is shown wait their turn and follow one another as each is closed.
class UIGlobalUnLock final : public UIGlobalBase {
  COMPONENT(UIGlobalUnLock, UIGlobalBase);

 public:
  static constexpr float BADGE_SEC = 0.2f;

  static Ref<UIGlobalUnLock> Instance() { return WindowInstance<UIGlobalUnLock>(); }

  // Callers pass false; `isQueue` is true when the window itself takes the next from its queues.
  void OpenNewCostume(const CostumeData& costumeData, bool isQueue);
  void OpenLevelUpCostume(const CostumeData& costumeData, bool isQueue);
  void OpenNewEquipment(const EquipmentData& equipmentData, bool isQueue);
  void OpenLevelUpEquipment(const EquipmentData& equipmentData, bool isQueue);
  // Never waits; `onClosePopup` runs when it closes, unless another reveal follows.
  void OpenNewObject(const std::string& objectID, Callback<> onClosePopup);
  // The reveal of one costume of a reward: new, a level up, or turned into crystals.
  void OpenCostumeFromReward(const OpenBoxResultData& result);
  void Close() override;

  void OnStart() override;

 private:
  enum class CostumeKind { New, LevelUp, Crystal };
  struct WaitingCostume {
    CostumeData costume;
    CostumeKind kind;
    // Its cards became so many crystals.
    bool isCrystal = false;
  };

  void OpenCostume(const WaitingCostume& entry, bool isQueue);
  void OpenEquipment(const EquipmentData& equipmentData, bool isQueue, std::deque<EquipmentData>& queue);
  // Takes the oldest waiting reveal; false when none waits.
  bool OpenNextInQueue();
  void Init();
  void ShowCostume(const WaitingCostume& entry);
  void ShowEquipment(const EquipmentData& equipmentData);
  void RefreshEquipmentInfo(const std::string& objectID, const std::string& costumeID);
  void SetPlatform(const std::string& sprite, std::span<const int> shownDecorations);
  void SetPicture(const std::string& id);
  void StartPlatformAnimation();
  Task AnimateBadge();
  Task AnimateEquipment();

  Ref<Label> lblTitle;
  Ref<Node> objBadge, objNew, objCrystal, objLvUp;
  std::vector<Ref<Image>> objPlatform_Sprites;
  Ref<Animator> platformAnimator;
  Ref<TextureImage> uiTexture;
  Ref<UICostumeRarity> uiCostumeRarity;
  Ref<Node> objCostume;
  Ref<Label> lblCostumeName, lblScoreBonusText, lblScoreBonusDesc, lblCostumeHelp, lblCostumeLvUp;
  // The bonus's title and text, side by side in the middle.
  Ref<UIWidgetAlignHelper> bonusLine;
  Ref<Node> objEquipment;
  Ref<Node> objEquipmentObjectAwaken, objEquipmentObjectLevel, objEquipmentObjectValue, objEquipmentObjectName;
  Ref<Label> lblEquipmentObjectAwaken, lblEquipmentObjectLevel, lblEquipmentObjectValue, lblEquipmentObjectName;
  std::vector<Ref<UIContentEquipment>> uiContentEquipmentList;
  Ref<Animator> equipmentAni;
  Ref<UIEffect> effUnLockEquip, effUnLockEquipLoop;
  Ref<Label> lblCloseText;
  Ref<Node> objObject;
  Ref<Label> lblObjectName, lblObjectDesc;
  Ref<UIEffect> uiEffectNew, uiEffectPlatformBlue, uiEffectPlatformRed;
  Ref<UIShareScreenShot> uiShareScreenShot;

  Callback<> onClosePopup;
  bool isCostume = false;
  bool isEquipment = false;
  // A costume or piece of equipment is shown, so that the next one waits.
  bool isOpened = false;
  std::deque<WaitingCostume> newCostumeDataQueue, levelUpCostumeDataQueue;
  std::deque<EquipmentData> newEquipmentDataQueue, levelUpEquipmentDataQueue;
  int selectEqupmentNumber = 0;
  TaskSlot badgeTask{this};
  TaskSlot equipmentTask{this};
};

}  // namespace tambrel
