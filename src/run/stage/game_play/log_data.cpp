// How the run went, for the server's records.

#include "core/app/util.h"
#include "core/resources/resource_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/base/format.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "socket/socket_manager.h"

namespace tambrel {
namespace {

// So much score outside the finished stages is worth a look.
constexpr double kRemarkableScore = 10'000'000;

}  // namespace

// Fills the shared log map in place, so a key written here replaces what an earlier call left
// under it.
void GamePlay::SetCommonLogData() {
  TextMap<std::string>& log = GameData::Get().logDatas;
  LocalRunner().SetLogDataDictionary();
  log["GMAP"] = std::to_string(ResourceManager::Instance()->GetBundleDataSize("gmap"));
  log["MAP"] = std::to_string(ResourceManager::Instance()->GetBundleDataSize("map"));

  // Assigned before the party part is appended, so a second call starts the text afresh instead of
  // doubling it.
  log["ETC"] = scoreDataLog;
  if (partyBonusCount > 0) {
    log["ETC"] += Format("PARTY:{0}TOTALBONUS:{1}CALCULATESCORE:{2:0}", partyBonusLog, partyBonusScore,
                         scoreData.GetCalculateZoneScore());
  }
  // With a total of 25,000,000 and 12,000,000 saved, 13,000,000 remains, and a championship run
  // logs it; 9,999,999 would not be logged.
  const double unsavedScore = scoreData.GetTotalScore() - static_cast<double>(savedScore);
  if (IsChampionShip() && unsavedScore >= kRemarkableScore) log["SCORELOG"] = Util::GetCommaString(unsavedScore);

  log["RANDOMKEY"] = GamePlayData::Get().readyRandomKey;
  // Without a socket manager the key is not written at all.
  if (const auto sockets = SocketManager::Instance()) log["PACKETCOUNT"] = std::to_string(sockets->GetPacketCount());
}

}  // namespace tambrel
