#pragma once

#include <string>

#include "engine/animation/skeleton.h"
#include "run/runner/field_character.h"

namespace tambrel {

class BossFItem;

// A mini monster of the starfish's bonus phases: it rises from below the view with a reward in its mouth, opens it
// near the camera's height and closes it again a little above.
class BossFMonster : public FieldCharacter {
  COMPONENT(BossFMonster, FieldCharacter);

 public:
  // The reward a rising monster carries: 70 % coins, 15 % rubies, 15 % crystals.
  static std::string SetRandomItem();

  void Init(const std::string& spineType, float posX, float posY);
  void StartBossFMonsterMoving(float posX, float posY);
  void Refresh();
  // Its item was bubbled.
  void StartCloseAnimation();
  // Its item has been bubbled: the monster no longer holds it.
  void DropItem() { bossFItem = nullptr; }
  // Hides the item it still holds and lets go of it, so that the item may go back to its pool.
  void LetGoOfItem();

  Ref<BossFItem> GetItem() const { return bossFItem; }
  bool IsMouthOpen() const { return isMouthOpen; }
  bool IsMouthClose() const { return isMouthClose; }

  // --- What the template supplies ---
  Ref<Node> mouthOpenEffect;

 private:
  Task CloseProcess();
  Task ShowItemProcess();
  Task HideItemProcess();

  Ref<BossFItem> bossFItem;
  Bone itemBone;
  bool isRefresh = false;
  float itemSetTimer = 0;
  bool isMouthOpen = false;
  bool isMouthClose = false;

  TaskSlot mouth{this};
  TaskSlot carried{this};
};

}  // namespace tambrel
