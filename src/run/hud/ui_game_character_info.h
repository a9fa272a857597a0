#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "run/objects/game_time_object.h"

namespace tambrel {

class Camera;
class GameEffect;
class Image;
class TextureImage;
class UIContinuityLabel;
class UIPowerGaugeNew;
class UIRideGauge;

// The panel in the top left corner: the runner's face, its lives or its ride's time, the gold and the running
// abilities.
class UIGameCharacterInfo final : public Component {
  COMPONENT(UIGameCharacterInfo, Component);

 public:
  enum class AbilityUITypes {
    None,
    Magnet,
    GradeChangeObject,
    GradeChangeMonster,
    ComboFever,
    ScoreBonus,
    ItemBubble,
    R001,
    R003,
    R007,
    Giant
  };

  // Empty for a type without an icon.
  static std::string_view GetAbilitySpriteName(AbilityUITypes type);

  void Init();
  void Refresh();

  void ChangeCharFace(const std::string& costumeCode);
  void SetRideMode(bool isRiding);
  // Whether the gauge's background has its empty look.
  void SetCharFaceBaseMode(bool isBaseMode);
  bool IsCharFaceBaseMode() const { return isCharFaceBaseMode; }
  // The runner of a practice has no end of lives.
  void SetInfiniteMode();
  void SetChallengeMode();

  // The icon stays until that time of the stage clock, in place of any that the type had.
  void AddAbilityTime(AbilityUITypes type, float endTime);
  // For a HUD that is not told of end times: asks the runner what is running.
  void Refresh_AbilityUI();

  void StartEffectPickupGold();
  // The point of the stage that lies under the gold icon.
  Vec3 GetCoinStoragePos(const Camera& stageCamera) const;

  Ref<Node> cardinfo;
  Ref<UIPowerGaugeNew> powerGauge;
  Ref<UIRideGauge> rideGauge;
  Ref<UIContinuityLabel> lblGold;

 private:
  struct AbilityUIClass {
    AbilityUITypes type;
    float endTime;
  };

  void RefreshAbilityTimers();
  void ShowAbilities(const std::vector<AbilityUIClass>& abilities);

  Ref<TextureImage> textureCharacter;
  Ref<Image> gaugeBase_Empty;
  Ref<Image> gaugeBase_Shield;
  Ref<Node> shiledIconObj;
  Ref<Node> infiniteObj;
  Ref<Node> goldObjs;
  Ref<Image> sprGoldIcon;
  std::vector<Ref<GameEffect>> effPickupGolds;
  Ref<Node> abilityObjs;
  std::vector<Ref<Image>> abilityIcons;
  std::vector<Ref<GameEffect>> effAbilityIcons;

  bool hasEffects = false;
  bool isCharFaceBaseMode = false;
  bool isInfiniteMode = false;
  bool isRideMode = false;
  Vec3 coinViewPortVec{};
  size_t effPickupGold_Index = 0;
  GameTimeObject timePickupGold;
  // The first to end comes first.
  std::vector<AbilityUIClass> abilityUIs;
  // The types whose icons stand in the row, from the first slot, once the row has been set since Init.
  std::vector<AbilityUITypes> shownAbilities;
  bool areAbilitiesShown = false;
};

}  // namespace tambrel
