#include "server/game/tutorial_steps.h"

#include <algorithm>

#include "server/game/box_draw.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"
#include "server/game/profile.h"
#include "server/game/purse.h"
#include "server/game/shop_prices.h"

namespace tambrel::server {
namespace {

// The steps that the game reports as the player finishes them.
constexpr std::string_view kReportedSteps[] = {"TUTO_START", "TUTO_CHAMP1", "TUTO_CHAMP2",  "TUTO_SHOP",
                                               "TUTO_CAMP",  "TUTO_GUILD",  "TUTO_PRACTICE"};
// The tutorials that the lobby walks a new player through, one after another.
constexpr std::string_view kForcedSteps[] = {"TUTO_CHAMP1", "TUTO_CHAMP2", "TUTO_SHOP", "TUTO_CAMP"};

// The shop's tutorial has the player buy its second card package: what that costs once the box ticket is spent.
constexpr std::string_view kShopReward = "RUBY:50";
// The camp's has the first character levelled up to this.
constexpr int kCampLevel = 5;

// The cards and the price of every level that takes the first character of the tables from where it stands to
// kCampLevel. Answers the cards' result, as a box would.
std::vector<std::string> PayCampLevels(Call& call, Purse& purse, ToC_PACKETBASE& answer) {
  const std::vector<ObjectRow>& objects = call.content.Own().objects;
  const auto first = std::ranges::find_if(objects, [](const ObjectRow& row) { return row.id.starts_with('C'); });
  if (first == objects.end()) return {};

  Collection collection = Collection::Of(call);
  int cards = 0;
  for (int level = std::max(collection.holdings.ValueOr(first->id).level, 1); level < kCampLevel; ++level) {
    const ObjectLevelUpData* step = call.content.Shared().GetObjectLevelUpData(level);
    if (!step) break;
    cards += step->requireCardCount;
    if (step->priceData && !step->priceData->priceType.empty())
      purse.Add(step->priceData->priceType, step->priceData->priceValue);
  }
  std::vector<std::string> reward;
  if (cards > 0) reward.push_back(GiveOne(call, collection, purse, first->id, cards));
  call.account.Save(collection);
  collection.Report(call, answer);
  return reward;
}

}  // namespace

ToC_TUTORIAL_COMPLETE CompleteTutorialStep(Call& call, const std::string& step) {
  if (std::ranges::count(kReportedSteps, step) == 0)
    throw Refusal("TEXT_SERVER_TUTORIAL_UNKNOWN", Refusal::Then::Continue);
  Profile profile = call.account.Load<Profile>();
  ToC_TUTORIAL_COMPLETE answer;
  Purse purse(call);
  if (!profile.HasCompleted(step)) {
    profile.completedTutorials.push_back(step);
    const bool isForcedDone =
        std::ranges::all_of(kForcedSteps, [&](std::string_view forced) { return profile.HasCompleted(forced); });
    if (isForcedDone && !profile.HasCompleted(kForcedTutorialsDone))
      profile.completedTutorials.emplace_back(kForcedTutorialsDone);
    call.account.Save(profile);
    if (step == "TUTO_SHOP") {
      purse.AddReward(kShopReward);
      AddPriceSections(call, purse, answer);
    } else if (step == "TUTO_CAMP") {
      answer.reward = PayCampLevels(call, purse, answer);
    }
  }
  purse.Settle(answer);
  answer.completedTutorials = profile.completedTutorials;
  return answer;
}

}  // namespace tambrel::server
