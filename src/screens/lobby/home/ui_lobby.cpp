/*
 * Fills and animates the lobby's home screen. Open and RefreshPanel read the player's state from
 * GameData and hand it to the buttons, badges and banners, while clicks go back to Lobby, directly
 * or by way of a loading popup. The rest serves entrances: the mode buttons slide in at the first
 * display, and the tutorial can lift the top row away and reveal the menu buttons one by one.
 * These entrances share the cover, which is turned on when one begins and must be turned off when
 * it is done.
 */
#include "screens/lobby/home/ui_lobby.h"

#include <string_view>

#include "core/app/platform/apps_flyer_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "engine/widgets/image.h"
#include "screens/championship/ui_popup_league_loading.h"
#include "screens/episode/ui_popup_episode_loading.h"
#include "screens/lobby/home/ui_lobby_banner.h"
#include "screens/lobby/home/ui_lobby_banner_left.h"
#include "screens/lobby/home/ui_lobby_box.h"
#include "screens/lobby/home/ui_lobby_button_championship.h"
#include "screens/lobby/home/ui_lobby_button_episode.h"
#include "screens/lobby/home/ui_lobby_button_special.h"
#include "screens/lobby/home/ui_lobby_menu_button.h"
#include "screens/lobby/home/ui_lobby_user_info.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/ui_currency_panel.h"
#include "screens/meta/ui_popup_beginner_guide.h"
#include "screens/meta/ui_popup_event.h"

namespace tambrel {
namespace {

// Seconds between one mode button and the next: they start at 0, 0.15 and 0.3.
constexpr float kAppearStagger = 0.15f;

// The move to the episode screen is left to the loading popup, which gets it as a callback.
void OnClickEpisode() {
  UIPopupEpisodeLoading::Instance()->Open([] { Lobby::Instance()->GoEpisode(""); });
}

void OnClickLeague() {
  UIPopupLeagueLoading::Instance()->Open([] { Lobby::Instance()->GoLeagueSelect(true); });
}

void OnClickSpecial() { Lobby::Instance()->GoSpecial(true); }

void OnClickBeginnerGuide() {
  AppsFlyerManager::Instance()->SendEventTrack("150_GUIDEPOPUP");
  UIPopupBeginnerGuide::Instance()->Open();
}

bool IsUntaught(std::string_view step) { return !GameData::Get().IsCompletedTutorial(step); }

}  // namespace

DEFINE_COMPONENT(UILobby) {
  FIELDS(userInfo, uiEpisodeButton, uiChampionshipButton, uiSpecialButton, btnCamp, btnShop, btnGuild, objGuildIcon,
         sprGuildIcon, uiLobbyBox, uiLobbyBanner, uiLobbyBannerLeft, btnBeginnerGuide, cover);
}

void UILobby::OnStart() {
  Base::OnStart();
  btnCamp->SetDelegateOnClick([] { Lobby::Instance()->GoCamp(""); });
  btnShop->SetDelegateOnClick([] { Lobby::Instance()->GoShop(""); });
  btnGuild->SetDelegateOnClick([] { Lobby::Instance()->GoGuild(); });
  btnBeginnerGuide->SetDelegateOnClick(&OnClickBeginnerGuide);
}

// The menu buttons are put back to idle before RefreshPanel sets their marks.
void UILobby::Open(bool isInit) {
  Init();
  for (const Ref<UILobbyMenuButton>& button : {btnCamp, btnShop, btnGuild}) {
    button->RefreshTextDatas();
    button->ShowIdle();
  }
  uiEpisodeButton->Init(&OnClickEpisode);
  RefreshPanel();
  // Clears a cover that an interrupted entrance may have left. It has to come before
  // AppearButtons, which turns the cover on again.
  cover->SetActive(false);

  if (isInit) return AppearButtons();
  // Without the slide the buttons are set straight to their resting place, the origin of their
  // parents. RefreshLobbyBanner moves the parents, so the two placements do not disturb each
  // other.
  uiEpisodeButton->GetNode().SetLocalPosition(0, 0);
  uiChampionshipButton->GetNode().SetLocalPosition(0, 0);
  uiSpecialButton->GetNode().SetLocalPosition(0, 0);
}

void UILobby::RefreshPanel() {
  userInfo->RefreshData();
  RefreshChampionshipData();
  uiSpecialButton->Init(&OnClickSpecial);
  RefreshCampBadge();
  RefreshShopBadge();
  RefreshGuildData();
  RefreshLobbyBanner();
  btnBeginnerGuide->SetActive(UIPopupBeginnerGuide::IsShowBeginnerGuide());
}

// Also called by the lobby when a championship term ends, without the rest of RefreshPanel.
// Disable comes last so that the refresh of the box cannot undo it.
void UILobby::RefreshChampionshipData() {
  uiLobbyBox->RefreshBox();
  uiChampionshipButton->Init(&OnClickLeague);
  if (IsUntaught("TUTO_CHAMP2")) uiLobbyBox->Disable();
}

void UILobby::RefreshGuildData() {
  btnGuild->ShowIdle();
  RefreshGuildBadge();
  RefreshGuildIcon();
}

// The first mark depends on the game data, the second stays until the button's tutorial step is
// completed.
void UILobby::RefreshCampBadge() {
  btnCamp->ShowMarks(GameData::Get().IsPossibleUnlockObject(), IsUntaught("TUTO_CAMP"));
}

void UILobby::RefreshShopBadge() { btnShop->ShowMarks(GameData::Get().IsShowShopBadge(), IsUntaught("TUTO_SHOP")); }

void UILobby::RefreshGuildBadge() {
  // Null when there is no guild data; the badge then shows no missions, and the icon below is
  // hidden.
  const auto guild = GameData::Get().guildData;
  btnGuild->ShowMarks(guild && guild->GetReceptibleGuildMissionCount() > 0, IsUntaught("TUTO_GUILD"));
}

void UILobby::RefreshGuildIcon() {
  const auto guild = GameData::Get().guildData;
  objGuildIcon->SetActive(guild != nullptr);
  if (guild) sprGuildIcon->SetSprite(GuildData::GetGuildIconSpriteName(guild->guildIcon));
}

void UILobby::RefreshLobbyBanner() {
  // The carousel is switched on for its refresh even if the last one hid it, and whether it stays
  // on is decided afterwards.
  uiLobbyBanner->SetActive(true);
  uiLobbyBanner->RefreshData();
  uiLobbyBannerLeft->RefreshData();

  // Without a carousel the mode buttons move up into its place.
  const bool hasCarousel = uiLobbyBanner->IsExistBanner();
  uiLobbyBanner->SetActive(hasCarousel);
  // Without banners the first two buttons rise by 40, for example from 80 to 120, and the third by
  // 44.
  uiEpisodeButton->GetNode().Parent()->SetLocalPosition(384, hasCarousel ? 80 : 120);
  uiChampionshipButton->GetNode().Parent()->SetLocalPosition(355, hasCarousel ? -82 : -42);
  uiSpecialButton->GetNode().Parent()->SetLocalPosition(382, hasCarousel ? -244 : -200);
}

void UILobby::AppearButtons() {
  cover->SetActive(true);
  uiEpisodeButton->StartAppearProcess(0);
  uiChampionshipButton->StartAppearProcess(kAppearStagger);
  // The last button to start takes the cover away, so touches stay blocked through the whole
  // entrance.
  uiSpecialButton->StartAppearProcess(2 * kAppearStagger, {this, [this] { cover->SetActive(false); }});
}

// Lifting changes y alone: 200 for the user info and the carousel, 400 for the left strip, 150 for
// the currency panel. That panel belongs to the lobby and must already exist, as InitLobbyUI sees
// to before it opens this screen.
void UILobby::PlaceTopUI(bool isLifted) {
  userInfo->GetNode().SetLocalPosition(-523, isLifted ? 479 : 279);
  uiLobbyBanner->GetNode().SetLocalPosition(333, isLifted ? 405 : 205);
  uiLobbyBannerLeft->GetNode().SetLocalPosition(-515.6f, isLifted ? 597.4f : 197.4f);
  Lobby::Instance()->uiCurrencyPanel->GetNode().SetLocalPosition(0, isLifted ? 150 : 0);
}

// The cover goes after 0.7 seconds, but the notice check and the badge wait another 1.2, so the
// player can already touch the screen in between.
Task UILobby::RevealCamp() {
  cover->SetActive(true);
  btnCamp->StartReveal();
  co_await Seconds(0.7f);
  cover->SetActive(false);
  btnCamp->EndReveal();
  co_await Seconds(1.2f);
  Lobby::Instance()->CheckNoticePopupAtLogin();
  RefreshCampBadge();
}

Task UILobby::RevealShop() {
  cover->SetActive(true);
  btnShop->StartReveal();
  co_await Seconds(0.5f);
  cover->SetActive(false);
  btnShop->EndReveal();
  RefreshShopBadge();
}

// The cover stays for the caller to take away.
Task UILobby::RevealGuild() {
  cover->SetActive(true);
  btnGuild->StartReveal();
  co_await Seconds(0.5f);
  btnGuild->EndReveal();
  RefreshGuildBadge();
}

Task UILobby::ForceTutorialClearProcess() {
  // Starts the guild reveal in its own slot, and the two run side by side. The reveal is over
  // after 0.5 seconds, so the button stands revealed for about 1.25 more before the top row
  // returns.
  OpenGuildButton();
  co_await Seconds(1.75f);
  ShowTopUI();
  // Takes away the cover that RevealGuild left on.
  cover->SetActive(false);
  UIPopupEvent::Instance()->Open("");
}

}  // namespace tambrel
