/*
 * Takes a request for a run in one of the game's modes and carries it to the play scene. The
 * public starters go through Start, which clears what the last run left, stores the mode and the
 * team, and then calls the mode's own preparation. That fills in the background, the land theme
 * and the boss or rules, and ends in LoadMapDatas, from where OnCompleteLoadMap hands everything
 * to GamePlayData and loads the scene. A StartRefusal thrown on the way ends the attempt with a
 * popup that leads back to the lobby.
 */
#include "run/stage/game_start_manager.h"

#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/scene_manager.h"
#include "core/app/util.h"
#include "core/resources/game_map_data.h"
#include "core/resources/game_tables.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/boss_data.h"
#include "core/web/state/championship_party_data.h"
#include "core/web/state/episode_data.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/mission_event_data.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "run/stage/launch/group_map_lists.h"
#include "run/stage/launch/start_refusal.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

constexpr int kRandomKeyLength = 20;
// Also the whole health of a bonus stage, whatever its level.
constexpr int64_t kBossHpPerLevel = 1000;
constexpr float kUnlistedBossPlaySec = 100;
constexpr char kChampionshipStartEvent[] = "22_championship_start";

void SendStartLog(std::string_view event) { AppsFlyerManager::Instance()->SendEventTrack(event); }

// Range leaves out its upper end, so each turn adds one digit and the key has exactly
// kRandomKeyLength of them.
std::string NewRandomKey() {
  std::string key;
  while (key.size() < kRandomKeyLength) key += std::to_string(Random::Range(0, 10));
  return key;
}

// The result refers into the caller's list, which must outlive its use. Start calls the
// preparation before it returns, so a list passed to a starter lives long enough.
const std::string& FirstKey(const std::vector<std::string>& keys) {
  if (keys.empty()) throw StartRefusal("the race has no random key");
  return keys.front();
}

// The screen that asked for the run has covered itself and waits for the scene, so the way on is a fresh lobby.
void Refuse(const StartRefusal& refusal) {
  Log::Warning("The run cannot start: {}", refusal.what());
  UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_RUN_CANNOT_START"),
                                  [] { SceneManager::Instance()->LoadLobbyScene(); });
}

// Takes the first mission event that names a coin; later ones are passed over. When there is none,
// the two fields keep what ResetAllDatas left in them, so this has to come after the reset.
void ChooseEventCoin() {
  const GameData& player = GameData::Get();
  for (const auto& [id, anyEvent] : player.eventDataDic) {
    const auto event = player.GetEventData<MissionEventData>(id);
    if (!Contains(id, "EVT_MISSIONREWARD") || !event || event->eventCoin.empty()) continue;
    GamePlayData::Get().eventID = event->eventId;
    GamePlayData::Get().eventCoinID = event->eventCoin;
    return;
  }
}

// One boss stage, as it stands when the run begins.
struct BossFight {
  std::string id;
  bool isBonus = false;
  bool isCheckGoal = false;
  int level = 1;
  int64_t maxHp = kBossHpPerLevel;
  int64_t damagedHp = 0;
  float playSec = 0;
};

// Sets isBonusPlay and isBossPlay as opposites, so a readied fight is one or the other. Modes
// without a boss don't call this and keep the values from the reset.
void ReadyBoss(const BossFight& fight) {
  GamePlayData& play = GamePlayData::Get();
  play.readyBossId = fight.id;
  play.isBonusPlay = fight.isBonus;
  play.isBossPlay = !fight.isBonus;
  play.isCheckGoalPlay = fight.isCheckGoal;
  play.readyBossLevel = fight.level;
  play.readyBossMaxHp = fight.maxHp;
  play.readyBossDamagedHp = fight.damagedHp;
  play.readyBossPlaySec = fight.playSec;
}

// Health grows with the level, so a boss of level 3 has 3 * 1000 = 3000. The damage stays at its
// default of 0: an episode's boss starts each run unhurt.
BossFight EpisodeFight(const EpisodeStageDetailData& stage) {
  const std::string id = stage.GetBossID();
  return {.id = id,
          .isBonus = BossData::IsBonus(id),
          .isCheckGoal = BossData::IsCheckGoal(id),
          .level = stage.GetBossLevel(),
          .maxHp = stage.GetBossLevel() * kBossHpPerLevel,
          .playSec = stage.GetBossPlaySec()};
}

// A boss carries over the damage in its record, while a bonus stage ignores the record's health
// and starts full at 1000. The time depends on the character and the ride.
BossFight OfferedFight(const BossData& boss, const PlaySetting& team) {
  return {.id = boss.id,
          .isBonus = boss.IsBonus(),
          .isCheckGoal = boss.IsCheckGoal(),
          .level = boss.level,
          .maxHp = boss.IsBonus() ? kBossHpPerLevel : boss.maxHP,
          .damagedHp = boss.IsBonus() ? 0 : boss.damagedHP,
          .playSec = BossData::GetTotalBossGamePlaySec(team.character, team.ride)};
}

// Without the server's record, the character tells the kind: these three run the bonus stages.
BossFight UnlistedFight(const BossDetailData& stage, const PlaySetting& team) {
  const bool isBonus = team.character == "C002_C1" || team.character == "C004_C1" || team.character == "C006_C1";
  // The fields not named here keep their defaults: level 1, 1000 health, no damage and no goal
  // check.
  return {.id = stage.id, .isBonus = isBonus, .playSec = kUnlistedBossPlaySec};
}

// The result screen celebrates only the missions that this run completes.
void RememberCompletedMissions(const EpisodeStageDetailData& stage) {
  std::vector<bool>& completed = GameData::Get().episodeMissionCompleteBeforePlayGame;
  // Cleared before the lookup, so that a stage without progress doesn't inherit the flags of the
  // stage played before. After the loop, entry i belongs to mission i of the stage.
  completed.clear();
  const auto progress = GameData::Get().GetEpisodeStageData(stage.id);
  if (!progress) return;
  for (int i = 0; i < std::ssize(stage.missions); ++i) completed.push_back(progress->IsMissionComplete(i));
}

// Practices and challenges share these fields, so practiceID may hold a challenge's id. An episode
// sets practiceRule alone.
void ReadyRules(const std::string& id, const std::string& rule, const std::string& contents) {
  GamePlayData& play = GamePlayData::Get();
  play.practiceID = id;
  play.practiceRule = rule;
  play.practiceContents = contents;
}

// Null for a battle that is no race.
const char* ModeOfBattle(BattleData::BattlePlayType type) {
  switch (type) {
    case BattleData::BattlePlayType::Speedrun: return PlayMode::kSpeedRun;
    case BattleData::BattlePlayType::Survival: return PlayMode::kSurvivor;
    case BattleData::BattlePlayType::Hunting: return PlayMode::kHunting;
    default: return nullptr;
  }
}

const char* SubModeOfBattle(BattleData::BattleSubPlayType type) {
  if (type == BattleData::BattleSubPlayType::Boomerang) return SubPlayMode::kBoomerang;
  return type == BattleData::BattleSubPlayType::RedZone ? SubPlayMode::kRedZone : "";
}

}  // namespace

// The order matters: InitDatas overwrites this whole object, so the mode and the team are stored
// after it. The preparation runs inside this call, which is why the starters may capture their
// arguments by reference. Exceptions other than StartRefusal pass through to the caller.
void GameStartManager::Start(std::string playMode, PlaySetting team, const std::function<void()>& prepare) {
  InitDatas();
  readyPlayMode = std::move(playMode);
  playSetting = std::move(team);
  try {
    prepare();
  } catch (const StartRefusal& refusal) {
    Refuse(refusal);
  }
}

void GameStartManager::InitDatas() {
  GamePlayData& play = GamePlayData::Get();
  // The reset comes first, because the bonuses and the event coin below are written into the same
  // object.
  play.ResetAllDatas();
  *this = {};
  ResourceManager::Instance()->ClearGourpMapNameList();
  play.readyAccountScoreBonus = GameData::Get().GetScoreBonusByAccountLevel();
  play.readyGuildScoreBonus = GameData::Get().GetScoreBonusByGuildLevel();
  ChooseEventCoin();
}

// The loader hands its result to a callback, and the result is read as soon as the loader returns,
// so the callback has to run within that call. A load that came back later would be refused here,
// and would write to a local that is gone.
void GameStartManager::LoadMapDatas(const std::vector<std::string>& fileNames, const std::string& randomKey,
                                    int startStage) {
  std::shared_ptr<GameMapData> loaded;
  const auto keep = [&](std::shared_ptr<GameMapData> data) { loaded = std::move(data); };
  ResourceManager::Instance()->LoadMapData_Test(fileNames, keep, randomKey, true, startStage);
  // A map without land counts as no map, since there would be no ground to run on.
  if (!loaded || loaded->landDatas.empty()) throw StartRefusal("there are no maps in " + Join(fileNames, ", "));
  OnCompleteLoadMap(std::move(loaded));
}

// Every mode enters the play scene through here. The data goes in before the scene is loaded, so
// the background, theme and sub mode must be chosen before LoadMapDatas is called.
void GameStartManager::OnCompleteLoadMap(std::shared_ptr<GameMapData> data) {
  GamePlayData::Get().SetGamePlayDatas(readyPlayMode, std::move(data), playSetting.character, playSetting.ride,
                                       playSetting.pet, playSetting.capsule, playSetting.relayChar, backgroundCode,
                                       tileCode, readySubPlayMode);
  SceneManager::Instance()->LoadGamePlayScene();
}

void GameStartManager::StartChampionshipGame(int startStage, const PlaySetting& team) {
  Start(PlayMode::kChampionship, team, [&] {
    GameData::Get().SetRideCostumes("");
    SendStartLog(kChampionshipStartEvent);
    // One key serves both steps: it picks the group files here and goes on to the loader with
    // them.
    const std::string key = NewRandomKey();
    LoadMapDatas(GetChampionshipMapGroupFiles(team.character, startStage, key), key, startStage);
  });
}

void GameStartManager::StartChampionshipGame(int startStage, const PlaySetting& team,
                                             const ChampionshipPartyRoomData* roomData) {
  Start(PlayMode::kChampionshipMulti, team, [&] {
    GameData::Get().SetRideCostumes("");
    SendStartLog(kChampionshipStartEvent);
    if (!roomData) return;
    // The key comes from the room and isn't drawn here, so runners who start with the same list
    // work from the same key.
    const std::string& key = FirstKey(roomData->mapList);
    LoadMapDatas(GetChampionshipMapGroupFiles(team.character, startStage, key), key, startStage);
  });
}

// Draws no key of its own. The two given numbers go into the choice of group files, and the loader
// then gets the key that GamePlayData holds after that choice.
void GameStartManager::StartChampionshipGameForTest(int startStage, int themaCode, int groupFileRandomKey,
                                                    int mapFileRandomKey, const PlaySetting& team) {
  Start(PlayMode::kChampionship, team, [&] {
    GameData::Get().SetRideCostumes("");
    const GroupMapList groupMaps =
        GetChampionshipMapGroupFilesForTest(startStage, themaCode, groupFileRandomKey, mapFileRandomKey);
    LoadMapDatas(groupMaps, GamePlayData::Get().readyRandomKey, startStage);
  });
}

void GameStartManager::StartThemaRunGame(int startStage, int themaCode, const PlaySetting& team) {
  Start(PlayMode::kThemaRun, team, [&] {
    GameData::Get().SetRideCostumes(team.ride);
    // The files depend on the stage and the theme alone; the loader gets "NONE" in place of a key.
    LoadMapDatas(GetThemaRunMapGroupFiles(startStage, themaCode), "NONE", startStage);
  });
}

// Runs under the championship's mode, and the sub mode is what tells it apart. The awakening isn't
// passed in but worked out from the level.
void GameStartManager::StartExperienceGame(int startStage, int themaCode, int level, const PlaySetting& team,
                                           bool isSelectBox) {
  Start(PlayMode::kChampionship, team, [&] {
    readySubPlayMode = isSelectBox ? SubPlayMode::kExperienceFromSelectBox : SubPlayMode::kExperience;
    GameData::Get().SetRideCostumes("");
    GamePlayData::Get().readyExperienceLevel = level;
    GamePlayData::Get().readyExperienceAwaken = ObjectBaseData::GetExperienceAwaken(level);
    const std::string key = NewRandomKey();
    LoadMapDatas(GetExperienceMapGroupFiles(startStage, themaCode, key), key, startStage);
  });
}

// The mode is left blank at first because the battle's record decides it. It must be filled in
// before LoadMapDatas, which passes it on to the play data.
void GameStartManager::StartBattleGame(const std::vector<std::string>& randomKeys, const PlaySetting& team) {
  Start("", team, [&] {
    const BattleData* battle = Tables().GetBattleData(GameData::Get().battleID);
    if (!battle) return;
    // Comes before the start event, so a race refused for want of a key isn't logged as started.
    const std::string& key = FirstKey(randomKeys);
    GameData::Get().SetRideCostumes(team.ride);
    SendStartLog("23_battle_start");

    const GroupMapList groupMaps = GetBattleMapGroupFiles(*battle, key);
    ChooseBattleBackground(battle->backgrounds, key);
    readySubPlayMode = SubModeOfBattle(battle->battleSubPlayType);
    const char* mode = ModeOfBattle(battle->battlePlayType);
    if (!mode) return;
    readyPlayMode = mode;
    // In a speed run the key still picks the files and the background, but it isn't given to the
    // loader.
    LoadMapDatas(groupMaps, readyPlayMode == PlayMode::kSpeedRun ? "NONE" : key);
  });
}

// Each is a background, and perhaps a land theme: "BG3_2;5".
void GameStartManager::ChooseBattleBackground(const std::vector<std::string>& backgrounds,
                                              const std::string& randomKey) {
  if (backgrounds.empty()) throw StartRefusal("the battle has no background");
  // The remainder keeps the index inside the list: with 3 backgrounds, a sub key of 7 gives 7 % 3
  // = 1, the second one. The same key and list give the same background.
  const std::vector<std::string> parts = Split(backgrounds[GetSubRandomKey(randomKey, 0) % backgrounds.size()], ';');
  backgroundCode = parts[0];
  // An entry without a theme leaves tileCode as InitDatas set it.
  if (parts.size() > 1) tileCode = Util::ParseInt(parts[1]);
}

void GameStartManager::StartEpisodeModeGame(const EpisodeStageDetailData& stageData, const PlaySetting& team) {
  Start(PlayMode::kEpisode, team, [&] {
    backgroundCode = stageData.background;
    tileCode = Util::ParseInt(stageData.tile);
    GamePlayData& play = GamePlayData::Get();
    play.episodeID = stageData.id;
    play.episodeStageType = static_cast<int>(stageData.GetStageType());
    play.practiceRule = stageData.customRule;
    // The stage's id is part of the event's name, so each stage is counted under its own.
    SendStartLog("15_episode_start" + stageData.id);
    if (stageData.IsBossEpisode()) ReadyBoss(EpisodeFight(stageData));
    // Has to happen before the run, while the progress still shows the state from before it.
    RememberCompletedMissions(stageData);
    LoadMapDatas({stageData.startMapGroup, stageData.middleMapGroup, stageData.finishMapGroup});
  });
}

void GameStartManager::StartPracticeGame(const PracticeDetailData& practiceData, const PlaySetting& team) {
  Start(PlayMode::kPractice, team, [&] {
    backgroundCode = practiceData.background;
    tileCode = practiceData.tile;
    ReadyRules(practiceData.id, practiceData.rule, practiceData.contents);
    SendStartLog("21_practice_start");
    LoadMapDatas({practiceData.startMap, practiceData.middleMap, practiceData.finishMap});
  });
}

void GameStartManager::StartChallengeGame(const ChallengeDetailData& challengeData, const PlaySetting& team) {
  Start(PlayMode::kChallenge, team, [&] {
    const TextList& tileCodes = challengeData.tileCodes;
    // Checked before the draw below, which has no valid index to give for an empty list.
    if (tileCodes.empty()) throw StartRefusal("the challenge has no land theme");
    backgroundCode = challengeData.backGround;
    tileCode = Util::ParseInt(tileCodes[Random::Range(0, static_cast<int>(tileCodes.size()))]);
    SendStartLog("25_challenge_start");
    GameData::Get().SetRideCostumes(team.ride);
    ReadyRules(challengeData.id, challengeData.customRule, challengeData.contents);
    LoadMapDatas({challengeData.startMap, challengeData.middleMap, challengeData.finishMap});
  });
}

void GameStartManager::StartBossGame(const BossData* bossData, const BossDetailData& bossDetailData,
                                     const PlaySetting& team) {
  Start(PlayMode::kStory, team, [&] {
    backgroundCode = bossDetailData.background;
    tileCode = bossDetailData.tile;
    SendStartLog("24_boss_start");
    GameData::Get().SetRideCostumes(team.ride);
    // Without a record from the server, the fight is made up from the stage's id and the team's
    // character.
    ReadyBoss(bossData ? OfferedFight(*bossData, team) : UnlistedFight(bossDetailData, team));
    LoadMapDatas({bossDetailData.startMapGroup, bossDetailData.middleMapGroup, bossDetailData.finishMapGroup});
  });
}

}  // namespace tambrel
