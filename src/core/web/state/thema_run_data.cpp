/*
 * Holds the current term of the thema run, a player's line in its ranking and past terms with
 * their rewards. A thema's name drives the rest: it yields the code, the icon and the keys of the
 * title and description texts. The ranking and best score of the current term are not read from
 * its payload and stay 0 until SetData. A past term gathers its rewards through AddRewardData
 * while it is built, and FinishReward empties them.
 */
#include "core/web/state/thema_run_data.h"

#include <algorithm>
#include <array>

#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/deadline.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"

namespace tambrel {
namespace {

// By code, from 1.
constexpr std::array<std::string_view, 8> kThemas = {ThemaRunInfoData::THEMA_TYPE_1, ThemaRunInfoData::THEMA_TYPE_2,
                                                     ThemaRunInfoData::THEMA_TYPE_3, ThemaRunInfoData::THEMA_TYPE_4,
                                                     ThemaRunInfoData::THEMA_TYPE_5, ThemaRunInfoData::THEMA_TYPE_6,
                                                     ThemaRunInfoData::THEMA_TYPE_7, ThemaRunInfoData::THEMA_TYPE_8};
// Lets the server begin the next state before the client asks for it.
constexpr int kGraceSeconds = 2;

// "SEA" asks for the text "TEXT_THEMA_RUN_TITLE_SEA".
std::string TitleOf(const std::string& thema) { return TextDataManager::GetText("TEXT_THEMA_RUN_TITLE_" + thema); }

}  // namespace

// The seconds are cut to an int and widened again, so adding the grace cannot overflow. themaCode
// reads the member type, which must stay declared before it.
ThemaRunInfoData::ThemaRunInfoData(const P_ThemeRunInfoData& payload)
    : id(payload.themeRunId),
      type(payload.themeRunType),
      state(payload.themeRunState),
      leftSec(DeadlineIn(int64_t{Saturate(payload.themeRunLeftSec)} + kGraceSeconds)),
      themaCode(GetThemaCode(type)) {}

int ThemaRunInfoData::GetThemaCode(std::string_view type) {
  // "GLACIER" stands at index 4 and gives 5. As an unknown name gives 1, the result cannot tell it
  // from "FOREST".
  const auto found = std::ranges::find(kThemas, type);
  return found == kThemas.end() ? 1 : static_cast<int>(found - kThemas.begin()) + 1;
}

std::string ThemaRunInfoData::GetThemeType(int code) {
  return code < 1 || code > std::ssize(kThemas) ? "" : std::string(kThemas[code - 1]);
}

std::string ThemaRunInfoData::GetTitle() const { return TitleOf(type); }

std::string ThemaRunInfoData::GetDesc() const { return TextDataManager::GetText("TEXT_THEMA_RUN_DESC_" + type); }

std::string ThemaRunInfoData::GetThemaIconSpriteName() const { return UIUtil::GetThemaIconSpriteName(type); }

void ThemaRunInfoData::SetData(int newRanking, int64_t newBestScore) {
  ranking = newRanking;
  bestScore = newBestScore;
}

ThemaRunLeagueUserData::ThemaRunLeagueUserData(std::string userID, std::string nickname, std::string picture,
                                               int64_t trTermScore, const WireMap<std::string>& extension)
    : userID(std::move(userID)),
      nickname(std::move(nickname)),
      picture(std::move(picture)),
      trTermScore(trTermScore),
      guildName(OrEmpty(extension).ValueOr("GDNAME")) {}

// Adds in 64 bits, so a sum beyond the range of an int is held at its end instead of wrapping.
void ThemaRunHistoryRewardData::AddRewardCount(int count) { rewardCount = Saturate(int64_t{rewardCount} + count); }

ThemaRunHistoryData::ThemaRunHistoryData(const P_ThemeRunHistory& payload)
    : themaRunId(payload.themeRunId),
      type(payload.themeRunType),
      bestScore(payload.score),
      ranking(payload.rank),
      time(Saturate(payload.themeRunPastSec)) {
  for (const std::string& reward : Split(payload.reward, ',')) AddRewardData(reward);
  // Malformed entries add nothing, so a reward text made up of such entries leaves this false.
  isReceptible = !rewardList.empty();
}

void ThemaRunHistoryData::AddRewardData(std::string_view reward) {
  const std::vector<std::string> parts = Split(reward, ':');
  if (parts.size() != 2) return;
  auto entry = std::ranges::find(rewardList, parts[0], &ThemaRunHistoryRewardData::rewardType);
  // insert may move the list's elements, so the iterator that it returns replaces the old one.
  if (entry == rewardList.end()) entry = rewardList.insert(entry, {.rewardType = parts[0]});
  entry->AddRewardCount(Util::ParseInt(parts[1]));
}

int ThemaRunHistoryData::GetRewardData(std::string_view rewardType) const {
  const auto entry = std::ranges::find(rewardList, rewardType, &ThemaRunHistoryRewardData::rewardType);
  return entry == rewardList.end() ? 0 : entry->rewardCount;
}

// Clears the list and the flag together, so the two keep agreeing and GetRewardData gives 0 from
// then on.
void ThemaRunHistoryData::FinishReward() {
  rewardList.clear();
  isReceptible = false;
}

std::string ThemaRunHistoryData::GetTitle() const { return TitleOf(type); }

std::string ThemaRunHistoryData::GetThemaIconSpriteName() const { return UIUtil::GetThemaIconSpriteName(type); }

}  // namespace tambrel
