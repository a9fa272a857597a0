#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "records/wire_types.h"

// The settings and small memories of this device. Nothing here has authority over the account.
namespace tambrel::GameOptions {

// Once, before anything else reads the settings.
void InitGameOptions();

// --- Display ---

inline constexpr int GAME_PERFORMANCE_LOW = 0;
inline constexpr int GAME_PERFORMANCE_MEDIUM = 1;
inline constexpr int GAME_PERFORMANCE_HIGH = 2;

int GetGamePerformanceLevel();
void SetGamePerformanceLevel(int level);
// While set, the level reads as low; the stored one is left alone.
void SetAlwaysGamePerformancelLevelZero(bool alwaysZero);

// The screen's size at start-up, before any change of resolution.
int GetSavedScreenWidth();
int GetSavedScreenHeight();
float GetResolutionRate(int index);
int GetResolutionIndex();
void SetResolution(int index);
bool IsFixedResolutionRate();
void SetFixedResolutionRate(bool isFixed);

// --- Controls ---

bool IsLeftDirectionInGameSkillButton();
void SetInGameSkillButtonDirection(bool isLeft);
// Until the skill button has a side, touches are tallied so that it can go opposite the jumping thumb.
bool IsCheckFirstUserTouchDirection();
void CheckFirstUserTouch(float screenX);
void CalculateFirstUserTouch();
bool IsInGameActiveHardLandingButton();
void SetInGameActiveHardLandingButton(bool isActive);

// --- Language, region and account ---

inline constexpr int kJapanese = 22;
inline constexpr int kEnglish = 10;

enum class eServerType { JA = 0, EN = 1, NONE = 999 };

int GetLanguageCode();
// In the options, Japanese is 0 and English 1.
int GetLanguageOptionIndex();
void SetLanguageOption(int index);
void SetLanguageByServer(eServerType type);
eServerType GetServerType();
// Also sets the region's language.
void SetServerType(eServerType type, bool reStart);

bool isCountryCode();
std::string GetCountryCode();
void SetCountryCode(std::string_view code);
bool IsAllowPush();
void SetAllowPush(bool allow);
// -1 when the platform is not linked on this device.
int GetPlatformConnectType(ePlatformType type);
void SetPlatformConnectType(ePlatformType type, int value);
std::string GetReviewId();
void SetReviewId(std::string_view id);
std::string GetReviewPW();
void SetReviewPW(std::string_view password);

// Whether the key is, or could be, one of the game's own. A key that a server names must not be.
bool IsSettingsKey(std::string_view key);

// --- Choices that a mode keeps ---

std::string GetQuickSettingData(std::string_view key);
void SetQuickSettingData(std::string_view key, std::string_view data);
int GetChampionshipWarpStage();
void SetChampionshipWarpStage(int stage);
int GetThemaWarpStage();
void SetThemaWarpStage(int stage);
int GetExperienceLevel(std::string_view id);
void SetExperienceLevel(std::string_view id, int level);
int GetExperienceThema(std::string_view id);
void SetExperienceThema(std::string_view id, int thema);
int GetExperienceStartStage(std::string_view id);
void SetExperienceStartStage(std::string_view id, int stage);
// The guides are switched off, whatever is stored. Everything that asks reads this one answer, which a test may
// give in the game's place; an empty source gives the game's answer again.
bool IsVideoGuidePopupOn();
void ReplaceVideoGuidePopupSource(std::function<bool()> source);
bool HasVideoGuidePopupSetting();
void SetVideoGuidePopup(bool isOn);

// --- What the player has seen. An id is a number or a text ---

int GetTodayProductCheckDay();
// Also turns today's cards face down again.
void SetTodayProductCheckDay(int day);
void ResetTodayProductConfirm();
bool IsConfirmedTodayProduct(int index);
void SetTodayProductConfirm(int index, bool isConfirmed);

bool IsConfirmedEvent(const FormatArgument& id);
void ConfirmEvent(const FormatArgument& id);
// Forgets the confirmation of an event that has been away for more than ten days.
void ResetEventConfirmDate(const FormatArgument& id);

bool IsShowMissionEventCurtain(const FormatArgument& id);
void SetMissionEventCurtainValue(const FormatArgument& id, bool isConfirmed);
void SetMissionEventCurtainResetDate(const FormatArgument& id, int64_t leftSec);
// Draws the curtain again once its reset date has passed.
void CheckMissionEventCurtain(const FormatArgument& id);

int GetDailyNoticePopupDay();
void SetDailyNoticePopupDay(int day);
bool IsConfirmNotice(const FormatArgument& id);
void SetConfirmNotice(const FormatArgument& id);
void AddUnconfirmedNotice(const FormatArgument& id);
int GetUnconfrimedNoticeCount();

// Each of these two guides shows once a day.
bool IsGuidePopupOpen_Awaken();
void SetGuidePopupDate_Awaken();
bool IsGuidePopupOpen_LevelUp();
void SetGuidePopupDate_LevelUp();

// "Y" once confirmed.
std::string GetChampInfoPopupData(const FormatArgument& championshipId, std::string_view objectCode);
void SetChampInfoPopupData(const FormatArgument& championshipId, std::string_view objectCode);
bool IsConfirmedSystemMessage(const FormatArgument& id);
void ConfirmSystemMessage(const FormatArgument& id);
bool IsConfirmedSpecialUlockAnimation(const FormatArgument& mode);
void SetConfirmSpecialUnlockAnimation(const FormatArgument& mode);
bool IsShowBeginnerGuideEpisode();
void SetBeginnerGuideEpisode();

// --- Counters ---

int GetReviewPopupCount(std::string_view id);
void AddReviewPopupCount(std::string_view id);

int GetEpisodeRestartCount();
void AddEpisodeRestartCount();
void ResetEpisodeRestartCount();
// A player who keeps restarting a stage gets up to three shields.
int GetEpisodeRestartBonusShield(int count = GetEpisodeRestartCount());

// Friends who can be sent nothing more today.
bool IsInvalidFriend(const FormatArgument& id);
void SetInvalidFriend(const FormatArgument& id);
void CheckInvalidFriendReset();

int GetTodayLoginCount();
void CheckLoginCount();

}  // namespace tambrel::GameOptions
