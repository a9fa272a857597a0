/*
 * Builds a lobby banner from its payload and decides whether it can be shown now, from the event
 * it depends on and its own deadline.
 */
#include "core/web/state/banner_data.h"

#include "core/web/state/daily_reward_events.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "engine/base/strings.h"
#include "records/tables/parsing.h"

namespace tambrel {

BannerData::BannerData(std::string type, const P_BannerIcon& payload)
    : type(std::move(type)),
      order(Util::ParseInt(payload.order)),
      text(payload.text),
      button(payload.button),
      link(payload.link),
      icon(payload.icon.empty() ? "Lobby_Icon_Event_00" : payload.icon),
      isTimeLimited(!payload.leftSec.empty()),
      dependency(payload.dependency),
      imageURL(payload.imageUrl) {
  // An empty text means no limit, and leftSec then stays 0.
  if (isTimeLimited) leftSec = DeadlineIn(Util::ParseInt(payload.leftSec));
}

bool BannerData::IsAvailableBanner() const {
  if (!dependency.empty()) {
    const GameData& store = GameData::Get();
    if (!store.GetEventData<EventData>(dependency)) return false;
    // A weekly event decides alone, whatever the deadline: with currentDay 3, receiveDay 2 shows
    // the banner and 3 hides it.
    if (const auto weekly = store.GetEventData<WeeklyRewardEventData>(dependency)) {
      return weekly->currentDay == 0 || weekly->receiveDay < weekly->currentDay;
    }
    // A mission reward event, once present, also skips the deadline check.
    if (Contains(dependency, EventData::EVT_MISSIONREWARD)) return true;
  }
  return !isTimeLimited || SecondsUntil(leftSec) > 0;
}

}  // namespace tambrel
