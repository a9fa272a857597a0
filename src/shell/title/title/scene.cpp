/*
 * Prepares the title screen and runs its small effects. OnStart settles the server, reads the
 * texts, binds the buttons and only then starts the login. The server has to be known before
 * RefreshAccountInfo, which reads it to pick the name on display. The login buttons and the status
 * label take turns: EnableLoginButtons shows the buttons and hides the label, DisableLoginButtons
 * does the reverse. The measured start-up time becomes a quality level that decides how the title
 * looks and, once per device, the graphics settings.
 */
#include "core/app/audio/audio_manager.h"
#include "core/app/font_manager.h"
#include "core/app/game_options.h"
#include "core/app/math_datas.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/resources/photo_download_manager.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/platform/device.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "shell/splash/loading_time_check.h"
#include "shell/title/account_summary.h"
#include "shell/title/title.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/widgets/ui_widget_align_helper.h"

namespace tambrel {
namespace {

using GameOptions::eServerType;
using TextDataManager::GetSystemText;

// How much the new-game label's alpha changes in a frame.
constexpr float ALPHA_RATE = 0.02f;

// How the time that the game took to start rates the device.
struct Rating {
  // Doubles as a resolution index: ApplyQuality hands the same number to SetResolution.
  int level;
  std::string_view event;
};

// The bounds are exclusive, so a start of 2.4 seconds rates high, one of exactly 2.5 medium and
// one of exactly 6 low.
Rating RateStartUp(float seconds) {
  if (seconds < 2.5f) return {GameOptions::GAME_PERFORMANCE_HIGH, "4_set_high"};
  if (seconds < 6.0f) return {GameOptions::GAME_PERFORMANCE_MEDIUM, "4_set_normal"};
  return {GameOptions::GAME_PERFORMANCE_LOW, "4_set_low"};
}

// Only the first start on a device sets the quality; after that it is the player's choice.
void ApplyQuality(int measuredLevel) {
  constexpr std::string_view kCheckedKey = "LoadingCheck";
  constexpr int kFullResolution = 2;
  int resolution = GameOptions::GetResolutionIndex();
  // An empty value counts as not rated yet. The mark is written here, so later starts skip this
  // block and keep the index read above.
  if (KeyValueStore::GetString(kCheckedKey).empty()) {
    KeyValueStore::SetString(kCheckedKey, "1");
    GameOptions::SetGamePerformanceLevel(measuredLevel);
    resolution = measuredLevel;
  }
  // Only 0 and 1 are applied. An index of 2 or more, or a negative one, leaves the resolution
  // untouched.
  if (resolution >= 0 && resolution < kFullResolution) GameOptions::SetResolution(resolution);
}

}  // namespace

DEFINE_COMPONENT(Title) {
  FIELDS(pnlLogin, pnlSplash, spSplash, lblFirstLaunch, pnlProcess, lblLoginState, pnlMaintenance, LoadingImg);
  FIELDS(pnlDownload, pgbDownloadLeft, pgbDownloadRight, goThumb, sprPicoAnimation, lblDownloadStateText,
         lblDownloadState, uiAlignDownloadState);
  FIELDS(btnNew, btnLoad, btnRestore, btnServerType, lblNew, lblLoad, lblRestore, lblServerType, lblNickNameRank);
  FIELDS(lblTargetServer, lblVersion, lblUserId, lblLoadingTime, audioManager);
}

Ref<Title> Title::Instance() { return InstanceSlot<Title>(); }

void Title::OnCreate() { ClaimInstance(*this); }

void Title::OnStart() {
  Time::SetScale(1);
  WebServer::Instance()->ResetLogin();
  // NONE means that no server has been chosen; an earlier choice is kept.
  if (GameOptions::GetServerType() == eServerType::NONE) ChooseFirstServer();
  FontManager::Get().Init();
  TextDataManager::ReadSystemText();
  TextDataManager::ReadNicknameText();
  TextDataManager::ReadInvalidWordData();
  AppsFlyerManager::Instance()->Init();

  pnlDownload->SetActive(false);
  pnlProcess->SetActive(false);
  SetUpButtons();
  RefreshAccountInfo();
  uiAlignDownloadState->GetNode().SetLocalPosition(0, -7);
  StartLoginProcess();
  SetNextLoginState(LoginState::ShowSplash);

  PhotoDownloadManager::Instance()->RemoveMemory();
  // These begin blank; DisplayInfomation writes the version into its label.
  for (const Ref<Label>& label : {lblVersion, lblUserId, lblTargetServer, lblLoadingTime}) label->SetText({});
  LoadingCheck();
  LoadRegionInfo();
  audioManager->PlayBgm("BGM_Title");
}

// An existing Japanese account outweighs the device's language: an id of "123" on an English
// device still gives JA. An empty id and "-1" both count as no account.
void Title::ChooseFirstServer() {
  const std::string japaneseId = WebServer::Instance()->UserID_JA();
  const bool hasJapaneseAccount = !japaneseId.empty() && japaneseId != "-1";
  const bool isJapanese = hasJapaneseAccount || Device::Current().facts.language == "ja";
  GameOptions::SetServerType(isJapanese ? eServerType::JA : eServerType::EN, false);
}

void Title::SetUpButtons() {
  lblNew->SetText(GetSystemText("TEXT_TITLE_NEW_GAME"));
  lblLoad->SetText(GetSystemText("TEXT_TITLE_LOAD_GAME"));
  lblRestore->SetText(GetSystemText("TEXT_TITLE_ACCOUNT_RESTORE"));
  btnNew->SetDelegateOnClick({this, &Title::OnClickNew});
  btnNew->SetButtonPressedScale(0);
  btnLoad->SetDelegateOnClick({this, &Title::OnClickLoad});
  btnServerType->SetDelegateOnClick({this, &Title::OnClickServerType});
  btnRestore->SetDelegateOnClick({this, &Title::OnClickRestore});
  // The restore button is not in the group hidden here; RefreshAccountInfo alone decides whether
  // it shows.
  DisableLoginButtons();
}

void Title::RefreshAccountInfo() {
  const auto backup = GameData::LoadLocalAccountData(GameData::GetAccountFileName());
  // Restoring is offered only when a local backup exists and belongs to a user other than the
  // current one. The test of backup has to come first, as userId is read through it.
  btnRestore->SetActive(backup && backup->userId != WebServer::Instance()->UserID());
  const bool isJapanese = GameOptions::GetServerType() == eServerType::JA;
  lblServerType->SetText(GetSystemText(isJapanese ? "TEXT_TITLE_SERVER_NAME_JA" : "TEXT_TITLE_SERVER_NAME_EN"));
  // The server name sits at y 11 with a backup and at 0 without one.
  lblServerType->GetNode().SetLocalPosition(-164, backup ? 11 : 0);
  lblNickNameRank->SetText(AccountSummary(backup));
}

void Title::DisplayInfomation() {
  lblTargetServer->SetText({});
  lblUserId->SetText({});
  lblVersion->SetText("v" + WebServer::Instance()->GetClientVersionWithBuildVersion());
}

void Title::LoadingCheck() {
  const Ref<LoadingTimeCheck> timer = LoadingTimeCheck::Instance();
  // Without a timer nothing is rated: no event goes out, and LoadingImg and the quality stay as
  // they are.
  if (!timer) return;
  const Rating rating = RateStartUp(timer->Stop());
  AppsFlyerManager::Instance()->SendEventTrack(rating.event);

  // The look follows the time of this very start, even where the player has set another quality. A
  // start of 3 seconds rates medium, so the animated title is loaded and LoadingImg hidden; one of
  // 7 seconds rates low and shows LoadingImg instead.
  const bool isAnimated = rating.level != GameOptions::GAME_PERFORMANCE_LOW;
  if (isAnimated) ResourceManager::LoadResource("UISystem/TitleType03");
  LoadingImg->SetActive(!isAnimated);
  ApplyQuality(rating.level);
}

void Title::LoadRegionInfo() { GameData::Get().countryCode = Device::Current().facts.country; }

void Title::EnableLoginButtons() {
  for (const Ref<UICustomButton>& button : {btnNew, btnLoad, btnServerType}) button->SetActive(true);
  // The status stands where the new-game label does, and has nothing to say while the title waits.
  lblLoginState->SetActive(false);
  // One slot holds the blink, so a repeated call restarts it instead of adding a second loop that
  // would change the alpha twice a frame.
  blinking.Restart(BlinkNewLabel());
}

void Title::DisableLoginButtons() {
  for (const Ref<UICustomButton>& button : {btnNew, btnLoad, btnServerType}) button->SetActive(false);
  lblLoginState->SetActive(true);
}

// Runs until it is stopped from outside. The step is per frame, so a fade from 1 to 0 takes about
// 50 frames, however long those last. The direction is kept in isAlphaPlus and turns at either
// end; the tests use >= and <= because the steps need not land exactly on 0 or 1.
Task Title::BlinkNewLabel() {
  while (true) {
    const float alpha = lblNew->color.a;
    if (alpha >= 1) {
      isAlphaPlus = false;
    } else if (alpha <= 0) {
      isAlphaPlus = true;
    }
    lblNew->SetAlpha(alpha + (isAlphaPlus ? ALPHA_RATE : -ALPHA_RATE));
    co_await NextFrame();
  }
}

// kDrop is a distance, not a target: the panel goes from y -287 towards -387.
Task Title::SlideSplashOut() {
  constexpr float kSeconds = 0.75f, kStartY = -287, kDrop = -100;
  for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::Delta()) {
    pnlSplash->SetLocalY(MathDatas::easeIn(elapsed, kStartY, kDrop, 1, kSeconds));
    co_await NextFrame();
  }
  // The loop ends before a step at the full time, so the panel stops a little short of its goal;
  // hiding it makes that invisible.
  pnlSplash->SetActive(false);
}

}  // namespace tambrel
