#pragma once

#include "objects/item/item_type.h"
#include "runner/field_object.h"

namespace tambrel {

class Player;

// Something that the runner collects.
class Item : public FieldObject {
 public:
  // PENDING: items
  static void InitGroupNums() {}
  ItemType GetItemType() const { return ItemType::NONE; }
  float GetJumpItemDealy() const { return 0; }
  void StartAquire(Ref<Player>, bool) {}
  void Aquire() {}
};

}  // namespace tambrel
