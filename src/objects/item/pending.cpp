/*
 * Gives Item's methods bodies that do nothing or return zero, except for ItemOff, which
 * deactivates the item.
 */
#include "objects/item.h"

// PENDING: items
namespace tambrel {

DEFINE_COMPONENT(Item) {}

void Item::Init(ItemType, float, float, bool, const OptionDictionary&) {}
void Item::ItemOff() { SetActive(false); }
void Item::SetAppearMode(APPEAR_MODE, int) {}
void Item::Refresh(Player&) {}
float Item::GetJumpItemDealy() const { return 0; }
void Item::InitGroupNums() {}
void Item::RemoveMyStarGroupData() {}
void Item::RemoveGuideGroupData() {}
void Item::BubbleChange(bool) {}
void Item::StartAquire(Ref<Player>, bool) {}
void Item::Aquire() {}

}  // namespace tambrel
