/*
 * Declares the lobby's home panel, which shows the player's state and leads to the game modes and
 * menus. The lobby opens it and refreshes parts of it, while the tutorial calls move the top row
 * or start a timed reveal. Those reveals are coroutines held in task slots, so the calls return at
 * once.
 */
#pragma once

#include "ui/windows/ui_panel_base.h"

namespace tambrel {

class Image;
class UILobbyBanner;
class UILobbyBannerLeft;
class UILobbyBox;
class UILobbyButtonChampionship;
class UILobbyButtonEpisode;
class UILobbyButtonSpecial;
class UILobbyMenuButton;
class UILobbyUserInfo;

// The home screen, in front of the little run.
class UILobby final : public UIPanelBase {
  COMPONENT(UILobby, UIPanelBase);

 public:
  // At the scene's first display the mode buttons slide in.
  void Open(bool isInit);
  // Refreshes data without replaying the entrance or touching the cover, which only Open does on
  // top of it.
  void RefreshPanel() override;
  void RefreshChampionshipData();
  void RefreshGuildData();

  // For the tutorial.
  void ShowTopUI() { PlaceTopUI(false); }
  void HideTopUI() { PlaceTopUI(true); }
  // Returns before the reveal is over; calling it again starts the reveal from the beginning.
  void OpenCampButton() { campReveal.Restart(RevealCamp()); }
  void OpenShopButton() { shopReveal.Restart(RevealShop()); }
  void OpenGuildButton() { guildReveal.Restart(RevealGuild()); }
  void StartForceTutorialClear() { tutorialClear.Restart(ForceTutorialClearProcess()); }

  void OnStart() override;

  Ref<UILobbyButtonChampionship> uiChampionshipButton;
  Ref<UILobbyBox> uiLobbyBox;
  Ref<UILobbyMenuButton> btnShop;

 private:
  void RefreshCampBadge();
  void RefreshShopBadge();
  void RefreshGuildBadge();
  void RefreshGuildIcon();
  void RefreshLobbyBanner();
  void AppearButtons();
  void PlaceTopUI(bool isLifted);
  Task RevealCamp();
  Task RevealShop();
  Task RevealGuild();
  Task ForceTutorialClearProcess();

  Ref<UILobbyUserInfo> userInfo;
  Ref<UILobbyButtonEpisode> uiEpisodeButton;
  Ref<UILobbyButtonSpecial> uiSpecialButton;
  Ref<UILobbyMenuButton> btnCamp;
  Ref<UILobbyMenuButton> btnGuild;
  Ref<Node> objGuildIcon;
  Ref<Image> sprGuildIcon;
  Ref<UILobbyBanner> uiLobbyBanner;
  Ref<UILobbyBannerLeft> uiLobbyBannerLeft;
  Ref<UICustomButton> btnBeginnerGuide;
  // Takes the touches while something moves in.
  Ref<Node> cover;

  // One slot for each process. tutorialClear starts the guild reveal while it is itself running,
  // so with a shared slot that restart would replace the very task that asked for it.
  TaskSlot campReveal{this};
  TaskSlot shopReveal{this};
  TaskSlot guildReveal{this};
  TaskSlot tutorialClear{this};
};

}  // namespace tambrel
