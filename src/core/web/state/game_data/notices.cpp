/*
 * Sorts the updates of an answer into a level-up mark, mission progress and toasts. Toasts queue
 * in noticeDatas and are shown one at a time, as the callback of each notice calls
 * ShowNoticeProcess for the next.
 */
#include "core/web/state/game_data.h"
#include "core/web/state/game_data_front_end.h"
#include "core/web/state/mission_manager.h"
#include "engine/base/strings.h"

namespace tambrel {

// Each update is a kind and a value, such as "TOASTMSG;Welcome back".
void GameData::ParseUpdateDatas(const std::vector<std::string>& updates) {
  noticeDatas.clear();
  for (const std::string& update : updates) {
    const std::vector<std::string> fields = Split(update, ';');
    const std::string& kind = fields.front();
    const bool hasValue = fields.size() >= 2;
    if (kind == "RANK") {
      isLevelUp = true;
      // Copied because the next ParsePlayerDatas zeroes changed_Exp. The balances must be parsed
      // before the updates for this to be the current gain.
      changedExpWhenLevelUp = changed_Exp;
    } else if (kind == "MISSION" && hasValue) {
      MissionManager::Instance()->ParseAcquireMissionData(fields[1]);
    } else if (kind == "TOASTMSG" && hasValue) {
      ParseNoticeDatas(fields[1]);
    }
  }
  // Elsewhere the toasts wait for the lobby.
  if (GameDataFrontEnd::Current().IsInLobby()) ShowNoticeProcess();
}

void GameData::ParseNoticeDatas(std::string text) { noticeDatas.push_back(std::move(text)); }

void GameData::ShowNoticeProcess() {
  if (noticeDatas.empty()) return;
  const std::string text = std::move(noticeDatas.front());
  // Removed before the notice opens, so that the callback meets the next text, or an empty queue
  // and stops.
  noticeDatas.erase(noticeDatas.begin());
  GameDataFrontEnd::Current().OpenNotice(text, [] { GameData::Get().ShowNoticeProcess(); });
}

}  // namespace tambrel
