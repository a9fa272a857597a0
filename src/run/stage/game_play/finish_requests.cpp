// Each mode's report to the server, and the way from its answer to the result screen.

#include "core/app/game_options.h"
#include "core/app/math_datas.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/scene_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/practice_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "records/popup_payload.h"
#include "run/hud/ui_game_play_base.h"
#include "run/stage/game_play.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// Reports a finished run to the server and leads from the answer to the result screen. The
// requests follow one pattern: they gather the mode's figures and the run log, and pass along one
// callback for success and one that offers a retry. Two modes take a step more. An episode goes
// through OnCompleteFinishEpisode, which may play the closing shot first, and a battle asks for
// special data before it sends its result. Log entries have to be written before the call that
// sends the log.
constexpr size_t kLoggedSpecialCount = 2;
constexpr int64_t kNoBonusGold = 0;

bool IsClear() { return GamePlayData::Get().isEndSuccessed; }
const TextMap<int64_t>& Missions() { return GameData::Get().missionDatas; }
TextMap<std::string>& RunLog() { return GameData::Get().logDatas; }
int64_t RoundedScore(const GameScoreData& score) { return MathDatas::RoundToLong(score.GetTotalScore()); }
int RoundedGold(const GameScoreData& score) { return MathDatas::RoundToInt(score.GetTotalGold()); }

// The popup has no way out but to try again: a result is never dropped.
OnErrorRequest OfferRetry(GamePlay* driver, void (GamePlay::*request)()) {
  // The retry calls the whole request method again, so the figures are gathered anew and each
  // request must bear being run twice. The lambda copies driver and request because it runs after
  // this function has returned.
  return {driver, [=](const P_Popup& popup) { UISystemPopup::Instance()->Open(popup.text, {driver, request}); }};
}

// Keeps the first two entries: IDs A and B with bonus levels 1 and 3 become "A_1@B_3". Assigning
// by key lets a retry overwrite the entry instead of adding to it, and with no specials the key is
// not written.
void LogTodaySpecials() {
  std::vector<std::string> entries;
  for (const auto& special : GameData::Get().championshipTodaySpecialDatas) {
    if (entries.size() < kLoggedSpecialCount) entries.push_back(Format("{0}_{1}", special.id, special.bonusLevel));
  }
  if (!entries.empty()) RunLog()["TODAYSPECIAL"] = Join(entries, "@");
}

// Despite its name, championshipResetLeftsec is compared as a moment on the RealNow clock, not as
// a count of seconds left. With a value of 5000 the term is over as soon as the clock reads 5000.
bool IsTermOver() { return static_cast<float>(GameData::Get().championshipResetLeftsec) <= Time::RealNow(); }

void RestartApp() { SceneManager::Instance()->LoadTitleScene(); }

// A speed run of 83.5 seconds gives "83.5_CLEAR", and a survivor run of 1000 metres with 40 points
// gives "1000m_40_CLEAR". A failed run ends in "FALSE" instead. Other battles report the points
// alone, without the outcome.
std::string BattleResultText(const ChampionshipPartyPlayerData& own) {
  const char* outcome = IsClear() ? "CLEAR" : "FALSE";
  if (GamePlay::IsSpeedRunMode()) return Format("{0:0.##}_{1}", own.playTime, outcome);
  if (GamePlay::IsSurvivorMode()) return Format("{0}m_{1}_{2}", own.distanceMeter, own.point, outcome);
  return std::to_string(own.point);
}

}  // namespace

void GamePlay::ShowResult() {
  // With no HUD to show the result on, the lobby is loaded, so the run still has a way out.
  if (const auto hud = UIGamePlayBase::Instance()) return hud->ShowGameResult();
  SceneManager::Instance()->LoadLobbyScene();
}

void GamePlay::RequestFinishChampionship() {
  LogTodaySpecials();
  // Checked on each attempt, retries included. Once the term is over nothing is sent, and the
  // popup is given the way to the title scene instead of a retry.
  if (IsTermOver()) {
    return UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_CHAMPIONSHIP_END"), &RestartApp);
  }
  WebServer::Instance()->SendFinishGame(IsClear(), RoundedScore(scoreData), RoundedGold(scoreData), kNoBonusGold,
                                        totalPlayTime, GameData::Get().CurPlaySetting().GetPlaySetting(), Missions(),
                                        RunLog(), {this, &GamePlay::ShowResult},
                                        OfferRetry(this, &GamePlay::RequestFinishChampionship));
}

void GamePlay::RequestFinishExperience() {
  WebServer::Instance()->SendFinishExperienceGame(
      RoundedScore(scoreData), RoundedGold(scoreData), Saturate(totalPlayTime), Missions(), RunLog(),
      {this, &GamePlay::ShowResult}, OfferRetry(this, &GamePlay::RequestFinishExperience));
}

void GamePlay::RequestFinishThema() {
  WebServer::Instance()->SendFinishThemaRun(
      GetChampionShipStageNum(), RoundedScore(scoreData), RoundedGold(scoreData), kNoBonusGold, totalPlayTime,
      Missions(), RunLog(), {this, &GamePlay::ShowResult}, OfferRetry(this, &GamePlay::RequestFinishThema));
}

void GamePlay::RequestFinishPractice() {
  WebServer::Instance()->SendFinishPractice(GamePlayData::Get().practiceID, IsClear(), totalPlayTime, Missions(),
                                            RunLog(), {this, &GamePlay::ShowResult},
                                            OfferRetry(this, &GamePlay::RequestFinishPractice));
}

void GamePlay::RequestFinishChallenge() {
  const auto& challenge = GameData::Get().challengeData;
  // Without challenge data the type goes out as an empty string, and the report is still made.
  WebServer::Instance()->SendFinishChallenge(challenge ? challenge->challengeType : "", IsClear(), totalPlayTime,
                                             Missions(), RunLog(), {this, &GamePlay::ShowResult},
                                             OfferRetry(this, &GamePlay::RequestFinishChallenge));
}

void GamePlay::RequestFinishBoss() {
  WebServer::Instance()->SendFinishBoss(GamePlayData::Get().readyBossId, IsClear(),
                                        ToInt<int64_t>(scoreData.GetTotalGold()), totalPlayTime, Missions(), RunLog(),
                                        {this, &GamePlay::ShowResult}, OfferRetry(this, &GamePlay::RequestFinishBoss));
}

void GamePlay::RequestFinishEpisode() {
  const GamePlayData& play = GamePlayData::Get();
  WebServer::Instance()->SendFinishEpisodeGame(
      play.episodeID, IsClear(), play.episodeStageType, totalPlayTime, RoundedGold(scoreData), kNoBonusGold, Missions(),
      RunLog(), {this, &GamePlay::OnCompleteFinishEpisode}, OfferRetry(this, &GamePlay::RequestFinishEpisode));
}

void GamePlay::OnCompleteFinishEpisode() {
  const GamePlayData& play = GamePlayData::Get();
  AppsFlyerManager::Instance()->SendEventTrack("15_episode_finish_" + play.episodeID);
  // Sent after a failed episode as well as a cleared one, for as long as TUTO_START is not
  // completed. The callback is empty, so the way to the result does not wait for an answer.
  if (!GameData::Get().IsCompletedTutorial("TUTO_START")) WebServer::Instance()->SendTutorialClear("TUTO_START", {});
  if (GameOptions::IsCheckFirstUserTouchDirection()) GameOptions::CalculateFirstUserTouch();
  // The closing shot comes only after a cleared normal run and leads to the result in its own
  // time; in the other cases the result opens at once.
  play.IsNormalPlay() && IsClear() ? EndGameCameraMoving() : ShowResult();
}

void GamePlay::RequestFinishBattle() {
  // Written before the first request, because the log itself is sent only in
  // OnSendRequestSpecialData. A retry passes through here again and overwrites the entry.
  if (const auto own = OwnPartyRecord()) RunLog()["RESULT"] = BattleResultText(*own);
  WebServer::Instance()->SendRequestSpecialData({this, &GamePlay::OnSendRequestSpecialData},
                                                OfferRetry(this, &GamePlay::RequestFinishBattle));
}

void GamePlay::OnSendRequestSpecialData() {
  const auto own = OwnPartyRecord();
  // A lost hunt has no place to report.
  if (!own || (IsHuntingMode() && !IsClear())) return ShowResult();
  // The grade is read after the special data have been answered. An error here goes back to
  // RequestFinishBattle, so both requests are made again.
  WebServer::Instance()->SendFinishBattleGame(own->grade, totalPlayTime, RunLog(), {this, &GamePlay::ShowResult},
                                              OfferRetry(this, &GamePlay::RequestFinishBattle));
}

}  // namespace tambrel
