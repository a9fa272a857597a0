/*
 * Lists the practice stages, opens a run on one and pays its missions when the run is finished. A
 * stage needs both a row in the shared table and its own missions from the server's table, and
 * IsPlayable checks this anew for listing, opening and paying. Open stores the stage's id, and
 * Finish pays only against that id and clears it, so a run is paid once at most. The missions met
 * are kept as bits, numbered by the order in which MissionsOf returns a stage's rows.
 */
#include "server/game/practice.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "records/tables/text_pairs.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"

namespace tambrel::server {
namespace {

// The lists by the first letters of their stages' ids.
struct PracticeList {
  std::string_view prefix;
  std::string_view name;
};
constexpr PracticeList kLists[] = {{"PA", "OBJECT"}, {"PB", "CHARRIDE"}, {"PC", "PATTERN"}};

constexpr std::string_view kLessIsBetter[] = {"HIT", "LANDING", "PLAYTIME"};

// A practice stage's team is the row's objects, one to a slot.
struct Slot {
  // Pointers to members, so that Open can check all the slots in one loop: the object comes from
  // the stage's row, the costume from the player's request.
  std::string PracticeDetailData::* object;
  std::string P_PlaySetting::* costume;
};
constexpr Slot kSlots[] = {{&PracticeDetailData::character, &P_PlaySetting::character},
                           {&PracticeDetailData::ride, &P_PlaySetting::ride},
                           {&PracticeDetailData::pet, &P_PlaySetting::pet},
                           {&PracticeDetailData::capsule, &P_PlaySetting::capsule}};

// The pointers lead into the content's own table and are not owned. Table order matters: a
// mission's place here is its bit in Practice::met, so reordering a stage's rows would hand
// players' marks to other missions.
std::vector<const PracticeMissionRow*> MissionsOf(Call& call, std::string_view stage) {
  std::vector<const PracticeMissionRow*> missions;
  for (const PracticeMissionRow& row : call.content.Own().practiceMissions) {
    if (row.stage == stage) missions.push_back(&row);
  }
  return missions;
}

// A stage is played only with a row of the table, in one of the lists, and with its three sound missions.
bool IsPlayable(Call& call, std::string_view stage) {
  const std::vector<const PracticeMissionRow*> missions = MissionsOf(call, stage);
  // True for a stage without missions as well; the count below is what turns that one away.
  const bool isSound = std::ranges::all_of(missions, &PracticeMissionRow::IsSound);
  if (missions.size() != kPracticeMissions || !isSound) {
    Log::Error("server: the practice stage {} is left out: {} missions of {}{}", stage, missions.size(),
               kPracticeMissions, isSound ? "" : ", not all of them sound");
    return false;
  }
  return call.content.Shared().GetPracticeData(stage) != nullptr && !PracticeListOf(stage).empty();
}

}  // namespace

PracticeMissionRow PracticeMissionRow::Read(TableRow& row) {
  return {.stage = row.Text("STAGE"), .goalText = row.Text("GOAL"), .reward = row.Text("REWARD")};
}

bool PracticeMissionRow::IsSound() const {
  const std::vector<std::string> pieces = Split(reward, ':');
  // The fallbacks of -1 and 0 lie outside the allowed ranges, so text that is no number fails with
  // the rest. "GOLD:500" passes; "GOLD:0" and "GOLD" do not.
  return ParseNumber<int64_t>(goalText).value_or(-1) >= 0 && pieces.size() == 2 &&
         (pieces[0] == "GOLD" || pieces[0] == "RUBY") && ParseNumber<int>(pieces[1]).value_or(0) > 0;
}

// Unreadable text gives 0 here, the same as a real goal of 0, so call this only for missions that
// IsSound has passed.
int64_t PracticeMissionRow::Goal() const { return ParseNumber<int64_t>(goalText).value_or(0); }

bool MeetsGoal(std::string_view counter, int64_t value, int64_t goal, bool isClear) {
  // A run broken off early has low counts simply for being short, so these need a clear: 2 hits
  // against a goal of 3 meet it only in a finished run.
  if (std::ranges::count(kLessIsBetter, counter) > 0) return isClear && value <= goal;
  return value >= goal;
}

bool IsCostumeOf(Call& call, std::string_view object, std::string_view costume) {
  const std::string owner = ObjectOf(std::string(costume));
  if (owner != object) return false;
  // Decided before the collection is looked at, so a stage can be played with an object that the
  // player does not own.
  if (costume == BaseCostumeOf(owner)) return true;
  return Collection::Of(call).holdings.ValueOr(owner).costumes.Find(costume) != nullptr;
}

std::string_view PracticeListOf(std::string_view stageId) {
  for (const PracticeList& list : kLists) {
    if (stageId.starts_with(list.prefix)) return list.name;
  }
  return {};
}

TextMap<P_PracticeStages> Practice::Lists(Call& call) const {
  TextMap<P_PracticeStages> lists;
  // All three lists are added first, so one without a playable stage is still sent, as an empty
  // list. The push_back below also needs `stages` to hold a vector.
  for (const PracticeList& list : kLists) lists.Add(std::string(list.name), {.stages = std::vector<P_PracticeStage>{}});
  for (const auto& [id, row] : call.content.Shared().GetPracticeDataDic()) {
    if (!IsPlayable(call, row.id)) continue;
    P_PracticeStage stage{.stageId = row.id, .mission = std::vector<P_StageMission>{}};
    const int stageMet = met.ValueOr(row.id);
    const std::vector<const PracticeMissionRow*> missions = MissionsOf(call, row.id);
    for (size_t index = 0; index < missions.size(); ++index) {
      // The shift binds before the `&`: a stored 5, binary 101, shows the first and third missions
      // as complete.
      stage.mission->push_back({.mission = fmt::format("{}:{}", row.contents, missions[index]->Goal()),
                                .reward = missions[index]->reward,
                                .complete = (stageMet >> index & 1) != 0});
    }
    lists[std::string(PracticeListOf(row.id))].stages->push_back(std::move(stage));
  }
  return lists;
}

void Practice::Open(Call& call, const ToS_PLAY_PRACTICE& request) {
  const PracticeDetailData* row = call.content.Shared().GetPracticeData(request.stageId);
  if (!row || !IsPlayable(call, request.stageId)) throw Refusal("TEXT_SERVER_NO_SUCH_STAGE", Refusal::Then::Continue);
  const P_PlaySetting team = request.playSetting.value_or(P_PlaySetting{});
  // Practice runs have no relay.
  for (const Slot& slot : kSlots) {
    const std::string& object = row->*slot.object;
    const std::string& costume = team.*slot.costume;
    // A slot that the stage leaves empty must be empty in the request too.
    const bool fits = object.empty() ? costume.empty() : IsCostumeOf(call, object, costume);
    if (!fits) throw Refusal("TEXT_SERVER_BAD_TEAM", Refusal::Then::Continue);
  }
  // Set only after every check, so a refused request leaves an earlier run open.
  openStage = request.stageId;
  call.account.Save(*this);
}

bool Practice::Finish(Call& call, Purse& purse, const ToS_FINISH_PRACTICE& request) {
  if (openStage.empty() || openStage != request.stageId) return false;
  // Cleared before any payment, and also when the stage can no longer be played: the run is then
  // closed without pay and still answered as the open one.
  openStage.clear();
  const PracticeDetailData* row = call.content.Shared().GetPracticeData(request.stageId);
  if (row && IsPlayable(call, request.stageId)) {
    const int64_t value = OrEmpty(request.playData).ValueOr(row->contents);
    int& stageMet = met[request.stageId];
    const std::vector<const PracticeMissionRow*> missions = MissionsOf(call, request.stageId);
    for (size_t index = 0; index < missions.size(); ++index) {
      const int bit = 1 << index;
      // Passes over missions already paid or not met now. With stageMet at 1, a run that meets the
      // first two missions is paid for the second only, and stageMet becomes 3.
      if ((stageMet & bit) != 0 || !MeetsGoal(row->contents, value, missions[index]->Goal(), request.isClear)) continue;
      stageMet |= bit;
      purse.AddReward(missions[index]->reward);
    }
  }
  // Saves the new marks and the closed run together; the purse belongs to the caller and is not
  // saved by this line.
  call.account.Save(*this);
  return true;
}

}  // namespace tambrel::server
