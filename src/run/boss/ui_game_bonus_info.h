#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class AnimatedSprite;
class Image;
class Label;

// The ghost king's slot machine: five slots that fill with the pictures of the stomped monsters, a coin that falls out
// of each slot while a reward is paid, and the grade with its lever, lights, banner, winning kind and coin count.
class UIGameBonusInfo final : public Component {
  COMPONENT(UIGameBonusInfo, Component);

 public:
  static constexpr int kSlots = 5;

  void Init();
  void OnDestroy() override;
  void Update() override;

  void SetSlotInfo(int slot, const std::string& monsterCode);
  void ClearSlotInfos();
  void ClearSlotInfo(int slot);
  void StartDropGoldUI_Slot(int slot);
  // Blinks the grade five times; the display stays until the boss has paid and emptied the slots.
  void BonusSuccess(const std::string& rewardCode);
  void SetRewardMonsterType(int type) { rewardMonsterType = type; }
  void SetRewardMonsterSprite();

  void ShowBonusInfo() { SetActive(true); }
  void HideBonusInfo() { SetActive(false); }
  void Clear() {}

  bool IsSlotFilled(int slot) const;
  bool IsCoinFalling(int slot) const;

  std::vector<Ref<Node>> slots_bg;
  std::vector<Ref<Node>> emptyslots_bg;
  std::vector<Ref<Image>> monster_slots;
  std::vector<Ref<Node>> dropGoldUIs;
  std::vector<Ref<AnimatedSprite>> dropGoldUis_ani;
  std::vector<Ref<Node>> effect_slots;
  std::vector<Ref<Node>> effect_slots_gold;
  Ref<Node> slotHole_1;
  Ref<Node> slotHole_2;
  Ref<Node> jackPotUI;
  Ref<Image> slotAnyUI;
  Ref<Label> slotAnyLbl;
  Ref<Node> slots;
  Ref<Node> handle_off;
  Ref<Node> handle_on;
  Ref<AnimatedSprite> slotmachin_bg;
  Ref<Node> effect_slot_bg;
  Ref<Node> effect_slot_any;
  Ref<Node> effect_slot_gold;
  Ref<Image> sprMonster;
  Ref<Label> lblreward_01;
  Ref<Label> lblreward_02;
  Ref<Node> rewardObj;
  // The words of the jackpot banner, which follow the language.
  Ref<Label> lblJackpot;

 private:
  // A picture that slides down into its slot.
  struct SlideIn {
    bool running = false;
    float startTime = 0;
    float startY = 0;
    float endY = 0;
  };
  // A coin that falls out of its slot, a step a frame.
  struct Drop {
    bool running = false;
    int steps = 0;
    float speed = 0;
  };

  void RefreshSlideIn(int slot);
  void StepDrop(int slot);
  void ShowGrade(const std::string& rewardCode, bool shown);
  void ResetGrade();
  Task StartBonusSuccessProcess(std::string rewardCode);

  std::array<Vec3, kSlots> dropGoldUIInitPos{};
  std::array<Vec3, kSlots> dropGoldUIMovePos{};
  std::array<SlideIn, kSlots> slideIns{};
  std::array<Drop, kSlots> drops{};
  int rewardMonsterType = 0;
  bool isInitialised = false;
};

}  // namespace tambrel
