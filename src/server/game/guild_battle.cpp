/*
 * Divides the server's day into battle slots and carries a player's guild battle run from lookup
 * to reward. Slots are not stored: SlotAt works them out from the time alone, and Announced,
 * Running and OfTheDay choose among them. A run is a document in the player's account: Open spends
 * a ticket and records the room, and Finish pays for the last race of that room and closes the
 * run. The key of the paid race is kept from run to run, so that one race does not pay twice.
 */
#include "server/game/guild_battle.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "server/game/calendar.h"
#include "server/game/game_content.h"
#include "server/game/purse.h"
#include "server/game/special_tickets.h"
#include "server/refusal.h"
#include "server/sockets/socket_sign_ins.h"

namespace tambrel::server {
namespace {

// The hours of the server's day at which its slots begin: four hours each through the day, and a short one of two
// hours for the late evening.
constexpr std::array<int64_t, BattleSlot::kSlotsPerDay> kSlotStartHours = {0, 4, 8, 12, 16, 22};
constexpr char kRoomKey[] = "RoomId";

// Needs at least one battle type, as the slot number is taken modulo their count; the callers
// check this first.
BattleSlot SlotAt(Call& call, int64_t moment) {
  const std::vector<std::string>& types = call.content.Own().battleTypes;
  const int64_t day = DayOf(moment);
  const int64_t dayStart = day * kDay - kZoneOffset;
  const int64_t hour = (moment - dayStart) / kHour;
  // Finds the last start that is not after the hour. At hour 13 the first later start is 16, at
  // index 4, so the slot is index 3, from 12 to 16. The first start must remain 0, or an earlier
  // hour would have no slot.
  const size_t index =
      static_cast<size_t>(std::ranges::upper_bound(kSlotStartHours, hour) - kSlotStartHours.begin()) - 1;
  const int64_t endHour = index + 1 < kSlotStartHours.size() ? kSlotStartHours[index + 1] : 24;
  // Slots are numbered on from the first day, and take the battle table's rows in turn.
  const int64_t slot = day * BattleSlot::kSlotsPerDay + static_cast<int64_t>(index);
  // With six slots a day, index 3 of day 100 is slot 603, with the id "B603". Given four types it
  // takes row 603 % 4 = 3, the last one.
  return {.id = fmt::format("B{}", slot),
          .type = types[static_cast<size_t>(slot % static_cast<int64_t>(types.size()))],
          .start = dayStart + kSlotStartHours[index] * kHour,
          .end = dayStart + endHour * kHour};
}

std::string RoomOf(const ToS_PLAY_GUILD_GAME& request) {
  if (!request.playOptions) return {};
  const std::string* room = request.playOptions->Find(kRoomKey);
  return room ? *room : std::string();
}

}  // namespace

// Announced looks kPreparingSeconds ahead, so near the end of a slot it already gives the next
// one, which has not started, and nothing runs. If the preparation took 600 seconds, a slot from
// 12 to 16 would run until 15:50.
std::optional<BattleSlot> BattleSlot::Running(Call& call) {
  std::optional<BattleSlot> battle = Announced(call);
  if (battle && call.now < battle->start) return std::nullopt;
  return battle;
}

std::optional<BattleSlot> BattleSlot::Announced(Call& call) {
  if (call.content.Own().battleTypes.empty()) return std::nullopt;
  return SlotAt(call, call.now + kPreparingSeconds);
}

std::vector<BattleSlot> BattleSlot::OfTheDay(Call& call) {
  std::vector<BattleSlot> slots;
  const std::optional<BattleSlot> announced = Announced(call);
  if (!announced) return slots;
  // The day is that of the announced slot, so during the last preparation before midnight the list
  // is already the next day's.
  const int day = DayOf(announced->start);
  const int64_t first = int64_t{day} * kDay - kZoneOffset;
  // The end of one slot is the start of the next, so the walk goes through the day without gaps
  // and stops at the first slot of the following day.
  for (BattleSlot slot = SlotAt(call, first); DayOf(slot.start) == day; slot = SlotAt(call, slot.end)) {
    slots.push_back(slot);
  }
  return slots;
}

P_GuildBattleInfoData BattleSlot::Info(int64_t now) const {
  const bool isPreparing = now < start;
  // A running battle counts down to the moment when Running stops giving it, which is
  // kPreparingSeconds before the slot's end. The seconds sent are never below 1.
  const int64_t deadline = isPreparing ? start : end - kPreparingSeconds;
  return {.battleId = id,
          .battleType = type,
          .battleState = isPreparing ? "READY" : "PROGRESS",
          .battleLeftSec = std::max<int64_t>(1, deadline - now)};
}

P_BattleInfo BattleSlot::Listed() const {
  return {.BattleId = id, .BattleType = type, .StartDate = start, .EndDate = end};
}

// Checks the level, the battle and the ticket in that order, and the first that fails decides the
// refusal. It spends no ticket; Open does that.
BattleSlot GuildBattleRun::CheckLookup(Call& call) {
  Purse purse(call);
  if (purse.Level() < kLowestLevel) throw Refusal("TEXT_SERVER_BATTLE_LEVEL", Refusal::Then::Continue);
  const std::optional<BattleSlot> battle = BattleSlot::Running(call);
  if (!battle) throw Refusal("TEXT_SERVER_NO_BATTLE", Refusal::Then::Continue);
  const SpecialTickets tickets(call, purse);
  if (tickets.Count() < 1) throw Refusal("TEXT_SERVER_NO_SPECIAL_TICKET", Refusal::Then::Continue);
  return *battle;
}

ToC_PLAY_GUILD_GAME GuildBattleRun::Open(Call& call, const ToS_PLAY_GUILD_GAME& request) {
  const std::optional<BattleSlot> battle = BattleSlot::Running(call);
  if (!battle) throw Refusal("TEXT_SERVER_NO_BATTLE", Refusal::Then::Continue);
  const std::string room = RoomOf(request);
  const std::optional<SocketSignIns::Race> race =
      call.sockets ? call.sockets->LastRace(call.account.Id()) : std::nullopt;
  // The last race counts only when it belongs to the room requested. Otherwise, or without
  // sockets, the answer carries the team that the client sent.
  const bool isOfRoom = race && !room.empty() && race->room == room;

  Purse purse(call);
  SpecialTickets tickets(call, purse);
  // A client that lost the answer asks again for the same room, and has spent its ticket already.
  if (!(isOpen && !room.empty() && this->room == room)) tickets.SpendOne();
  *this = {.battleId = battle->id, .room = room, .isOpen = true, .paidRace = paidRace};
  call.account.Save(*this);

  ToC_PLAY_GUILD_GAME answer{.battleId = battle->id,
                             .useItem = request.useItem,
                             // The room raced with the team that it was shown, whatever the client sends now.
                             .playerSetting = isOfRoom ? std::optional(race->team) : request.playSetting,
                             .selectPlaySetting = request.selectPlaySetting,
                             .playOptions = request.playOptions,
                             .specialTicket = tickets.Count(),
                             .specialTicketLeftSec = tickets.SecondsToNext()};
  purse.Settle(answer);
  return answer;
}

ToC_FINISH_GUILD_GAME GuildBattleRun::Finish(Call& call, const ToS_FINISH_GUILD_GAME& request) {
  Purse purse(call);
  ToC_FINISH_GUILD_GAME answer{.battleId = battleId, .playResult = TextMap<std::string>{}};
  // A repeated Finish finds the run closed and answers without paying.
  if (isOpen) {
    const std::optional<BattleRaces::Race> race =
        call.sockets ? call.sockets->Battles().LastOf(call.account.Id()) : std::nullopt;
    // Pays only for a race of this run's room that has not been paid yet. Without one, the run is
    // still closed below and its ticket stays spent.
    if (race && !room.empty() && race->room == room && race->key != paidRace) {
      // Thrown before anything is paid or saved, so the run stays open for a proper request.
      if (!race->HasPlace(request.grade)) throw MalformedRequest();
      const BattleReward& reward =
          kBattleRewards[std::min(static_cast<size_t>(request.grade), std::size(kBattleRewards)) - 1];
      purse.Add("EXP", reward.exp);
      purse.Add("GOLD", reward.gold);
      paidRace = race->key;
    }
    isOpen = false;
    call.account.Save(*this);
  }
  purse.Settle(answer);
  return answer;
}

}  // namespace tambrel::server
