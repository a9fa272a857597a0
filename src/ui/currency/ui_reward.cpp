#include "ui/currency/ui_reward.h"

#include <algorithm>
#include <optional>

#include "core/resources/resource_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/mission_event_data.h"
#include "engine/base/strings.h"
#include "engine/base/untrusted.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"
#include "records/tables/text_pairs.h"

namespace tambrel {
namespace {

// Where a reward's value has its count.
enum class Count { WholeValue, One, AfterStar, AfterStarOrWholeValue };

struct RewardKind {
  std::string_view type;
  std::string_view icon;
  Count count;
};

// Currencies and event coins are not here: their icons are looked up, and their value is their count.
constexpr RewardKind kKinds[] = {
    {"BESTBOXTICKET", "Icon_Box01", Count::WholeValue},
    {"HIGHESTBOXTICKET", "Icon_Box02", Count::WholeValue},
    {"EQUIPMENTTICKET", "Icon_AccBox", Count::WholeValue},
    {"COSTUMEBOX", "Icon_CostumeBox01", Count::One},
    {"COSTUME", "Icon_CostumeBox01", Count::One},
    {"CHARCARD", "Icon_CharCard", Count::AfterStar},
    {"RIDECARD", "Icon_CharCard", Count::AfterStar},
    {"PETCARD", "Icon_CharCard", Count::AfterStar},
    {"CAPSULECARD", "Icon_CharCard", Count::AfterStar},
    {"CHALLENGEKEY", "Icon_Key", Count::WholeValue},
    {"EQUIPMENT", "Icon_AccCard", Count::AfterStarOrWholeValue},
    {"CHAREQUIPMENT", "Icon_AccCard", Count::WholeValue},
    {"PETEQUIPMENT", "Icon_AccCard", Count::WholeValue},
    {"RIDEEQUIPMENT", "Icon_AccCard", Count::WholeValue},
    {"CAPSULEEQUIPMENT", "Icon_AccCard", Count::WholeValue},
};

// A costume reward names one of these when the costume is still to be drawn.
constexpr std::string_view kObjectKinds[] = {"CHAR", "RIDE", "PET", "CAPSULE"};

const RewardKind* FindKind(std::string_view type) {
  const RewardKind* kind = std::ranges::find(kKinds, type, &RewardKind::type);
  return kind == std::end(kKinds) ? nullptr : kind;
}

std::string IconOf(const std::string& type) {
  if (const RewardKind* kind = FindKind(type)) return std::string(kind->icon);
  if (Contains(type, "EVT")) return MissionEventData::GetEventCoinSpriteName(type, false);
  return UIUtil::GetCurrencyIconSpriteName(type, false);
}

std::string AmountOf(const std::string& type, const std::string& value) {
  const RewardKind* kind = FindKind(type);
  const Count count = kind ? kind->count : Count::WholeValue;
  if (count == Count::One) return "x1";
  if (count != Count::WholeValue && Contains(value, "*")) return "x" + ValueAfter(value, '*');
  // Written as the server wrote it, with no thousands separators.
  return count == Count::AfterStar ? "" : "x" + value;
}

}  // namespace

DEFINE_COMPONENT(UIReward) { FIELDS(sprReward, textureFace, lblValue); }

void UIReward::RefreshData(std::string_view data) {
  sprReward->SetActive(false);
  textureFace->SetActive(false);
  lblValue->SetText({});
  const std::optional<TextPair> reward = SplitPair(data, ':');
  if (!reward) return;
  ShowIcon(reward->key, reward->value);
  lblValue->SetText(AmountOf(reward->key, reward->value));
}

void UIReward::ShowIcon(const std::string& type, const std::string& value) {
  if (type != "COSTUME" || std::ranges::count(kObjectKinds, value) > 0) {
    sprReward->SetSprite(IconOf(type));
    sprReward->SetActive(true);
  } else if (IsPlainId(value)) {
    // The id becomes part of a resource path: one with separators or dots could name any picture of the game.
    textureFace->texture = ResourceManager::GetFaceImage(value);
    textureFace->SetActive(true);
  }
}

}  // namespace tambrel
