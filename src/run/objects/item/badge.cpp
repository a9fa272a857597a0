/*
 * Puts the amount on an item's face, either as text or as pictures. SetCalcateItemText fills the
 * text labels from the passed value or from the kind's badge, while SetCalcateItemImgText looks
 * the item type up in a table and dresses four sprites: the number, the plus sign and a tinted
 * back for each. Where there is no text or no table row, that badge is hidden.
 */
#include <algorithm>
#include <string>

#include "core/app/util.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "run/objects/item.h"
#include "run/objects/item/item_kinds.h"

namespace tambrel {
namespace {

// Where the number and the plus sign stand.
struct BadgeLayout {
  std::string_view number;
  float numberX;
  // Empty means no plus sign, as for the coins, whose number stands at 0.
  std::optional<float> plusX;
};

constexpr BadgeLayout kPlusFive{"5", 0.57f, -0.66f};
constexpr BadgeLayout kPlusTen{"10", 0.74f, -1.12f};

struct ImageBadge {
  ItemType type;
  BadgeLayout layout;
  std::string_view tint;
};

constexpr ImageBadge kImageBadges[] = {{ItemType::OBJECT_GRADECHANGE_1, kPlusFive, "330498"},
                                       {ItemType::OBJECT_GRADECHANGE_2, kPlusTen, "330498"},
                                       {ItemType::MONSTER_GRADECHANGE_1, kPlusFive, "904000"},
                                       {ItemType::MONSTER_GRADECHANGE_2, kPlusTen, "904000"},
                                       {ItemType::COMBOFEVER_1, kPlusFive, "9a0005"},
                                       {ItemType::COMBOFEVER_2, kPlusTen, "9a0005"},
                                       {ItemType::SCOREBONUS_1, kPlusFive, "143300"},
                                       {ItemType::SCOREBONUS_2, kPlusTen, "143300"},
                                       {ItemType::MAGNET_1, kPlusFive, "4f0c14"},
                                       {ItemType::MAGNET_2, kPlusTen, "4f0c14"},
                                       {ItemType::COIN_10, {"10", 0, {}}, "904000"},
                                       {ItemType::COIN_20, {"20", 0, {}}, "904000"}};

void Place(Sprite& face, Sprite& back, std::optional<float> x) {
  for (Sprite* sprite : {&face, &back}) {
    sprite->SetActive(x.has_value());
    sprite->GetNode().SetLocalX(x.value_or(0));
  }
}

}  // namespace

void Item::SetCalcateItemText(int value) {
  if (!textObject) return;
  // The value counts for CURRENCY_VALUE alone; other kinds ignore it and show their fixed badge.
  const std::string text =
      itemType == ItemType::CURRENCY_VALUE ? std::to_string(value) : std::string(KindOf(itemType).badge);
  textObject->SetActive(!text.empty());
  if (calculateTextLabel) calculateTextLabel->text = text;
  if (calculateTextLabel_2) calculateTextLabel_2->text = text;
}

void Item::SetCalcateItemImgText() {
  // imgText answers for the whole set: once it is there, the other three sprites are used without
  // a check and must exist too.
  if (!imgText) return;
  const ImageBadge* badge = std::ranges::find(kImageBadges, itemType, &ImageBadge::type);
  if (badge == std::end(kImageBadges)) {
    Place(*imgText, *imgText_Bg, {});
    Place(*imgTextPlus, *imgTextPlus_Bg, {});
    return;
  }
  const std::string number(badge->layout.number);
  // The number doubles as the name ending: "10" picks Calculate_Text_10 and Calculate_Text_Bg_10,
  // so a new number needs both sprites.
  imgText->SetSprite("Calculate_Text_" + number);
  imgText_Bg->SetSprite("Calculate_Text_Bg_" + number);
  imgText_Bg->color = imgTextPlus_Bg->color = Util::HexToColor(badge->tint);
  Place(*imgText, *imgText_Bg, badge->layout.numberX);
  Place(*imgTextPlus, *imgTextPlus_Bg, badge->layout.plusX);
}

}  // namespace tambrel
