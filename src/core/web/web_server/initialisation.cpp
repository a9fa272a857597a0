/*
 * Performs the login exchange and rebuilds the client's state from its answer. The request carries
 * the device token, push setting, language and country, plus a restore key if the caller gives
 * one. When the answer arrives, the state is reset first, then filled with options, notices and
 * progress, and only after that is the login flag raised. The caller's completion is wrapped so
 * that the player's level can be checked after it.
 */
#include "core/app/game_options.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/battle_info_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/state/practice_data.h"
#include "core/web/web_server/completions.h"
#include "core/web/web_server/send.h"
#include "engine/base/math.h"
#include "records/sign_in_records.h"

namespace tambrel {
namespace {

// The first country ever seen sticks. With nothing stored, "KR" is stored and returned; a later
// call with "US" still returns "KR". An empty current country is never stored.
std::string CountryOfFirstUse(const std::string& currentCountry) {
  if (GameOptions::GetCountryCode().empty() && !currentCountry.empty()) GameOptions::SetCountryCode(currentCountry);
  return GameOptions::GetCountryCode();
}

ToS_INIT InitRequest(const std::string& restoreKey) {
  TextMap<std::string> params{{"DEVICETOKEN", PelvaneManager::Instance()->GetDeviceToken()},
                              {"ALLOW_PUSH", GameOptions::IsAllowPush() ? "Y" : "N"}};
  // Both restore entries go out together or not at all, so a plain login sends just the two
  // parameters above.
  if (!restoreKey.empty()) {
    params["RESTORE"] = "Y";
    params["RESTORE_KEY"] = restoreKey;
  }
  const std::string& country = GameData::Get().countryCode;
  return {.initParams = params,
          .jCountry = CountryOfFirstUse(country),
          .cCountry = country,
          .lang = TextDataManager::GetNowLanguageString()};
}

// Both InitDatas calls must precede the parsing, or the reset could wipe values just taken from
// the answer.
void StartAfresh(const ToC_INIT& answer, GameData& state) {
  const auto missions = MissionManager::Instance();
  state.InitDatas();
  missions->InitDatas();
  state.ParseInitOptions(answer.initOptions);
  state.ParsePlaySettingDatas(answer.playSetting, answer.selectPlaySetting);
  // DeadlineIn is evaluated once, so the product list and the daily missions share exactly the
  // same deadline.
  state.todayProductLeftSec = missions->dailyMissionLeftSec = DeadlineIn(answer.todayCardLeftSec);
}

void TakeNotices(const ToC_INIT& answer, GameData& state) {
  state.eventNotices = OrEmpty(answer.eventNotices);
  state.ParseBannerDatas(answer.rightTopBannerIcons);
  state.ParseLeftBannerDatas(answer.leftBannerIcons);
  state.completedTutorials = OrEmpty(answer.completedTutorials);
  // Walks the list just stored, so a missing list, turned into an empty one above, records
  // nothing. Confirmed notices are not queued again.
  for (const P_NoticeData& notice : state.eventNotices) {
    if (!GameOptions::IsConfirmNotice(notice.id)) GameOptions::AddUnconfirmedNotice(notice.id);
  }
}

void TakeProgress(const ToC_INIT& answer, GameData& state) {
  state.isTakeGuildMaster = answer.takeGuildMaster;
  state.guildInviteCount = Saturate(answer.guildInviteCount);
  TakeSpecialTickets(answer);
  state.continuousAttendance = answer.continuousAttendance;
  // The optional sections are applied only when present; an absent one leaves what the reset in
  // StartAfresh left.
  if (answer.battleInfo) state.battleInfoData = std::make_shared<BattleInfoData>(*answer.battleInfo);
  if (answer.bossStageInfo) state.ParseBossData(answer.bossStageInfo);
  if (answer.practiceStageInfo) state.ParsePracticeDatas(answer.practiceStageInfo);
  if (answer.challengeInfo) state.challengeData = std::make_shared<ChallengeData>(*answer.challengeInfo);
  state.experienceCount = answer.experienceCount;
  state.runningPartnerRankStep = answer.runningPartnerRankStep;
  state.ParseEpisodeChapterDatas(answer.epChapters);
  state.ParseEpisodeStageDatas(answer.epStages);
  state.ParseChampionshipTodaySpecialDatas(answer.todaySpecials);
  state.championshipTodaySpecialPrice = answer.todaySpecialRefreshCost;
  state.npcFriendList = OrEmpty(answer.NPCFriends);
  state.dailyMaximumGold = answer.todayMaxLimitGold;
  state.dailyGold = answer.todayGainGold;
  state.ParseMyRunningPartnerData(answer.runningPartner);
}

}  // namespace

void WebServer::SendInit(OnCompleteRequest onComplete, OnErrorRequest onError, const std::string& restoreKey) {
  // The level is known only once the changed data has been applied.
  const auto finish = [onComplete] {
    // The caller's callback runs before the level check, so the popup flag is set after it and
    // only for a level 1 player.
    onComplete();
    if (GameData::Get().level == 1) GameOptions::SetVideoGuidePopup(true);
  };
  // The answer handler captures this to set isLogin, so the WebServer must still exist when the
  // answer arrives.
  Send(InitRequest(restoreKey), {{this, finish}, onError, Loading::Late}, [this](const ToC_INIT& answer) {
    GameData& state = GameData::Get();
    StartAfresh(answer, state);
    TakeNotices(answer, state);
    TakeProgress(answer, state);
    isLogin = true;
    if (answer.linkPlatforms) state.ParseLinkPlatformData(*answer.linkPlatforms);
    state.lobbyGameGmap = answer.lobbyArea;
  });
}

}  // namespace tambrel
