#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "run/objects/game_score_data.h"
#include "run/objects/game_time_object.h"
#include "run/stage/mission_counters.h"
#include "run/stage/stage_constants.h"

namespace TBX::Protocol {
enum class PlayerState : uint16_t;
}  // namespace TBX::Protocol

namespace tambrel {

namespace Protocol = ::TBX::Protocol;
class AudioManager;
class Capsule;
class GameBackgroundManager;
class GameCameraManager;
class GameGlobalEffectManager;
class GamePortalEffect;
class Pet;
class Player;
class Ride;
class Shadow;
struct CapsuleData;
struct ChampionshipPartyPlayerData;
struct ChampionshipPartyReadyPlayerData;
struct CharacterData;
struct GameMapData;
struct PetData;
struct RideData;

// The driver of a stage: it owns the run, from loading to the request that reports its result. Each heading below names
// the file in game_play/ that holds its operations.
class GamePlay final : public Component {
  COMPONENT(GamePlay, Component);

 public:
  enum class LOADING_STEP { INIT, LOADING, COMPLETED };

  // Empty outside the scene "GamePlay".
  static Ref<GamePlay> Instance() { return InstanceSlot<GamePlay>(); }

  void OnCreate() override;
  void OnStart() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  // --- What the scene supplies ---

  // The local runner, then a race's other runners, then a story's scripted ones.
  std::vector<Ref<Player>> players;
  // One for each runner, in the same order.
  std::vector<Ref<Shadow>> shadows;
  std::vector<Ref<Pet>> pets;
  std::vector<Ref<Capsule>> capsules;
  Ref<GameCameraManager> cameraManager;
  Ref<GameBackgroundManager> backgroundManager;
  Ref<GameGlobalEffectManager> globalEffectManager;
  Ref<AudioManager> audioManager;

  Player& LocalRunner() const { return *players.at(0); }

  // --- modes: they ask only the play parameters, so they need no driver ---

  // Alone or in a party; a trial run is one too.
  static bool IsChampionShip();
  static bool IsChampionshipMulti();
  static bool IsThemaRunMode();
  // A championship or thema run: stage follows stage, with a calculate zone between them.
  static bool IsChainedRun() { return IsChampionShip() || IsThemaRunMode(); }
  // A speed-run, survivor or hunting race.
  static bool IsBattle();
  static bool IsSpeedRunMode();
  static bool IsSurvivorMode();
  static bool IsSurvivorRedZoneMode();
  static bool IsHuntingMode();
  static bool IsHuntingBoomerangMode();
  static bool IsEpisodeMode();
  // A boss stage.
  static bool IsStoryMode();
  static bool IsPracticeRunMode();
  static bool IsChallengeMode();
  static bool IsExperienceMode();

  // --- loading ---

  void Init();
  void OnCompleteGameObjectsReady();
  void SetTestMode(bool testMode) { isTestMode = testMode; }
  // From 0 to 1. The scene loader resets it before there is a driver.
  static float& ObjectLoadedProgressValue();

  LOADING_STEP loadingStep = LOADING_STEP::INIT;
  bool isTestMode = true;

  // --- ground ---

  // With `lock`, later calls are ignored until the objects are ready.
  void SetGroundSetting(int theme, bool lock);
  void SetNormalGroundSetting();
  void SetUnderGroundSetting();
  bool IsUndergroundMapDraw() const { return isUnderGroundSetting; }
  float GetDieLimitMinPosY() const { return limitDieMinPosY; }
  int GetDrawLimitMinIndexY() const { return limitDrawMinIndexY; }
  void SetCurrentPlayRegion();
  int GetCurrentPlayRegion() const { return currentPlayRegion; }

  // --- opening ---

  void Bgm_Start();
  void HidePetAndCapsules();
  void ShowPetAndCapsules();

  // --- main_loop ---

  void RefreshCameraPos();
  // How far a runner is through the current stage, from 0 to 1.
  float GetStageDistanceRate(int playerIndex) const;
  bool GetBonusDelay() const { return isBonusDelay; }
  void SetBonusDelay(bool delay) { isBonusDelay = delay; }

  // While it is off, the camera and the field objects stand still.
  bool isCameraRefresh = true;

  // --- clock: the time itself is in StageClock ---

  static bool IsPause();
  void PauseGamePlay();
  void ResumeGamePlay();
  // Adds real seconds that are not to count as play time.
  void SetPauseTime(float seconds) { pauseTime += seconds; }
  // Unlocked, a frame's step may be of any length.
  void SetDeltaTimeLock(bool lock) { isStepCapped = lock; }
  float GetGamePlayTimeScale() const;
  float GetGamePlaySoundPicth() const;

  int fps = 0;

  // --- input ---

  void SetScreenTouchInfoFromUI(bool isPress);
  void JumpPlayer(int playerIndex);
  void JumpSkipPlayer(int playerIndex);
  void SetJumpLock(bool lock) { isJumpLock = lock; }

  // Taps are accepted.
  bool isGameStarted = false;
  bool isJumpLock = false;
  // The screen is held.
  bool playerTouchValue = false;

  // --- start_trigger ---

  void GoTrigger();

  // --- stage_actions ---

  // The screen is cleared of dangers in the loop's next step.
  void AllKillReservation() { isAllKillReservated = true; }
  void ScreenReverse(bool reverse);
  void ExecuteSystemAction(const std::string& action);
  void StartBossPlay(const std::string& bossCode, int level);

  // --- red_zone ---

  // Makes a new stage harder, by speed or by the red zone.
  void SetRedZoneValue();
  void SetRedZone(bool active);
  void SetRedZoneVisible(bool isVisible);
  // How far behind the runner the red object runs.
  float GetRedZoneDistance() const;

  int championShipRedZoneCount = 0;
  int championShipGlobalSpeedCount = 0;

  // --- score ---

  float CalculateAllScoreBonuses() const;
  void AddScore(float addScore);
  void AddScoreWithUI(float addScore, float bonusRate = 0);
  void AddBonusScore(float addScore, bool isWithThisStage);
  void RefreshScoreUI() const;
  static float CalculateAllGoldBonuses();
  void AddGold(float addGold);
  void RefreshGoldUI() const;
  void AddK001ScoreBonus(float value) { currentK001ScoreBonus += value; }
  void GuildBuffAbiltyCalculate();
  // These add the buff, or take it off again.
  void GuildBuffAbilityRegion(bool add);
  void GuildBuffAbilityChar(bool add);

  GameScoreData scoreData;
  // In per cent.
  float currentK001ScoreBonus = 0;
  float currentGuildBuffScoreBonus = 0;
  float lastGuildBuffRegion = 0;
  float lastGuildBuffChar = 0;

  // --- abilities ---

  void SetAbilities();
  // For a trial run, whose team need not be owned.
  void SetAbilities_Experience();
  // Null for what the team lacks.
  const std::shared_ptr<CharacterData>& GetMyCharData() const { return myCharData; }
  const std::shared_ptr<RideData>& GetMyRideData() const { return myRideData; }
  const std::shared_ptr<PetData>& GetMyPetData() const { return myPetData; }
  const std::shared_ptr<CapsuleData>& GetMyCapsuleData() const { return myCapsuleData; }

  // Which event refills the skill gauge, and in how many of them.
  void SetConditionCode(std::string_view code) { conditionCode = code; }
  void SetSkillCondition(float recoverValue);
  bool IsCorrectSkillCondition(std::string_view condition) const { return conditionCode == condition; }
  void CantRideTimer();
  void StopCantRideTimer() { cantRideTimer.Stop(); }

  float recoverSkillPoint = 0;
  bool isCantRide = false;

  // --- field_pets ---

  static void InitAvailablePetCodes();

  // --- custom_rules ---

  void SetPracticeCustomRules();
  bool IsInfinityRide() const { return rules.isInfinityRide; }
  bool IsCrystalWingStar() const { return rules.isCrystalWingStar; }
  bool IsCrystalBalloon() const { return rules.isCrystalBalloon; }
  bool IsNoWingStar() const { return rules.isNoWingStar; }
  bool IsNoRewardBoomerang() const { return rules.isNoRewardBoomerang; }
  bool IsGoldenPicoDoubleCount() const { return rules.isGoldenPicoDoubleCount; }

  // --- cut_lines ---

  static void InitCutLines();
  static void PreloadCutLinePhoto(int downloadCount);

  // --- relay ---

  bool IsCanRelayRun() const;
  void ChangeRelayRun();

  bool isUseRelayRun = false;
  int relayCount = 0;

  // --- extra_runners: characters that a story's map has run along for a while ---

  // -1 when there is none.
  int GetDummyPlayerIndex(std::string_view costumeID) const;
  bool GetDummyPlayerActive(std::string_view costumeID) const;
  void ShowDummyPlayer(std::string_view costumeID, float startX);
  void MoveingDummyPlayer(std::string_view costumeID, float movingX, float sec);
  void HideDummyPlayer(std::string_view costumeID);
  void ShowMultiPlayer(int index);
  void HideMultiPlayer(int index);

  // --- stage_chain ---

  void SetNextChampionShipStage(bool init);
  void LoadChampionShipDecos();
  void LoadCommDecos();
  void LoadDecos(const std::string& bgCode);
  // From 0, within this run.
  int GetChampionShipStageIndex() const { return championShipStageIndex; }
  // As the player counts it.
  int GetChampionShipStageNum() const;
  void StartCalculateZone();
  bool IsCalculateZoneProcessing() const { return isCalculateZoneProcessing; }
  void SetCalculateZoneProcessing(bool processing) { isCalculateZoneProcessing = processing; }

  // --- end_trigger ---

  void EndTrigger();

  // --- end_of_run ---

  // Only the first call counts.
  void StartGameEnd(bool isSuccess, float waitingTime);
  bool IsGameEndProcessing() const { return isGameEndProcessing; }
  // Whole real seconds, without the pauses.
  float GetTotalPlayTime();
  void SetLobbyTargetMenu();
  // The runner has finished a battle, which ends once the others have had their time.
  void BattleClear();

  // --- episode_ending ---

  void EndGameCameraMoving();

  // --- mission_data ---

  int64_t GetMissionValue(std::string_view key);
  // Its goal is a maximum.
  static bool IsReverseMission(std::string_view missionType);

  MissionCounters counters;

  // --- race_start ---

  void SetMultiPlayerLoading(Protocol::PlayerState state, int num);
  void StartMultiInGame();
  void StopMultiInGame();
  void RefreshGameStart(const std::string& playerId);

  // --- race_mirror: another player's action, replayed on the runner that stands for them ---

  Ref<Player> GetPartyPlayer(const std::string& playerId) const;
  void RefreshPlayerJump(const std::string& playerId, float x, float y, int jumpNum, float speed);
  void RefreshPlayerHeading(const std::string& playerId, float x, float y);
  void RefreshPlayerJumpByMonster(const std::string& playerId, float x, float y, bool restore);
  void RefreshPlayerWarpStart(const std::string& playerId, float x, float y, const std::string& dx,
                              const std::string& dy, const std::string& sec);
  void RefreshPlayerWarpEnd(const std::string& playerId, float x, float y);
  void RefreshPlayerDamage(const std::string& playerId, float x, float y);
  void RefreshPlayerRide(const std::string& playerId, float x, float y, const std::string& rideCode);
  void RefreshPlayerRun(const std::string& playerId, float x, float y);
  void RefreshPlayerGlideStart(const std::string& playerId, float x, float y);
  void RefreshPlayerGlideEnd(const std::string& playerId, float x, float y);
  void RefreshResurrection(const std::string& playerId, float x, float y, const std::string& dx, const std::string& dy,
                           const std::string& dieType, const std::string& isRelayRun);
  void RefreshPlayerDebuff(const std::string& playerId, int skillType, float totalSec);
  void RefreshPlayerHurdle(const std::string& playerId, float x, float y, const std::string& hurdleCode,
                           const std::string& hurdleOptions);
  void RefreshPlayerFire(const std::string& playerId, float x, float y);
  void RefreshPlayerRainbowStart(const std::string& playerId, float x, float y);
  void RefreshPlayerPause(const std::string& playerId, float x, float y);
  void RefreshPlayerContinue(const std::string& playerId);
  void RefreshPlayerDie(const std::string& playerId, float x, float y, const std::string& stageNum,
                        const std::string& distanceRate, const std::string& playTime);
  void LeaveMultiPlayer(int num);

  // --- race_party ---

  void RefreshPlayerBonusScore(const std::string& playerId, float bonusScore);
  int GetLastPlayerRank() const { return lastPlayerRank; }

 private:
  // --- loading ---
  void InitCamera();
  void InitLand();
  Task StartObjecsLoadingProcess();
  void LoadSounds();
  void PlaceRunners();
  void EquipLocalRunner();

  TaskSlot loading{this};

  // --- ground ---
  bool isUnderGroundSetting = false;
  bool isGroundSettingLock = false;
  float limitDieMinPosY = DIEMINPOSY_NORMALGROUND;
  int limitDrawMinIndexY = DRAWMININDEXY_NORMALGROUND;
  int currentPlayRegion = 0;

  // --- opening ---
  void StartOpening();
  Task RemoveLoadingProcess();
  Task StartGameCameraMovingProcess();

  // --- main_loop ---
  void StartGameProcess();
  Task GameProcess();
  void StepStage();
  void RefreshRunners();
  void RefreshOtherRunners();
  void CheckGoal();

  TaskSlot mainLoop{this};
  bool isBonusDelay = false;

  // --- clock ---
  void RefreshCoreDatas();
  void RestartPlayTime();

  float lastRealTime = 0;
  float startRealTime = 0;
  float pauseTime = 0;
  float fpsNum = 0;
  float fpsTime = 0;
  bool isStepCapped = true;

  // --- input ---
  void RefreshHeldTouch();
  void HoldBackRelease();

  // Stage time before which a release is held back; 0 for none.
  float playerTouchUpReservationTime = 0;
  bool isPlayerTouchUpReservation = false;

  // --- start_trigger ---
  void AnnounceStart();
  Task SoundTimer_SFX_INGAME_START();
  void StartChainedStage();
  void StartPartyStage();
  void StartBattle();

  // --- stage_actions ---
  void AllKill();

  bool isAllKillReservated = false;

  // --- abilities ---
  void FillAbilityTable();
  Task CantRideTimerProcess();

  std::shared_ptr<CharacterData> myCharData;
  std::shared_ptr<RideData> myRideData;
  std::shared_ptr<PetData> myPetData;
  std::shared_ptr<CapsuleData> myCapsuleData;
  std::string conditionCode;
  TaskSlot cantRideTimer{this};

  // --- custom_rules ---
  struct CustomRules {
    bool isInfinityRide = false;
    bool isCrystalWingStar = false;
    bool isCrystalBalloon = false;
    bool isNoWingStar = false;
    bool isNoRewardBoomerang = false;
    bool isGoldenPicoDoubleCount = false;
  };
  void SetPracticeCustomRule(std::string_view rule);

  CustomRules rules;

  // --- extra_runners ---
  void InitAvailableCharacterCodes();
  void AddDummyPlayer(const std::string& costumeID);
  // Appends a copy of the local runner, with its shadow, in another costume.
  Ref<Player> AddRunnerCopy(const std::string& name, const std::string& costumeID);

  // --- stage_chain ---
  void LoadChampionShipBg(bool isFirstLoad);
  void LoadChampionShipTheme();
  void LoadChampionShipInfinityMapData();
  Task ChampionShipStageStartProcess();
  Task StartCalculateZoneProcess();
  Task CalculateZoneBgmProcess();

  int championShipStageIndex = 0;
  float championShipStageSpeed = 30;
  bool isCalculateZoneProcessing = false;

  // --- end_trigger ---
  void AnnounceFinish();
  void PayClearBonus(float stageScore);
  void LogStageScore();
  void FinishPartyStage(float stageScore);
  void FinishBattle();
  void FinishSingleStage();

  size_t loggedStageCount = 0;
  // The sum of the finished stages' scores.
  int64_t savedScore = 0;
  std::string scoreDataLog;

  // --- end_of_run ---
  Task GameEndProcess(float waitingTime);
  void RequestFinish();
  int64_t RefreshTotalPlayTime();
  Task BattleClearProcess();
  void StandFacingFront();
  // Null outside a race.
  static std::shared_ptr<ChampionshipPartyPlayerData> OwnPartyRecord();

  bool isGameEndProcessing = false;
  int64_t totalPlayTime = 0;
  TaskSlot endSequence{this};
  TaskSlot battleClear{this};

  // --- episode_ending ---
  Task EndGameCameraMovingProcess();
  void StartClosingDialogue();

  TaskSlot endCamera{this};

  // --- finish_requests ---
  void RequestFinishExperience();
  void RequestFinishPractice();
  void RequestFinishEpisode();
  void RequestFinishChampionship();
  void RequestFinishThema();
  void RequestFinishBattle();
  void RequestFinishBoss();
  void RequestFinishChallenge();
  void OnCompleteFinishEpisode();
  void OnSendRequestSpecialData();
  void ShowResult();

  // --- mission_data ---
  void InitMissionData();
  void SetMissionData();
  static void SetBossDamageMissionData(int damage);

  // --- log_data ---
  void SetCommonLogData();

  // --- race_start ---
  void SetMultiPlayer();
  void SetMultiPlayerReady();
  // Runner `index` takes its place on the start line, with what its member brings along.
  void LineUp(int index, int place, const ChampionshipPartyReadyPlayerData& member);
  void PlaceCapsule(int index, const std::string& code, float x, float y);
  Task ReadyMultiInGameProcess();
  Task StartMultiInGameProcess();
  Task PortalsOut();
  Task StaggeredStart();
  Task AwaitOwnStart();
  Task BattleStart();
  void CloseStartLineGaps();

  TaskSlot raceReady{this};
  TaskSlot raceStart{this};

  // What stands beside each runner on the start line, by runner index.
  std::vector<Ref<Ride>> tmpRides;
  std::vector<Ref<Pet>> tmpPets;
  std::vector<Ref<Capsule>> tmpCapsules;
  std::vector<Ref<GamePortalEffect>> gamePortalEffects;

  // --- race_mirror ---
  Ref<Player> RefreshPlayerBase(const std::string& playerId, float x, float y);
  void SetInterpolation(int playerIndex, float x, float y);
  // The member's record and the HUD, the first time that the member dies or leaves.
  void RecordDeparture(ChampionshipPartyPlayerData& member, int index, bool isDeparture, const std::string& stageNum,
                       const std::string& distanceRate, const std::string& playTime);
  void RemoveMultiPlayer(const std::string& playerId, int multiPlayerCount);
  Task RemoveMultiPlayerProcess(std::string playerId);

  // --- race_party ---
  void MultiPlayerDistance();
  void MultiPlayerAlpha();
  void MultiPlayerRank();
  void CheckHuntingJump();
  bool IsContainSavedPartyBonusData(const std::string& playerId, float bonus) const;
  void SavePartybonusData(const std::string& playerId, float bonus);
  void ClearPartybonusSavedData();
  void RefreshPartyBonusScoreSavedData();

  // By runner index: how many runners are ahead. Rebuilt every frame of a speed run.
  std::vector<int> playerRank;
  int lastPlayerRank = 0;
  int partyBonusCount = 0;
  float partyBonusScore = 0;
  std::string partyBonusLog;
  // The bonuses taken lately, by player, so that none counts twice.
  OrderedMap<std::string, float> partyBonusScoreSavedData;
  float partybonusSavedTimer = 0;
};

}  // namespace tambrel
