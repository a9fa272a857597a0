#include <algorithm>

#include "core/app/game_options.h"
#include "core/web/state/daily_reward_events.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/state/offer_events.h"
#include "engine/base/math.h"

namespace tambrel {
namespace {

// Today's equipment is confirmed under indexes of its own, beyond those of today's cards.
constexpr int kFirstEquipmentIndex = 100;

// The products that are free to take, or that the player has not turned over yet.
int CountInviting(const TextMap<PriceData>& products, int firstIndex) {
  int count = 0;
  int index = firstIndex;
  for (const auto& [id, price] : products) {
    if ((price.isFree && !price.isSoldOut) || !GameOptions::IsConfirmedTodayProduct(index)) ++count;
    ++index;
  }
  return count;
}

int DaysWaiting(int reached, int received) { return std::max(Saturate(int64_t{reached} - received), 0); }

}  // namespace

int GameData::GetAttendanceEventReceptibleCount() const {
  const auto event = GetEventData<AttendanceEventData>(EventData::EVT_ATTENDANCE);
  return event ? DaysWaiting(event->dayIndex, event->recieveIndex) : 0;
}

int GameData::GetEventBadgeCount() const {
  return Saturate(int64_t{GetAttendanceEventReceptibleCount()} + GameOptions::GetUnconfrimedNoticeCount() +
                  MissionManager::Instance()->GetEventMissionReceptibleCount());
}

bool GameData::IsShowShopBadge() const {
  return GetTodayCardFreeCount() > 0 || GetCardPackageFreeCount() > 0 || GetRankUpBonusEventReceptibleCount() > 0 ||
         GetTotalCostumePackageEventReceptibleCount() > 0 || GetTodayEquipmentCount() > 0;
}

int GameData::GetTodayCardFreeCount() const {
  const auto offer = GetAdData(AdvertisementData::eAdType::TODAY);
  // The tiles remember being turned by their position, and the offer, when there is one, stands first. Counting the
  // products from 0 would read each one by its neighbour's tile: turning a free tile would take off the priced one
  // beside it, and turning the last tile would take off nothing.
  return CountInviting(shopTodayProductPriceDataDic, offer ? 1 : 0) + (offer && !offer->receive ? 1 : 0);
}

int GameData::GetTodayEquipmentCount() const {
  return CountInviting(shopTodayEquipmentPriceDataDic, kFirstEquipmentIndex);
}

int GameData::GetCardPackageFreeCount() const { return Saturate(int64_t{bestboxticket} + highestboxTicket); }

int GameData::GetRankUpBonusEventReceptibleCount() const {
  constexpr int kRowsPerPage = RankUpBonusEventData::CONTENT_COUNT_PER_PAGE;
  const auto event = GetEventData<RankUpBonusEventData>(EventData::EVT_RANKUPBONUS);
  // A page before the first would read rows before the list's start.
  if (!event || event->rewardPage < 1) return 0;
  // The page that reaches the list's end counts nothing.
  const int64_t pageEnd = int64_t{event->rewardPage} * kRowsPerPage;
  if (pageEnd >= std::ssize(event->rankUpBonuses)) return 0;

  const int64_t pageStart = pageEnd - kRowsPerPage;
  // The ruby track counts while the page can hand out its next row, as the page itself decides.
  const int64_t nextRuby = event->rubyIndex;
  const bool isReceptibleRuby =
      nextRuby >= pageStart && nextRuby < pageEnd && level >= event->rankUpBonuses[nextRuby].rank;

  int count = 0;
  for (int64_t row = pageStart; row < pageEnd; ++row) {
    if (level < event->rankUpBonuses[row].rank) continue;
    if (row >= event->goldIndex) ++count;
    if (isReceptibleRuby && row >= event->rubyIndex) ++count;
  }
  return count;
}

int GameData::GetTotalCostumePackageEventReceptibleCount() const {
  int count = 0;
  for (const char* season : {EventData::EVT_SEASON1PACKAGE, EventData::EVT_SEASON2PACKAGE,
                             EventData::EVT_SEASON3PACKAGE, EventData::EVT_SEASON4PACKAGE}) {
    count += GetCostumePackageEventReceptibleCount(season);
  }
  return count;
}

int GameData::GetCostumePackageEventReceptibleCount(std::string_view eventId) const {
  const auto event = GetEventData<CostumePackageEventData>(eventId);
  return event && event->possibleReward ? 1 : 0;
}

int GameData::GetReceptibleWeeklyRewardCount() const {
  const auto event = GetEventData<WeeklyRewardEventData>(EventData::EVT_WEEKLYREWARD);
  if (!event) return 0;
  return event->isFreeTrial ? 1 : DaysWaiting(event->currentDay, event->receiveDay);
}

}  // namespace tambrel
