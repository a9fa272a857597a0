/*
 * Runs the waiting room before a championship match: wires the buttons, fills the room on opening
 * and passes the player's choices to the socket. Open resets what an earlier visit left, sets up
 * the team and stage editors, refreshes the room and starts the timer that leaves it when time is
 * up. The bottom panels share one closed state, InitBottomPanels, from which OpenBottomPanel shows
 * one. Requests go through SocketManager and are skipped when it has no instance. isHost, set by
 * RefreshRoomState, chooses between play and ready and decides whether going back needs a
 * confirmation.
 */
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_input.h"
#include "run/stage/launch/ui_global_championship_end.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/championship/ui_championship_setting.h"
#include "screens/championship/ui_championship_stage_warp.h"
#include "screens/championship/ui_championship_wating_user.h"
#include "screens/championship/ui_content_championship_invite_friend.h"
#include "screens/championship/ui_content_championship_speech.h"
#include "screens/championship/ui_team_setting.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_global_invite_game.h"
#include "socket/socket_manager.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_custom_toggle.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {

DEFINE_COMPONENT(UIChampWaitingPanel) {
  FIELDS(uiChampionshipSetting, uiTeamSetting, uiStageWarp, btnLock, btnInviteFriend, btnInviteGuild, btnSpeech);
  FIELDS(btnSendInviteFriend, btnSendInviteFriendAll, btnSendInviteGuildMember, btnHappy, btnConfusion, btnCurious,
         btnSpecial, btnBlurCover, btnPlay, btnReady);
  FIELDS(inviteFriendPanel, inviteGuildPanel, speechPanel, disableLockObject, objCover, objInviteBadge,
         lblInviteFriendCount);
  FIELDS(lblRoomNumber, lblRoomName, lblRoomBouns, lblGuildInvite, sldRoomBouns, championshipWatingUsers);
  FIELDS(lblRoomNumberText, lblInviteFriendTitle, lblNoFriend, lblInviteGuildText);
  FIELDS(inputSpeech, uiSpeechScrollView, uiSpeechCustomGrid, champSpeechSrc);
  FIELDS(uiInviteScrollView, uiInviteCustomGrid, champInviteFriendSrc);
}

void UIChampWaitingPanel::OnStart() {
  Base::OnStart();
  btnBack->SetDelegateOnClick({this, &UIChampWaitingPanel::GoBack});
  btnLock->SetDelegateOnClick({this, &UIChampWaitingPanel::OnClickLock});
  btnInviteFriend->SetDelegateOnClick({this, [this] { OpenBottomPanel(*inviteFriendPanel, *btnInviteFriend); }});
  btnInviteGuild->SetDelegateOnClick({this, &UIChampWaitingPanel::OnClickInviteGuild});
  btnSpeech->SetDelegateOnClick({this, [this] { OpenBottomPanel(*speechPanel, *btnSpeech); }});
  btnSendInviteFriend->SetDelegateOnClick({this, &UIChampWaitingPanel::OnClickSendInviteFriend});
  btnSendInviteFriendAll->SetDelegateOnClick({this, &UIChampWaitingPanel::OnClickSendInviteFriendAll});
  btnSendInviteGuildMember->SetDelegateOnClick({this, &UIChampWaitingPanel::OnClickSendInviteGuildMember});
  // Paired by position with kEmoticons: the button at index n plays name n. The loop runs to
  // kEmoticons.size(), so a name added there needs a button here.
  const Ref<UICustomButton> emoticonButtons[] = {btnHappy, btnConfusion, btnCurious, btnSpecial};
  for (size_t at = 0; at < kEmoticons.size(); ++at) {
    // The init capture gives each handler its own name. Capturing the loop index by reference
    // would leave it dangling once the loop ends.
    emoticonButtons[at]->SetDelegateOnClick(
        {this, [this, name = kEmoticons[at]] { UIPreviewCharacterStartAni(WebServer::Instance()->UserID(), name); }});
  }
  // OpenBottomPanel turns this cover on, and a click on it closes whichever bottom panel is
  // showing.
  btnBlurCover->SetDelegateOnClick({this, &UIChampWaitingPanel::InitBottomPanels});
  btnPlay->SetDelegateOnClick({this, &UIChampWaitingPanel::OnClickPlay});
  btnReady->SetDelegateOnClick({this, &UIChampWaitingPanel::OnClickReady});
  btnPlay->SetPlaySound("SFX_UI_START");
  btnReady->SetPlaySound("SFX_UI_START");
  inputSpeech->onSubmit.Add({this, &UIChampWaitingPanel::OnSubmitSpeech});
}

void UIChampWaitingPanel::OnDestroy() {
  champSpeechList.clear();
  champInviteFriendList.clear();
}

void UIChampWaitingPanel::Open() {
  GameData& data = GameData::Get();
  Init();
  RefreshTexts();
  objCover->SetActive(false);
  InitBottomPanels();
  // Restores the first speech text and hides the ready mark in each slot. Run after the slots are
  // filled, it would wipe a ready mark already shown.
  for (const auto& slot : championshipWatingUsers) slot->InitSpeech();
  // The editor receives its own copy of the team, as Init takes it by value. Edits come back to
  // GameData through UIChampionshipSetting::RefreshLocalSetting.
  uiChampionshipSetting->Init(data.CurPlaySetting());
  uiTeamSetting->Init(data.curTeamIndex, {this, &UIChampWaitingPanel::OnClickTeam});
  uiStageWarp->Init();
  uiInviteCustomGrid->sortByName = true;

  RefreshUserDatas();
  RefreshPartyBonus();
  RefreshSpeechList();
  RefreshInviteFriendList();
  RefreshRoomState();

  isGuildInvite = false;
  lblGuildInvite->SetText(TextDataManager::GetText("POPUP_CHAMPROOMINFO_INVITE"));
  roomTimer.Restart(RoomTimer());
  if (const auto invitation = InstanceSlot<UIGlobalInviteGame>()) invitation->StartDisappear();
}

// Fetched at each Open rather than once in OnStart, so a text that changed between two visits is
// picked up.
void UIChampWaitingPanel::RefreshTexts() {
  SetCaptions({{lblRoomNumberText, "UI_CHAMPWAITING_ROOM_NUMBER"},
               {btnPlay->btnText, "UI_CHAMPWAITING_START"},
               {btnReady->btnText, "UI_CHAMPWAITING_READY"},
               {btnInviteFriend->btnText, "UI_CHAMPWAITING_INVITE_FRIEND"},
               {btnInviteGuild->btnText, "UI_CHAMPWAITING_INVITE_GUILD"},
               {btnSpeech->btnText, "UI_CHAMPWAITING_SPEECH"},
               {lblInviteFriendTitle, "UI_CHAMPWAITING_INVITE_FRIEND_TITLE"},
               {btnSendInviteFriend->btnText, "UI_CHAMPWAITING_INVITE_SELECTED"},
               {btnSendInviteFriendAll->btnText, "UI_CHAMPWAITING_INVITE_ALL"},
               {lblNoFriend, "UI_CHAMPWAITING_NO_FRIEND"},
               {lblInviteGuildText, "UI_CHAMPWAITING_INVITE_GUILD_TEXT"}});
  inputSpeech->SetPlaceholder(TextDataManager::GetText("UI_CHAMPWAITING_SPEECH_HINT"));
}

void UIChampWaitingPanel::Close() {
  // A countdown left running would still call OnLeaveRoom and send the lobby back from whatever
  // screen is open by then.
  roomTimer.Stop();
  Base::Close();
}

void UIChampWaitingPanel::RefreshRoomState() {
  // The player in entry 0 is the host, so the list must hold that entry before this runs. Everyone
  // else gets the ready button and disableLockObject instead of play and the lock.
  isHost = championshipWatingUserDatas[0].id == WebServer::Instance()->UserID();
  btnPlay->SetActive(isHost);
  btnReady->SetActive(!isHost);
  btnLock->SetActive(isHost);
  if (isHost) btnLock->SetToggle(true);
  disableLockObject->SetActive(!isHost);
}

// The closed state of all three panels, their toggles and the cover. It also runs when the
// player's own chat message arrives, see RefreshSpeech.
void UIChampWaitingPanel::InitBottomPanels() {
  inviteFriendPanel->SetActive(false);
  inviteGuildPanel->SetActive(false);
  speechPanel->SetActive(false);
  btnInviteFriend->SetToggle(false);
  btnInviteGuild->SetToggle(false);
  btnSpeech->SetToggle(false);
  btnBlurCover->SetActive(false);
}

void UIChampWaitingPanel::OpenBottomPanel(Node& panel, UICustomToggle& toggle) {
  // Closing everything first keeps two panels from showing together. A second click on the same
  // button leaves its panel open, since it is hidden here and shown again below.
  InitBottomPanels();
  panel.SetActive(true);
  toggle.SetToggle(true);
  btnBlurCover->SetActive(true);
}

void UIChampWaitingPanel::OnClickTeam(int team) {
  GameData& data = GameData::Get();
  // Stored before the editor is filled, the server is told and the users are redrawn, so that
  // those steps come after the change of team.
  data.curTeamIndex = team;
  uiChampionshipSetting->Init(data.CurPlaySetting());
  if (const auto socket = SocketManager::Instance()) socket->RequestChangePlayerSetting();
  RefreshUserDatas();
}

void UIChampWaitingPanel::OnClickReady() {
  // Only asks for a toggle; the ready mark on screen is not changed here.
  if (const auto socket = SocketManager::Instance()) socket->RequestToggleGameReady();
}

void UIChampWaitingPanel::OnClickLock() {
  // The button flips at once, before the server is asked. The mark on the empty slots follows
  // roomLock in the room data instead.
  btnLock->SetToggleButton();
  if (const auto socket = SocketManager::Instance()) socket->RequestToggleLockSlot();
}

void UIChampWaitingPanel::OnClickPlay() {
  // An entry with isExit set is a free place. With the flags false, true, true, true the count is
  // 1: the host is alone, gets a popup and nothing starts.
  const auto filled = std::ranges::count_if(championshipWatingUserDatas, [](const auto& slot) { return !slot.isExit; });
  if (filled == 1) return UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_CHAMPWAITING_ALONE_START"));
  // The start request is not sent here but in PlayGameStart, which is handed over as a callback.
  UIGlobalChampionshipEnd::StartOrWarn({this, &UIChampWaitingPanel::PlayGameStart});
}

void UIChampWaitingPanel::PlayGameStart() {
  objCover->SetActive(false);
  if (const auto socket = SocketManager::Instance()) socket->RequestStartMatch([] {});
}

void UIChampWaitingPanel::GoBack() {
  // A member leaves at once. The host is asked first: the popup gets OnLeaveRoom as its second
  // callback, while the first does nothing.
  if (!isHost) return OnLeaveRoom();
  UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_CHAMPWAITING_ROOM_CLOSE_DESC"), [] {},
                                  {this, &UIChampWaitingPanel::OnLeaveRoom});
}

void UIChampWaitingPanel::OnLeaveRoom() {
  if (const auto socket = SocketManager::Instance()) socket->RequestLeaveRoom();
  // Outside the socket check, so the player gets off this screen even when there is no connection
  // to tell.
  Lobby::Instance()->GoBack();
}

Task UIChampWaitingPanel::RoomTimer() {
  closeTime = 0;
  while (true) {
    co_await Seconds(1);
    closeTime += 1;
    // The comparison is strict, so the tick after the limit closes the room: with a limit of 10,
    // the eleventh.
    if (closeTime > kRoomLifeSec) break;
  }
  // The room is left before the popup opens, so leaving does not wait for the player to answer it.
  OnLeaveRoom();
  UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_CHAMPWAITING_ROOM_TIME_CLOSE"));
}

}  // namespace tambrel
