// Display, controls, language, region and the choices that modes keep.

#include <optional>

#include "core/app/game_options.h"
#include "core/app/game_options/setting.h"
#include "core/app/scene_manager.h"
#include "engine/application.h"
#include "engine/base/strings.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/device.h"
#include "engine/scene/screen.h"
#include "engine/scene/world_state.h"

namespace tambrel::GameOptions {
namespace {

// These keys name values already saved on devices, so renaming one makes its readers fall back to
// their defaults. A new key must also begin with one of the prefixes in IsSettingsKey to be
// recognised there.
const Setting kPerformanceLevel{"GAME_PERFORMANCE_LEVEL"};
const Setting kResolutionIndex{"GAME_OPTION_RESOLUTION_INDEX"};
const Setting kFixedResolutionRate{"GAME_OPTION_FIXED_RESOLUTION_RATE"};
const Setting kSkillButtonOnLeft{"INGAME_SKILL_BUTTON_DIRECTION"};
const Setting kHardLandingButton{"INGAME_ACTIVE_HARDLANDING_SKILL_BUTTON"};
const Setting kLanguage{"GAME_OPTION_LANGUE"};
const Setting kServerType{"SERVER_TYPE_1"};
const Setting kCountryCode{"COUNTRY_CODE"};
const Setting kAllowPush{"ALLOW_PUSH"};
// A key with "{0}" is a template: For must fill it before a read or write, or every id would share
// one literal entry.
const Setting kPlatformLink{"PLATFORM_CONNECT_TYPE_{0}"};
const Setting kReviewId{"REVIEW_ID"};
const Setting kQuickSetting{"GAME_OPTION_QUICK_SETTING_{0}"};
const Setting kChampionshipWarp{"GAME_OPTION_CHAMPIONSHIP_WARP"};
const Setting kThemaWarp{"GAME_OPTION_THEMA_WARP"};
const Setting kExperienceLevel{"GAME_OPTION_EXPERIENCE_LEVEL_{0}"};
const Setting kExperienceThema{"GAME_OPTION_EXPERIENCE_THEMA_{0}"};
const Setting kExperienceStartStage{"GAME_OPTION_EXPERIENCE_START_STAGE_{0}"};
const Setting kVideoGuide{"VIDEOGUIDEPOPUP"};

// Used with CredentialStore directly rather than wrapped in a Setting, so the password stays out
// of the key-value store that holds the review id.
constexpr std::string_view kReviewPassword = "REVIEW_PW";

// Holds the function that decides whether the video guide shows. It starts empty, which
// IsVideoGuidePopupOn reads as off.
struct VideoGuideSource {
  std::function<bool()> answer;
};

// The performance level and the language are asked for many times a frame, so the store is read only once for each.
struct Memory {
  // Empty means not read yet, which keeps a saved 0 distinct from an unread value.
  std::optional<int> performanceLevel;
  std::optional<int> language;
  // Masks the level that GetGamePerformanceLevel returns without touching the saved one, so
  // clearing it brings the player's choice back.
  bool alwaysGamePerformancelLevelZero = false;
  // Touches on the right, less those on the left.
  int firstUserTouchDirection = 0;
  // Taken when this object is made and again in InitGameOptions; a later change of the screen size
  // is not followed.
  int screenWidth = Screen::Width();
  int screenHeight = Screen::Height();
};

Memory& Remembered() { return WorldState<Memory>(); }

// Store and cached copy change together. Writing the store alone would leave GetLanguageCode
// answering with the old language.
void SetLanguage(int code) {
  kLanguage.Set(code);
  Remembered().language = code;
}

}  // namespace

void InitGameOptions() {
  Remembered().screenWidth = Screen::Width();
  Remembered().screenHeight = Screen::Height();
  // GetLanguageCode caches the device's default but does not save it. Saving it here fixes the
  // choice, so a later change of the device's language no longer changes the game's.
  if (!kLanguage.Exists()) SetLanguage(GetLanguageCode());
}

int GetGamePerformanceLevel() {
  Memory& memory = Remembered();
  // With nothing saved the level is high. That default is cached but not written, so the entry
  // stays absent until a level is set.
  if (!memory.performanceLevel) memory.performanceLevel = kPerformanceLevel.Int(GAME_PERFORMANCE_HIGH);
  return memory.alwaysGamePerformancelLevelZero ? GAME_PERFORMANCE_LOW : *memory.performanceLevel;
}

// While the override is on, a new level is saved and cached, yet GetGamePerformanceLevel goes on
// returning the low one.
void SetGamePerformanceLevel(int level) {
  kPerformanceLevel.Set(level);
  Remembered().performanceLevel = level;
}

void SetAlwaysGamePerformancelLevelZero(bool alwaysZero) { Remembered().alwaysGamePerformancelLevelZero = alwaysZero; }

int GetSavedScreenWidth() { return Remembered().screenWidth; }
int GetSavedScreenHeight() { return Remembered().screenHeight; }
// Index 0 gives 0.7 and 1 gives 0.85. Any other index, including the default 2, gives the full
// rate of 1.
float GetResolutionRate(int index) { return index == 0 ? 0.7f : index == 1 ? 0.85f : 1.0f; }
int GetResolutionIndex() { return kResolutionIndex.Int(2); }

void SetResolution(int index) {
  Application::SetResolutionRate(GetResolutionRate(index));
  kResolutionIndex.Set(index);
}

bool IsFixedResolutionRate() { return kFixedResolutionRate.Flag(); }
void SetFixedResolutionRate(bool isFixed) { kFixedResolutionRate.Set(isFixed); }

bool IsLeftDirectionInGameSkillButton() { return kSkillButtonOnLeft.Flag(); }
void SetInGameSkillButtonDirection(bool isLeft) { kSkillButtonOnLeft.Set(isLeft); }
// The presence of the key, not its value, marks the side as chosen: a saved false also ends the
// check.
bool IsCheckFirstUserTouchDirection() { return !kSkillButtonOnLeft.Exists(); }
// The touch becomes a fraction of the screen's width: x = 400 on a width of 1000 is 0.4 and counts
// -1, while the exact middle counts as right.
void CheckFirstUserTouch(float screenX) {
  Remembered().firstUserTouchDirection += screenX / Screen::Size().x < 0.5f ? -1 : 1;
}
// The button goes to the side touched less. Three touches on the right and two on the left sum to
// 1, so it goes left; a tie gives 0 and puts it on the right. Saving the side also makes
// IsCheckFirstUserTouchDirection false.
void CalculateFirstUserTouch() { SetInGameSkillButtonDirection(Remembered().firstUserTouchDirection > 0); }
bool IsInGameActiveHardLandingButton() { return kHardLandingButton.Flag(); }
void SetInGameActiveHardLandingButton(bool isActive) { kHardLandingButton.Set(isActive); }

int GetLanguageCode() {
  // A reference, so the first call fills the cached value in place and later calls skip both the
  // store and the device.
  std::optional<int>& language = Remembered().language;
  if (!language) language = kLanguage.Int(Device::Current().facts.language == "ja" ? kJapanese : kEnglish);
  return *language;
}

// Option 0 is Japanese and any other is English; SetLanguageOption applies the same mapping in
// reverse, so the two must change together.
int GetLanguageOptionIndex() { return GetLanguageCode() == kJapanese ? 0 : 1; }
void SetLanguageOption(int index) { SetLanguage(index == 0 ? kJapanese : kEnglish); }
// Every server type but JA selects English, NONE included.
void SetLanguageByServer(eServerType type) { SetLanguage(type == eServerType::JA ? kJapanese : kEnglish); }
eServerType GetServerType() { return static_cast<eServerType>(kServerType.Int(static_cast<int>(eServerType::NONE))); }

// Choosing a server replaces the language the player had picked. Both are saved before the title
// scene is loaded, so what it reads is already new.
void SetServerType(eServerType type, bool reStart) {
  kServerType.Set(static_cast<int>(type));
  SetLanguageByServer(type);
  if (reStart) SceneManager::Instance()->LoadTitleScene();
}

bool isCountryCode() { return kCountryCode.Exists(); }
std::string GetCountryCode() { return kCountryCode.Text(); }
void SetCountryCode(std::string_view code) { kCountryCode.Set(code); }
// Notifications are allowed until the player refuses, as a missing entry reads as "Y".
// LocalPush::SetLocalPush asks this before it schedules.
bool IsAllowPush() { return kAllowPush.Text("Y") == "Y"; }
void SetAllowPush(bool allow) { kAllowPush.Set(allow ? "Y" : "N"); }

// The link is kept as text, so it is read with Text and parsed; text that is not a number gives
// -1. The enum's number is part of the key, so renumbering ePlatformType would detach saved links.
int GetPlatformConnectType(ePlatformType type) {
  return ParseNumber<int>(kPlatformLink.For(static_cast<int>(type)).Text()).value_or(-1);
}

void SetPlatformConnectType(ePlatformType type, int value) {
  kPlatformLink.For(static_cast<int>(type)).Set(std::to_string(value));
}

std::string GetReviewId() {
  const std::string id = kReviewId.Text();
  // A missing id and one saved as empty text both come back as "-1", so callers test for that and
  // not for an empty string.
  return id.empty() ? "-1" : id;
}

void SetReviewId(std::string_view id) { kReviewId.Set(id); }
std::string GetReviewPW() { return CredentialStore::Get(kReviewPassword); }
void SetReviewPW(std::string_view password) { CredentialStore::Set(kReviewPassword, password); }

// Tells by prefix, with case respected, whether a key belongs to the settings:
// "GAME_OPTION_LANGUE" matches through "GAME_", while "Game_X" does not match.
bool IsSettingsKey(std::string_view key) {
  constexpr std::string_view kBeginnings[] = {
      "GAME_", "INGAME_", "SERVER_TYPE", "COUNTRY_CODE", "ALLOW_PUSH",    "PLATFORM_",    "VIDEOGUIDEPOPUP",
      "USER_", "REVIEW_", "GUIDEPOPUP_", "FIRST_LAUNCH", "UserAgreement", "LoadingCheck", "ALARM_",
      "BGM_",  "SOUND_",  "G_"};
  return std::ranges::any_of(kBeginnings, [key](std::string_view beginning) { return key.starts_with(beginning); });
}

// The id becomes the end of the key: "A" reads GAME_OPTION_QUICK_SETTING_A. Data never saved comes
// back as empty text.
std::string GetQuickSettingData(std::string_view key) { return kQuickSetting.For(key).Text(); }
void SetQuickSettingData(std::string_view key, std::string_view data) { kQuickSetting.For(key).Set(data); }
// A stage never saved reads as 0, the same as a saved 0.
int GetChampionshipWarpStage() { return kChampionshipWarp.Int(); }
void SetChampionshipWarpStage(int stage) { kChampionshipWarp.Set(stage); }
int GetThemaWarpStage() { return kThemaWarp.Int(); }
void SetThemaWarpStage(int stage) { kThemaWarp.Set(stage); }
// Level, thema and start stage are three separate entries under one id, so saving one leaves the
// others as they were.
int GetExperienceLevel(std::string_view id) { return kExperienceLevel.For(id).Int(); }
void SetExperienceLevel(std::string_view id, int level) { kExperienceLevel.For(id).Set(level); }
int GetExperienceThema(std::string_view id) { return kExperienceThema.For(id).Int(); }
void SetExperienceThema(std::string_view id, int thema) { kExperienceThema.For(id).Set(thema); }
int GetExperienceStartStage(std::string_view id) { return kExperienceStartStage.For(id).Int(); }
void SetExperienceStartStage(std::string_view id, int stage) { kExperienceStartStage.For(id).Set(stage); }
// The installed source gives the answer; the saved kVideoGuide value is not consulted here.
bool IsVideoGuidePopupOn() {
  const std::function<bool()>& source = WorldState<VideoGuideSource>().answer;
  return source ? source() : false;
}
// Passing an empty function removes the source, and the popup then reads as off.
void ReplaceVideoGuidePopupSource(std::function<bool()> source) {
  WorldState<VideoGuideSource>().answer = std::move(source);
}
// True once SetVideoGuidePopup has been called, even with false.
bool HasVideoGuidePopupSetting() { return kVideoGuide.Exists(); }
void SetVideoGuidePopup(bool isOn) { kVideoGuide.Set(isOn); }

}  // namespace tambrel::GameOptions
