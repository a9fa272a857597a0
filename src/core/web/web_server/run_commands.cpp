/*
 * Starts and finishes runs in the championship, guild battle, boss, thema run, practice,
 * challenge, episode and experience modes. A start command sends the chosen stage and settings,
 * and several of them also note the choice in GameData for use during and after the run. A finish
 * command reports the outcome, and most of them parse the returned results, rewards and gold back
 * into GameData. The two halves meet only in that shared state: SendFinishGame, for instance,
 * reads the mode that SendPlayGame stored. A multiplayer room is looked up through the installed
 * front end at the moment of sending.
 */
#include <climits>

#include "core/web/state/game_data.h"
#include "core/web/state/mission_manager.h"
#include "core/web/state/practice_data.h"
#include "core/web/web_server/completions.h"
#include "core/web/web_server/run_commands_front_end.h"
#include "core/web/web_server/send.h"
#include "records/run_records.h"
#include "records/tables/parsing.h"

namespace tambrel {
namespace {

// Used both in the options of a start and in the log of a finished battle, so the server finds the
// room under one key.
constexpr char kRoomKey[] = "RoomId";

// Asked anew on each call, since the player can enter or leave a room between start and finish.
std::string RoomNumber() { return RunCommandsFrontEnd::Current().GameRoomNumber(); }

// Nothing outside a multiplayer room.
WireMap<std::string> RoomOptions() {
  const std::string room = RoomNumber();
  // Yields an absent map rather than an empty one, so the request field stays unset.
  if (room.empty()) return std::nullopt;
  return TextMap<std::string>{{kRoomKey, room}};
}

// A missing result leaves the previous game state untouched.
void TakePlayResult(const WireMap<std::string>& playResult) {
  if (playResult) GameData::Get().ParseGameResultDatas(*playResult);
}

// Called from the start answers of the thema run, episode and experience modes, so that a pet
// number taken from a championship start does not carry over into them.
void ClearScrollMissionPet() { MissionManager::Instance()->scrollMissionPetNumber = 0; }

// Takes a snapshot of which challenge missions are already complete. The slots are cleared first,
// so a missing challenge or a short list leaves no flags from an earlier one.
void RememberChallengeMissions() {
  GameData& state = GameData::Get();
  state.lastMissionComplete = {};
  if (!state.challengeData) return;
  const auto& missions = state.challengeData->missionDatas;
  // Bounded by both sizes: with three slots and two missions the third slot stays false, and with
  // five missions only the first three are copied.
  for (size_t i = 0; i < missions.size() && i < state.lastMissionComplete.size(); ++i) {
    state.lastMissionComplete[i] = missions[i].isComplete;
  }
}

}  // namespace

void WebServer::SendPlayGame(const P_PlaySetting& playSetting, int team, const std::string& mode, int startStage,
                             OnCompleteRequest onComplete, OnErrorRequest onError) {
  // Stored when the request is sent, not when it is granted; SendFinishGame later takes its mode
  // from here.
  GameData::Get().championshipMode = mode;
  // The state counts stages from zero while the request counts from one: a start at stage 1 is
  // stored as 0 and sent as 1.
  GameData::Get().championshipSeletedStage = startStage - 1;
  ToS_PLAY_GAME request{.mode = mode, .stage = startStage, .playSetting = playSetting, .selectPlaySetting = team};
  // The room is attached only for modes other than "NORMAL"; a normal run goes out without options
  // even if a room number exists.
  if (mode != "NORMAL") request.playOptions = RoomOptions();
  Send(request, {onComplete, onError}, [](const auto& answer) {
    // Done in the answer handler, so a start that the server never grants does not reset the count
    // of rescued pets.
    RunCommandsFrontEnd::Current().ForgetRescuedPets();
    if (answer.playOptions) {
      // The pet number arrives as text among the answer's options and is parsed before it is
      // stored.
      MissionManager::Instance()->scrollMissionPetNumber = Util::ParseLong(answer.playOptions->ValueOr("SCROLL"));
    }
    GameData& state = GameData::Get();
    // Stops at INT_MAX, because incrementing a signed int beyond it is undefined behaviour.
    if (state.championshipPlayCount < INT_MAX) ++state.championshipPlayCount;
    // Keeps the ranking from before the run, so that it is still at hand once a later answer has
    // changed the current one.
    state.myChampionshipLeagueRankingBeforeGame = state.myChampionshipLeagueRanking;
  });
}

void WebServer::SendFinishGame(bool isClear, int64_t playScore, int64_t playGold, int64_t bonusGold, int64_t playTime,
                               const P_PlaySetting& playSetting, const PlayData& playData, const LogData& logData,
                               OnCompleteRequest onComplete, OnErrorRequest onError) {
  ToS_FINISH_GAME request{.isClear = isClear,
                          .playScore = playScore,
                          .playGold = playGold,
                          .bonusGold = bonusGold,
                          .playTime = playTime,
                          .playSetting = playSetting,
                          .playData = playData,
                          .logData = logData};
  // The mode comes from the state, not from a parameter, so SendPlayGame has to have run first. An
  // empty mode leaves the request's field at its default.
  if (const std::string& mode = GameData::Get().championshipMode; !mode.empty()) request.mode = mode;
  Send(request, {onComplete, onError}, [](const auto& answer) {
    // The server's total for today replaces the local figure; the gold of this run is not added on
    // the client.
    GameData::Get().dailyGold = answer.todayGainGold;
    TakePlayResult(answer.playResult);
    GameData::Get().ParseChampionshipUserDatas(answer.termLeagueDatas);
  });
}

// Unlike SendPlayGame, this start has no mode check: the room goes along whenever there is one.
void WebServer::SendPlayBattleGame(const P_PlaySetting& playSetting, int selectPlaySetting, const std::string& itemId,
                                   OnCompleteRequest onComplete) {
  const ToS_PLAY_GUILD_GAME request{.useItem = itemId,
                                    .playSetting = playSetting,
                                    .selectPlaySetting = selectPlaySetting,
                                    .playOptions = RoomOptions()};
  Send(request, {onComplete}, [](const auto& answer) { TakeSpecialTickets(answer); });
}

// The log is taken by value because the room may be written into it; the caller's own map stays
// unchanged.
void WebServer::SendFinishBattleGame(int grade, int64_t playTime, LogData logData, OnCompleteRequest onComplete,
                                     OnErrorRequest onError) {
  if (const std::string room = RoomNumber(); !room.empty()) {
    // The log is optional, and dereferencing an empty optional is undefined, so a map is created
    // before the room is added.
    if (!logData) logData.emplace();
    (*logData)[kRoomKey] = room;
  }
  // Grades count from zero here and from one on the wire: grade 0 is sent as 1, grade 2 as 3.
  Send(ToS_FINISH_GUILD_GAME{.grade = grade + 1, .playTime = playTime, .logData = logData}, {onComplete, onError},
       [](const auto& answer) { TakePlayResult(answer.playResult); });
}

// Starting a boss stage can alter both the boss data and the special tickets, so both are
// refreshed from the answer.
void WebServer::SendPlayBoss(const std::string& stageId, const P_PlaySetting& playSetting, OnCompleteRequest onComplete,
                             OnErrorRequest onError) {
  Send(ToS_PLAY_BOSSSTAGE{.stageId = stageId, .playSetting = playSetting}, {onComplete, onError},
       [](const auto& answer) {
         GameData::Get().ParseBossData(answer.bossStage);
         TakeSpecialTickets(answer);
       });
}

// The reward arrives as box results and goes through TakeBoxResults, not through TakePlayResult as
// in the championship.
void WebServer::SendFinishBoss(const std::string& stageId, bool isClear, int64_t playGold, int64_t playTime,
                               const PlayData& playData, const LogData& logData, OnCompleteRequest onComplete,
                               OnErrorRequest onError) {
  const ToS_FINISH_BOSSSTAGE request{.stageId = stageId,
                                     .isClear = isClear,
                                     .playGold = playGold,
                                     .playTime = playTime,
                                     .playData = playData,
                                     .logData = logData};
  Send(request, {onComplete, onError, Loading::Late}, [](const auto& answer) {
    GameData::Get().ParseBossData(answer.bossStage);
    TakeBoxResults(answer.reward);
  });
}

// Keeps the whole PlaySetting in the state and sends only its packet form. The stage is stored
// from zero: a start at stage 4 is remembered as 3 while the server gets 4.
void WebServer::SendPlayGameThemaRun(int startStage, const PlaySetting& playSetting, OnCompleteRequest onComplete,
                                     OnErrorRequest onError) {
  GameData::Get().themaRunSeletedStage = startStage - 1;
  GameData::Get().themaRunPlaySetting = playSetting;
  Send(ToS_PLAY_THEME_RUN_GAME{.startStage = startStage, .playSetting = playSetting.GetPlaySetting()},
       {onComplete, onError}, [](const auto&) { ClearScrollMissionPet(); });
}

void WebServer::SendFinishThemaRun(int endStage, int64_t playScore, int64_t playGold, int64_t bonusGold,
                                   int64_t playTime, const PlayData& playData, const LogData& logData,
                                   OnCompleteRequest onComplete, OnErrorRequest onError) {
  const ToS_FINISH_THEME_RUN_GAME request{.endStage = endStage,
                                          .playTime = playTime,
                                          .playScore = playScore,
                                          .playGold = playGold,
                                          .bonusGold = bonusGold,
                                          .playData = playData,
                                          .logData = logData};
  Send(request, {onComplete, onError}, [](const auto& answer) {
    TakePlayResult(answer.playResult);
    // Run info and league data are handed over in one call, after the play result has been parsed.
    GameData::Get().ParseThemaRunDatas(answer.themeRunInfo, answer.themeRunLeagueDatas);
  });
}

// There is no answer handler, so the stored setting is the only state that this command itself
// changes.
void WebServer::SendPlayPractice(const std::string& id, const PlaySetting& playSetting, OnCompleteRequest onComplete,
                                 OnErrorRequest onError) {
  GameData::Get().practicePlaySetting = playSetting;
  Send(ToS_PLAY_PRACTICE{.stageId = id, .playSetting = playSetting.GetPlaySetting()}, {onComplete, onError});
}

// The answer carries the play result, the refreshed stages and today's gold, which replaces the
// local total.
void WebServer::SendFinishPractice(const std::string& stageId, bool isClear, int64_t playTime, const PlayData& playData,
                                   const LogData& logData, OnCompleteRequest onComplete, OnErrorRequest onError) {
  const ToS_FINISH_PRACTICE request{
      .stageId = stageId, .isClear = isClear, .playTime = playTime, .playData = playData, .logData = logData};
  Send(request, {onComplete, onError}, [](const auto& answer) {
    TakePlayResult(answer.playResult);
    GameData::Get().ParsePracticeDatas(answer.stageInfo);
    GameData::Get().dailyGold = answer.todayGainGold;
  });
}

// The full setting is kept in the state, while the packet gets only the form from GetPlaySetting.
void WebServer::SendPlayChallenge(const std::string& id, const PlaySetting& playSetting, OnCompleteRequest onComplete,
                                  OnErrorRequest onError) {
  GameData::Get().challengePlaySetting = playSetting;
  Send(ToS_PLAY_CHALLENGE{.challengeId = id, .playSetting = playSetting.GetPlaySetting()}, {onComplete, onError},
       [](const auto& answer) {
         // Has to happen before the run is finished: SendFinishChallenge may replace
         // challengeData, and the flags from before the run would be gone with it.
         RememberChallengeMissions();
         TakeSpecialTickets(answer);
       });
}

void WebServer::SendFinishChallenge(const std::string& stageId, bool isClear, int64_t playTime,
                                    const PlayData& playData, const LogData& logData, OnCompleteRequest onComplete,
                                    OnErrorRequest onError) {
  // The stage id that the caller passes is sent as the challenge id.
  const ToS_FINISH_CHALLENGE request{
      .challengeId = stageId, .isClear = isClear, .playTime = playTime, .playData = playData, .logData = logData};
  Send(request, {onComplete, onError}, [](const auto& answer) {
    // A new object is created instead of changing the old one, so holders of the earlier shared
    // pointer keep the earlier data. Without challengeInfo the current challenge stays.
    if (answer.challengeInfo) GameData::Get().challengeData = std::make_shared<ChallengeData>(*answer.challengeInfo);
    TakePlayResult(answer.playResult);
  });
}

// The stages are refreshed at the start as well as at the finish, from the same field of the two
// answers.
void WebServer::SendPlayEpisodeGame(const std::string& stageId, int stageType, const P_PlaySetting& playSetting,
                                    OnCompleteRequest onComplete, OnErrorRequest onError) {
  const ToS_START_EPISODE_STAGE request{.stageId = stageId, .stageType = stageType, .playSetting = playSetting};
  Send(request, {onComplete, onError}, [](const auto& answer) {
    ClearScrollMissionPet();
    GameData::Get().ParseEpisodeStageDatas(answer.epStages);
  });
}

// The packet carries the clear flag as a number, so true becomes 1 and false becomes 0.
void WebServer::SendFinishEpisodeGame(const std::string& stageId, bool isClear, int stageType, int64_t playTime,
                                      int64_t playGold, int64_t bonusGold, const PlayData& playData,
                                      const LogData& logData, OnCompleteRequest onComplete, OnErrorRequest onError) {
  const ToS_END_EPISODE_STAGE request{.stageId = stageId,
                                      .isClear = isClear ? 1 : 0,
                                      .stageType = stageType,
                                      .playTime = playTime,
                                      .playGold = playGold,
                                      .bonusGold = bonusGold,
                                      .playData = playData,
                                      .logData = logData};
  Send(request, {onComplete, onError}, [](const auto& answer) {
    GameData::Get().ParseEpisodeStageDatas(answer.epStages);
    TakeBoxResults(answer.resultDatas);
    GameData::Get().dailyGold = answer.todayGainGold;
  });
}

void WebServer::SendPlayExperienceGame(const P_PlaySetting& playSetting, int objectLv, int startStage,
                                       OnCompleteRequest onComplete, OnErrorRequest onError) {
  const ToS_PLAY_EXPERIENCE request{.playSetting = playSetting, .objectLv = objectLv, .startStage = startStage};
  Send(request, {onComplete, onError}, [](const auto& answer) {
    // The count comes from the server instead of being adjusted locally, so it stays right even if
    // the client's figure was off.
    GameData::Get().experienceCount = answer.experienceCount;
    ClearScrollMissionPet();
  });
}

// Only reports the run: without an answer handler, this command takes no result, reward or gold
// into the state.
void WebServer::SendFinishExperienceGame(int64_t playScore, int playGold, int playTime, const PlayData& playData,
                                         const LogData& logData, OnCompleteRequest onComplete, OnErrorRequest onError) {
  const ToS_FINISH_EXPERIENCE request{
      .playScore = playScore, .playGold = playGold, .playTime = playTime, .playData = playData, .logData = logData};
  Send(request, {onComplete, onError});
}

}  // namespace tambrel
