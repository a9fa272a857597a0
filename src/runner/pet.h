#pragma once

#include <string>
#include <vector>
#include "engine/scene/world_state.h"
#include "objects/item/item_type.h"
#include "resources/tables/parsing.h"
#include "runner/field_character.h"

namespace tambrel {

class Player;

// A companion that follows the runner.
class Pet : public FieldCharacter {
  COMPONENT(Pet, FieldCharacter);

 public:
  // PENDING: pets
  void AquireItemReaction() {}
  // Reward pets that have landed since the last championship run began.
  static int& RescuePetNumber() { return WorldState<Rewards>().rescuePetNumber; }
  static std::vector<ItemType>& RecordRewardItems() { return WorldState<Rewards>().recordRewardItems; }
  void Init(Ref<Player> /*owner*/, const std::string& /*petCode*/, float /*x*/, float /*y*/,
            const OptionDictionary& = {}) {}
  bool IsFieldMode() const { return true; }
  bool IsHitable() const { return false; }
  void StopHouseEffect() {}
  void Refresh(Ref<Player> /*player*/) {}
  void RenderPosWithCameraMoving() {}
  void Show() {}
  void SetOwner(Ref<Player>) {}
  void StartPetSkill() {}

  struct Rewards {
    int rescuePetNumber = 0;
    std::vector<ItemType> recordRewardItems;
  };
};

}  // namespace tambrel
