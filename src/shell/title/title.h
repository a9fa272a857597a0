#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/web/state/play_setting.h"
#include "engine/scene/component.h"
#include "shell/title/login_state.h"

namespace tambrel {

class AudioManager;
class Label;
class Panel;
class Slider;
class UICustomButton;
class UIPopupAccountNotSaved;
class UIPopupMaintenance;
class UIPopupSelectServer;
class UIPopupUpdate;
class UIPopupUserAgreement;
class UITitleCharacterGuide;
class UIWidgetAlignHelper;
enum class ResourceResult;
struct P_Popup;
struct UISystemPopupData;

// The title scene: it takes the player from a cold start, through sign-in and download, to the lobby or the first
// stage. Handlers and completions only name the next state; the login task enters it at its next wake.
class Title final : public Component {
  COMPONENT(Title, Component);

 public:
  static Ref<Title> Instance();

  void OnCreate() override;
  void OnStart() override;

  // --- The sequence (login_sequence.cpp) ---

  void SetNextLoginState(LoginState state) { nextLoginState = state; }
  LoginState GetCurLoginState() const { return curLoginState; }
  // Has the state that has just failed entered again.
  void RestartLastState() { curLoginState = lastLoginState; }

  // --- Choosing the account (account_choice.cpp) ---

  void LoginFacebook();
  void LoginTwitter();
  // Gives up the stored account for a new one.
  void LoginNew();
  void AfterLogin() { SetNextLoginState(LoginState::InitPlayGameORGameCenter); }

  // --- Completing the account (account_completion.cpp) ---

  // Has the server forget a link to the social network when this device is not signed in to it.
  static void ValidLinkPlatformData();

  // --- Popups (popups.cpp) ---

  void OnErrorServer(const P_Popup& popup);
  // An update that the player may put off.
  void OpenPopupUpdate(const UISystemPopupData& data);
  void ExecuteSystemAction(const std::string& action, const std::string& link);
  // Of the popups only "agreement" can be asked for.
  Ref<Node> GetPopupObject(std::string_view name) const;
  static void Restart();

  // Set while a new account has been asked for and not yet kept.
  static constexpr std::string_view kNewAccountKey = "NEW_ACCOUNT_ASKED";

 private:
  // What entering a state shows and does.
  struct StateRow {
    LoginState state;
    std::string_view statusKey;  // Empty leaves the status as it is.
    void (Title::*enter)();
  };

  static constexpr std::string_view kAgreementKey = "UserAgreement";
  // The face and the runner of a player who has chosen neither.
  static constexpr char kDefaultCostume[] = "C001_C1";

  // --- The scene (scene.cpp) ---

  static void ChooseFirstServer();
  void SetUpButtons();
  void RefreshAccountInfo();
  void DisplayInfomation();
  void LoadingCheck();
  static void LoadRegionInfo();
  void EnableLoginButtons();
  void DisableLoginButtons();
  Task BlinkNewLabel();
  Task SlideSplashOut();

  // --- The sequence (login_sequence.cpp) ---

  void StartLoginProcess() { loginTask.Restart(LoginProcess()); }
  Task LoginProcess();
  void EnterNextState();
  void ChangeLoginStateText(const StateRow& row);
  void ShowSplash();
  Task HoldSplash();
  void Init();
  void InitFireBase();
  void InitNotification();
  void InitFacebook();
  void OnCompleteLoadFaceBook(bool success);
  void InitTwitter();
  void OnCompleteTwitterInit(bool success);
  void UserAgreement();
  void AcceptUserAgreement();
  void OnUserAgreement();
  void InitPlayGameOrGameCenter();
  void OnCompletePlayGameOrGameCenter(bool success);
  void WebServerAuth();
  void OnWebServerAuth();
  void OnErrorWebServerAuth(const P_Popup& popup);
  void OnWebServerAuthRefused();
  void CheckSystemPopup();
  void OnCompleteCheckSystemPopup() { SetNextLoginState(LoginState::PrepareResource); }
  void WebServerInit() { SendInit({}); }
  void RestoreDeleteAccount() { SendInit(restoreKey); }
  void SendInit(const std::string& key);
  void OnErrorWebServerInit(const P_Popup& popup);

  // --- The download (download.cpp) ---

  void PrepareResource();
  void OnPrepareResourceDownload(ResourceResult result, int64_t downloadSize);
  void StartDownloadResource();
  void OpenCharacterGuide();
  void DownloadResource();
  void OnCompleteChangeNickname();
  void OnDownloadResource(ResourceResult result);
  void LoadResource();
  static void ReportDownloadFailure(ResourceResult result, Callback<> retry);
  void ShowDownloadProgress();
  void SetPicoAnimationTransform(float value);
  bool IsNicknameDue() const { return isFirstUser && !isCompleteChangeNickname; }

  // --- Choosing the account (account_choice.cpp) ---

  void OnClickNew();
  void OnClickLoad();
  void OnClickRestore();
  void BeginSocialLogin(std::string_view event);
  void CompleteSocialLogin(bool success);
  void LoginUser();
  static bool ClearUserData();
  // Until the device takes the account that the server has just given, the title goes no further.
  void KeepUnsavedAccount();
  void RetrySavingAccount();
  void OnAccountKept();
  void RetryNewAccount();
  bool NoteNewAccount();
  void OpenPopupAccountNotSaved(std::string_view descriptionKey, Callback<> onRetry);

  // --- Completing the account (account_completion.cpp) ---

  void OnWebServerInit();
  void OnCompleteConfirmNickName();
  void SendNickname(const std::string& nickname, const std::string& photo);
  void PlatformLink();
  void OnCompleteLinkPlatform();
  void SendPlatformFriends();
  void OnCompletePlatformFriendList();

  // --- Leaving the scene (hand_off.cpp) ---

  void FinishTitle();
  void OnIntroMovieEnd();
  void OnRefreshTermRecordData();
  void OnCompleteSendPlayEpisodeGame();
  void OnCompleteCubeTransition();

  // --- Popups (popups.cpp) ---

  void OpenPopupUserAgreement();
  void OnClickServerType();
  static void LogoutAndRestart();
  void OpenQnAURI();
  void OnRestoreDeleteAccount() { SetNextLoginState(LoginState::RestoreDeleteAccount); }

  Ref<Node> pnlLogin;
  Ref<Node> pnlSplash;
  Ref<Node> spSplash;
  Ref<Label> lblFirstLaunch;
  Ref<Node> pnlDownload;
  Ref<Slider> pgbDownloadLeft;
  Ref<Slider> pgbDownloadRight;
  Ref<Node> goThumb;
  Ref<Node> sprPicoAnimation;
  Ref<Label> lblDownloadStateText;
  Ref<Label> lblDownloadState;
  Ref<UIWidgetAlignHelper> uiAlignDownloadState;
  Ref<Node> pnlProcess;
  Ref<Label> lblLoginState;
  Ref<UICustomButton> btnNew;
  Ref<UICustomButton> btnLoad;
  Ref<UICustomButton> btnRestore;
  Ref<UICustomButton> btnServerType;
  Ref<Label> lblNew;
  Ref<Label> lblLoad;
  Ref<Label> lblRestore;
  Ref<Label> lblServerType;
  Ref<Label> lblNickNameRank;
  Ref<Label> lblTargetServer;
  Ref<Label> lblVersion;
  Ref<Label> lblUserId;
  Ref<Label> lblLoadingTime;
  Ref<Panel> pnlMaintenance;
  Ref<Node> LoadingImg;
  Ref<AudioManager> audioManager;

  // Each is made on first use.
  Ref<UIPopupMaintenance> popupMaintenance;
  Ref<UIPopupUpdate> popupUpdate;
  Ref<UIPopupUserAgreement> popupUserAgreement;
  Ref<UIPopupSelectServer> popupSelectServer;
  Ref<UIPopupAccountNotSaved> popupAccountNotSaved;
  Ref<UITitleCharacterGuide> uiTitleCharacterGuide;

  LoginState curLoginState = LoginState::None;
  LoginState nextLoginState = LoginState::None;
  LoginState lastLoginState = LoginState::None;
  bool isDownloadingResource = false;
  bool isFirstUser = false;
  bool isCompleteChangeNickname = false;
  bool downloadsizecheck = false;  // The player was asked about a large download.
  bool isReadyToFinish = false;
  bool isAlphaPlus = false;
  std::string restoreKey;
  std::string qnaURL;
  PlaySetting playSetting;
  TaskSlot loginTask{this};
  TaskSlot blinking{this};
};

}  // namespace tambrel
