#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "ui/windows/popup_stack.h"

namespace tambrel {

class AudioManager;
class Camera;
class UIBattlePanel;
class UIBossPanel;
class UICampPanel;
class UIChallengePanel;
class UIChampPanel;
class UIChampWaitingPanel;
class UICurrencyPanel;
class UIEffect;
class UIEpisodePanel;
class UIGuildChatPanel;
class UIGuildPanel;
class UILeagueSelectPanel;
class UILobby;
class UIPanelBase;
class UIPracticeHurdlePanel;
class UIPracticePanel;
class UIShopPanel;
class UISpecialPanel;
class UIThemaPanel;

// The controller of the lobby scene: it shows one full-screen panel at a time, carries out action texts, and keeps the
// term and the tickets current. Each group of operations has its source file in controller/.
class Lobby final : public Component {
  COMPONENT(Lobby, Component);

 public:
  enum class MenuState {
    None,
    Lobby,
    Camp,
    Shop,
    Guild,
    Episode,
    Practice,
    PracticeHurdle,
    PracticeCharacter,
    PracticePattern,
    LeagueSelect,
    Thema,
    Championship,
    ChampWating,
    Special,
    Battle,
    Boss,
    Challenge
  };

  static Ref<Lobby> Instance() { return InstanceSlot<Lobby>(); }

  // ---- The scene's start (start.cpp)
  void OnCreate() override { ClaimInstance(*this); }
  void OnStart() override;
  void RefreshGamePerformanceLevel();

  // ---- The panels (panels.cpp). A getter makes its panel, hidden, on first use
  MenuState GetMenuState() const { return menuState; }
  void RefreshMenuState(MenuState state);
  // After any change of the player's data.
  void RefreshMenuDatas();
  void CleanUpPanels();
  Ref<UILobby> GetUILobby();
  Ref<UICampPanel> GetUICampPanel();
  Ref<UIShopPanel> GetUIShopPanel();
  Ref<UIGuildPanel> GetUIGuildPanel();
  Ref<UIEpisodePanel> GetUIEpisodePanel();
  Ref<UIPracticePanel> GetUIPracticePanel();
  Ref<UIPracticeHurdlePanel> GetUIPracticeHurdlePanel();
  Ref<UILeagueSelectPanel> GetUILeagueSelectPanel();
  Ref<UIThemaPanel> GetUIThemaPanel();
  Ref<UIChampPanel> GetUIChampPanel();
  Ref<UIChampWaitingPanel> GetUIChampWaitingPanel();
  Ref<UISpecialPanel> GetUISpecialPanel();
  Ref<UIBattlePanel> GetUIBattlePanel();
  Ref<UIBossPanel> GetUIBossPanel();
  Ref<UIChallengePanel> GetUIChallengePanel();

  // ---- Navigation (navigation.cpp). A screen that needs fresh data opens when the answer has come
  void GoLobby();
  void GoCamp(const std::string& option);
  void GoShop(const std::string& shopType);
  void GoGuild();
  void GoEpisode(const std::string& option);
  void GoPractice(bool isAnimation);
  void GoPracticeHurdle(bool isAnimation, bool isRequest);
  void GoPracticeCharacter(bool isAnimation, bool isRequest);
  void GoPracticePattern(bool isAnimation, bool isRequest);
  void GoLeagueSelect(bool /*isAnimation*/) { GoChampionship(); }
  void GoThema();
  void GoChampionship();
  void GoChampWating();
  void GoSpecial(bool isAnimation);
  void GoBattle(bool isRequest);
  void GoBoss();
  void GoChallenge();
  void GoBack();
  void SetTouchable(bool value) { isTouchable = value; }

  // ---- Popups
  bool IsExistOpenedPopup() const { return popupStack->IsExistOpenedPopup(); }
  void CloseByEscape() { popupStack->CloseByEscape(); }
  void CloseAllPopup() { popupStack->CloseAllPopup(); }

  // ---- Action texts (system_actions.cpp)
  // "NAME" or "NAME:option", as servers, banners, missions and the previous scene write it. An unknown name is ignored.
  void ExecuteSystemAction(const std::string& action, const std::string& link);

  // ---- What is shown on arrival (login_checks.cpp), the timers (timers.cpp) and the tutorials (tutorials.cpp)
  void CheckNoticePopupAtLogin();
  // Also shows the results of a term that has ended.
  void StartCheckChamponshipReset();
  void StartUpdateSpecialTicket();
  void CheckTutorial();
  // Celebrates the forced lessons once, when they have been completed during this visit. True if it does.
  bool CheckForceTutorialClear();

  Ref<AudioManager> audioManager;
  Ref<Camera> lobbyMainCamera;
  Ref<PopupStack> popupStack;
  // At the frame's right edge.
  Ref<Node> anchorRightGuid;

  Ref<UICurrencyPanel> uiCurrencyPanel;
  Ref<UIGuildChatPanel> uiGuildChatPanel;
  // Each is empty until its getter has been called.
  Ref<UILobby> uiLobby;
  Ref<UICampPanel> uiCampPanel;
  Ref<UIShopPanel> uiShopPanel;
  Ref<UIGuildPanel> uiGuildPanel;
  Ref<UIEpisodePanel> uiEpisodePanel;
  Ref<UIPracticePanel> uiPracticePanel;
  Ref<UIPracticeHurdlePanel> uiPracticeHurdlePanel;
  Ref<UILeagueSelectPanel> uiLeagueSelectPanel;
  Ref<UIThemaPanel> uiThemaPanel;
  Ref<UIChampPanel> uiChampPanel;
  Ref<UIChampWaitingPanel> uiChampWaitingPanel;
  Ref<UISpecialPanel> uiSpecialPanel;
  Ref<UIBattlePanel> uiBattlePanel;
  Ref<UIBossPanel> uiBossPanel;
  Ref<UIChallengePanel> uiChallengePanel;

  // False while panels slide: going back and swiping then do nothing.
  bool isTouchable = true;
  // The option of the last "FRIEND" or "MISSION" action, which the popup opens on when the data has come.
  std::string systemActionOption;

 private:
  void LoadSounds();
  void RequestTermRecord();
  void RequestMessageList();
  void RequestFriends();
  Task RemoveLoadingProcess();
  void InitLobbyUI();

  Ref<UIPanelBase> CurrentPanel() const;
  void GoPracticeKind(MenuState kind, bool isAnimation, bool isRequest);

  // swipes.cpp
  void OnPressScreen(bool pressed);
  void DragLeft();
  void DragRight();
  template <class Panel>
  void ScrollLeftTo(MenuState state, Ref<Panel> next);
  template <class Panel>
  void ScrollRightTo(MenuState state, Ref<Panel> next);
  void OnCompleteScrollPanel();

  void CheckTakeGuildMasterPopup();
  void CheckSystemPopup();
  void CheckAcquireMission();

  Task CheckChamponshipResetProcess();
  void ResetChampionshipData();
  void OnChampionshipReset();
  Task UpdateSpecialTicketProcess();

  void RefreshTutorial();
  void CompleteTutorial(const std::string& step);

  // Behind every panel but the main one, and with it the area that takes swipes.
  Ref<Node> objBackground;
  Ref<UIEffect> uiEffectBackground;
  Ref<Node> btnTouchScreen;
  Ref<Camera> lobbyCurrencyCamera;
  Ref<Camera> lobbyGuildChatCamera;

  MenuState menuState = MenuState::None;
  // What a screen that waits for an answer opens with: the last asked for, whichever request the answer is to.
  std::string shopType;
  bool isPracticeAnimation = false;
  bool isSpecialAnimation = false;
  // Of the last press; the place is in fractions of the screen.
  float touchStartTime = 0;
  Vec2 touchStartPlace;
  TaskSlot termCheck{this};
  TaskSlot ticketRefill{this};
  // Whether the forced lessons were all done when this lobby first looked: only their completion here is celebrated.
  std::optional<bool> wasForceTutorialCleared;
};

}  // namespace tambrel
