/*
 * Shows as many stars as the rarity asks for and centres them as one row about the parent's
 * origin. The lookup by costume ends in the overload that takes a number, which measures the shown
 * stars first and then places them.
 */
#include "screens/shop/ui_costume_rarity.h"

#include "core/resources/game_tables.h"
#include "engine/widgets/image.h"

namespace tambrel {

DEFINE_COMPONENT(UICostumeRarity) { FIELDS(sprStars, space); }

void UICostumeRarity::Reposition(std::string_view costumeID) {
  const CostumeDetailData* row = Tables().GetCostumeDetailData(costumeID);
  Reposition(row ? row->rarity : 0);
}

void UICostumeRarity::Reposition(int rarity) {
  std::vector<Image*> shown;
  float total = 0;
  for (size_t i = 0; i < sprStars.size(); ++i) {
    Image& star = *sprStars[i];
    star.SetActive(static_cast<int>(i) < rarity);
    star.pivot = Pivot::Left;
    if (!star.IsActiveSelf()) continue;
    total += star.Width() * star.GetNode().LocalScale().x + (shown.empty() ? 0 : space);
    shown.push_back(&star);
  }
  // Three stars 20 wide at scale 1 with a space of 5 total 70, so their left edges land at -35,
  // -10 and 15.
  for (size_t i = 0; i < shown.size(); ++i) {
    Node& star = shown[i]->GetNode();
    if (i == 0) {
      star.SetLocalPosition(Vec3(-total * 0.5f, 0, 0));
      continue;
    }
    const Node& previous = shown[i - 1]->GetNode();
    const Vec3 from = previous.LocalPosition();
    star.SetLocalPosition(Vec3(from.x + space + shown[i - 1]->Width() * star.LocalScale().x, from.y, from.z));
  }
}

}  // namespace tambrel
