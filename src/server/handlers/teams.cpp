/*
 * Stores the player's teams, the costumes that each team shows and the selected team, and answers
 * with the resulting state. ChangeTeams applies the whole request to one Collection and saves it
 * once, after the last change. The table of costume lists drives both reading the request and
 * writing the answer.
 */
#include <utility>

#include "records/shop_records.h"
#include "server/game/collection.h"
#include "server/game/purse.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

using TeamCostumes = WireList<std::vector<std::string>>;
using CostumeMap = WireMap<std::string>;

// Ties a kind letter to its field in the request and its field in the answer, through pointers to
// members. Both loops below run over this table, so a further kind needs only a row.
struct CostumeList {
  char kind;
  TeamCostumes ToS_CHANGE_PLAY_SETTING::* sent;
  CostumeMap P_CostumeSetting::* answered;
};

constexpr CostumeList kCostumeLists[] = {
    {'C', &ToS_CHANGE_PLAY_SETTING::charCostumeSetting, &P_CostumeSetting::charCostume},
    {'R', &ToS_CHANGE_PLAY_SETTING::rideCostumeSetting, &P_CostumeSetting::rideCostume},
    {'P', &ToS_CHANGE_PLAY_SETTING::petCostumeSetting, &P_CostumeSetting::petCostume},
    {'K', &ToS_CHANGE_PLAY_SETTING::capsuleCostumeSetting, &P_CostumeSetting::capsuleCostume}};

// For each team, the costume that it shows each owned object in.
std::vector<P_CostumeSetting> CostumeSettings(const Collection& collection) {
  std::vector<P_CostumeSetting> settings(Collection::kTeamCount);
  for (int slot = 0; slot < Collection::kTeamCount; ++slot) {
    for (const CostumeList& list : kCostumeLists) {
      // The map is created even when no object of this kind is owned, so the field is sent empty
      // rather than unset.
      TextMap<std::string>& chosen = (settings[slot].*list.answered).emplace();
      for (const std::string& object : collection.Owned(list.kind))
        chosen.Add(object, collection.ChosenCostume(object, slot));
    }
  }
  return settings;
}

// The camp sends the costumes that were chosen in one visit, one list for each team; objects not listed keep theirs.
ToC_CHANGE_PLAY_SETTING ChangeTeams(Call& call, const ToS_CHANGE_PLAY_SETTING& request) {
  Collection collection = Collection::Of(call);
  int slot = 0;
  // The position in the list is the team's number, starting from 0; a request without the list
  // changes no team.
  for (const P_PlaySetting& team : OrEmpty(request.playSetting)) collection.SetTeam(slot++, team);
  for (const CostumeList& list : kCostumeLists) {
    int team = 0;
    for (const std::vector<std::string>& costumes : OrEmpty(request.*list.sent)) {
      for (const std::string& costume : costumes) collection.ChooseCostume(team, list.kind, costume);
      // Counted outside the inner loop, so an empty list still moves on to the next team.
      ++team;
    }
  }
  collection.SelectTeam(request.selectPlaySetting);
  // An exception in any step above leaves the stored teams as they were.
  call.account.Save(collection);

  Purse purse(call);
  ToC_CHANGE_PLAY_SETTING answer{.playSetting = collection.teams,
                                 .costumeSetting = CostumeSettings(collection),
                                 .selectPlaySetting = collection.selectedTeam};
  collection.Report(call, answer);
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddTeamCommands(CommandTable& commands) { commands.Add(ChangeTeams); }

}  // namespace tambrel::server
