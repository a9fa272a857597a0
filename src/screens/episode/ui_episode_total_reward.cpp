/*
 * Turns one reward entry into a line with an icon and an amount. RefreshData first switches
 * between the currency and the card widgets, then splits the entry and fills the ones in use;
 * SetCardSprite picks a card's frame.
 */
#include "screens/episode/ui_episode_total_reward.h"

#include <string>
#include <vector>

#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/resources/ui_util.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "records/tables/parsing.h"

namespace tambrel {
namespace {

struct CardKind {
  char letter;
  std::string_view sprite;
};

// Keyed by the first letter of an object id: "C002" finds 'C' and so Icon_Card_Character.
constexpr CardKind kCardKinds[] = {
    {'C', "Icon_Card_Character"}, {'R', "Icon_Card_RidePet"}, {'P', "Icon_Card_Pet"}, {'K', "Icon_Card_Capsule"}};

}  // namespace

void SetCardSprite(Image& card, std::string_view objectId) {
  if (objectId.empty()) return;
  for (const CardKind& kind : kCardKinds) {
    if (kind.letter == objectId.front()) return card.SetSprite(kind.sprite);
  }
}

DEFINE_COMPONENT(UIEpisodeTotalReward) { FIELDS(sprCurrency, sprCard, textureFace, lblValue, objLine); }

void UIEpisodeTotalReward::RefreshData(std::string_view entry, bool isLast) {
  const std::vector<std::string> parts = Split(entry, ':');
  const bool isCard = Contains(entry, "CARD");
  sprCurrency->SetActive(!isCard);
  sprCard->SetActive(isCard);
  textureFace->SetActive(isCard);
  objLine->SetActive(!isLast);
  // Visibility is already set here, but an entry without a colon keeps the earlier sprite and
  // amount.
  if (parts.size() < 2) return;
  if (!isCard) {
    sprCurrency->SetSprite(UIUtil::GetCurrencyIconSpriteName(parts[0], true));
    lblValue->SetText("x" + Util::GetCommaString(Util::ParseInt(parts[1])));
    return;
  }
  // "CARD:C002*1" leaves "C002*1" here, which splits into the id "C002" and the count "1": the
  // face is "C002_C1" and the label "x1".
  const std::vector<std::string> card = Split(parts[1], '*');
  if (card.size() < 2) return;
  SetCardSprite(*sprCard, card[0]);
  textureFace->texture = ResourceManager::GetFaceImage(card[0] + "_C1");
  lblValue->SetText("x" + Util::GetCommaString(Util::ParseInt(card[1])));
}

}  // namespace tambrel
