/*
 * Hands out a daily number of trial plays with objects that the player need not own. Of loads the
 * count and refills it on a new day, and Open checks a request and takes one off. Neither saves,
 * so the caller must do so for the change to last.
 */
#include "server/game/experience.h"

#include <algorithm>

#include "server/game/calendar.h"
#include "server/game/camp.h"
#include "server/game/collection.h"
#include "server/game/game_content.h"
#include "server/game/practice.h"

namespace tambrel::server {
namespace {

struct TrialPlace {
  std::string ExperienceData::* object;
  std::string P_PlaySetting::* member;
};

constexpr TrialPlace kTrialPlaces[] = {{&ExperienceData::characterID, &P_PlaySetting::character},
                                       {&ExperienceData::rideID, &P_PlaySetting::ride},
                                       {&ExperienceData::petID, &P_PlaySetting::pet},
                                       {&ExperienceData::capsuleID, &P_PlaySetting::capsule}};

// The rows come from the shared tables, so their objects are checked against this server's own
// list too.
bool IsListed(Call& call, const std::string& object) {
  return std::ranges::count(call.content.Own().objects, object, &ObjectRow::id) > 0;
}

// The row's own objects, each in a costume that it wears; a place that the row leaves empty stays empty.
bool FitsRow(Call& call, const ExperienceData& row, const P_PlaySetting& team) {
  return std::ranges::all_of(kTrialPlaces, [&](const TrialPlace& place) {
    const std::string& object = row.*place.object;
    const std::string& costume = team.*place.member;
    if (object.empty()) return costume.empty();
    return IsListed(call, object) && IsCostumeOf(call, object, costume);
  });
}

bool IsTrialTeam(Call& call, const P_PlaySetting& team) {
  const auto& rows = call.content.Shared().GetExperienceDataDic();
  // One row must fit the whole team: a character from one row with the ride of another is refused.
  return team.relayChar.empty() &&
         std::ranges::any_of(rows, [&](const auto& entry) { return FitsRow(call, entry.second, team); });
}

}  // namespace

Trials Trials::Of(Call& call) {
  Trials trials = call.account.Load<Trials>();
  // Any other day than the stored one refills the count, and trials left over are not carried
  // along.
  if (trials.day != DayOf(call.now)) {
    trials.day = DayOf(call.now);
    trials.left = kPerDay;
  }
  return trials;
}

void Trials::Open(Call& call, const ToS_PLAY_EXPERIENCE& request) {
  if (left < 1) RefuseCamp("TEXT_SERVER_TRIAL_NONE_LEFT");
  const int highest = call.content.Shared().GetObjectLevelUpDataCount();
  // The lower bound shuts out 0, which the remainder alone would let through. If the step were 10
  // and the highest level 45, levels 10 to 40 would pass in tens.
  const bool isLevel =
      request.objectLv >= kLevelStep && request.objectLv <= highest && request.objectLv % kLevelStep == 0;
  const bool isStage = request.startStage >= 1 && request.startStage <= kLastStartStage;
  if (!isLevel || !isStage || !request.playSetting || !IsTrialTeam(call, *request.playSetting))
    RefuseCamp("TEXT_SERVER_TRIAL_UNFIT");
  // Counted only after the checks, so a refused request costs no trial.
  --left;
  isOpen = true;
}

}  // namespace tambrel::server
