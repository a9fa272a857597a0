/*
 * Keeps eventDataDic in step with the events in a server answer. A table maps each event key to a
 * function that builds the matching type, and ParseEventData walks that table instead of the
 * answer, so keys without a row are passed over. A key missing from the answer leaves its slots as
 * they are, while a key with an empty payload clears them.
 */
#include "core/app/game_options.h"
#include "core/web/state/daily_reward_events.h"
#include "core/web/state/deadline.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_event_data.h"
#include "core/web/state/offer_events.h"
#include "core/web/state/select_box_event_data.h"
#include "engine/base/strings.h"

namespace tambrel {
namespace {

using EventSlots = SharedMap<EventData>;
using Payload = std::optional<P_Event>;

// A key that stands for one event. An empty payload withdraws it.
template <class Kind>
void StoreSingle(EventSlots& slots, const std::string& key, const Payload& payload) {
  // Withdrawing stores a null pointer under the key instead of erasing it, so readers of the map
  // must check for null.
  slots[key] = payload ? std::make_shared<Kind>(key, *payload) : nullptr;
  if (payload && key != EventData::EVT_ATTENDANCE) GameOptions::ResetEventConfirmDate(key);
}

// A key that stands for several events, whose ids contain it. The payload replaces them all.
template <class Kind>
void StoreGroup(EventSlots& slots, const std::string& key, const Payload& payload) {
  // An id that comes back is filled again by the loop below; one that does not stays null.
  for (auto& [id, event] : slots) {
    if (Contains(id, key)) event = nullptr;
  }
  for (const auto& [id, text] : OrEmpty(payload)) {
    const auto event = std::make_shared<Kind>(id, text);
    slots[id] = event;
    GameOptions::ResetEventConfirmDate(id);
    // The branch is dropped at compile time for other kinds, so their types need no leftSec.
    if constexpr (std::same_as<Kind, MissionEventData>) {
      GameOptions::CheckMissionEventCurtain(id);
      GameOptions::SetMissionEventCurtainResetDate(id, SecondsUntil(event->leftSec));
    }
  }
}

// One key of an answer's events. New events take their slots in the order of this table.
struct EventKind {
  const char* key;
  void (*store)(EventSlots&, const std::string&, const Payload&);
};

constexpr EventKind kEventKinds[] = {
    {EventData::EVT_ATTENDANCE, &StoreSingle<AttendanceEventData>},
    {EventData::EVT_CHAMPIONPACKAGE, &StoreSingle<ChampionshipPackageEventData>},
    {EventData::EVT_COSTUMEBOX, &StoreSingle<ConstumeBoxEventData>},
    {EventData::EVT_SPECIALBOX, &StoreSingle<ConstumeBoxEventData>},
    {EventData::EVT_SEASON1PACKAGE, &StoreSingle<CostumePackageEventData>},
    {EventData::EVT_SEASON2PACKAGE, &StoreSingle<CostumePackageEventData>},
    {EventData::EVT_SEASON3PACKAGE, &StoreSingle<CostumePackageEventData>},
    {EventData::EVT_SEASON4PACKAGE, &StoreSingle<CostumePackageEventData>},
    {EventData::EVT_RANKUPBONUS, &StoreSingle<RankUpBonusEventData>},
    {EventData::EVT_IMAGEPACKAGE, &StoreGroup<ImagePackageEventData>},
    {EventData::EVT_WEEKLYREWARD, &StoreSingle<WeeklyRewardEventData>},
    {EventData::EVT_SELECTBOX, &StoreSingle<SelectBoxEventData>},
    {EventData::EVT_MISSIONREWARD, &StoreGroup<MissionEventData>},
};

}  // namespace

void GameData::ParseEventData(const TextMap<std::optional<P_Event>>& events) {
  for (const auto& [key, store] : kEventKinds) {
    // A null pointer here means that the key is absent. An empty payload is still found and passed
    // to store, which withdraws the event.
    if (const Payload* payload = events.Find(key)) store(eventDataDic, key, *payload);
  }
}

void GameData::AddEventData(const std::string& id, std::shared_ptr<EventData> event) {
  eventDataDic[id] = std::move(event);
}

}  // namespace tambrel
