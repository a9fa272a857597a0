/*
 * Invites friends and guild members to the waiting room and keeps the friend list and its online
 * badge current. The list is a pool of rows filled a frame after it is grown, and the send methods
 * collect their ids from those rows. Invitations pass CheckRoomCount first, and rows are marked as
 * invited once the server has answered. Rows beyond the number of friends stay in the pool
 * inactive, so loops that act on friends must test IsActiveSelf.
 */
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "screens/championship/ui_champ_waiting_panel.h"
#include "screens/championship/ui_content_championship_invite_friend.h"
#include "ui/grow_pool.h"
#include "ui/overlays/ui_global_notice.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_custom_toggle.h"

namespace tambrel {
namespace {

void Toast(const char* key) { UIGlobalNotice::Instance()->Open(TextDataManager::GetText(key)); }

const std::string& RoomNumber() {
  // Static because the function returns a reference: a local empty string would be gone by the
  // time the caller read it.
  static const std::string kNone;
  const auto& room = GameData::Get().championshipPartyRoomData;
  return room ? room->roomNumber : kNone;
}

}  // namespace

// Tells whether another member may be invited, and shows the reason when not. The lock is tested
// first, so a room both locked and full gives the lock notice. With no room neither test applies
// and the answer is true.
bool UIChampWaitingPanel::CheckRoomCount() const {
  const auto& room = GameData::Get().championshipPartyRoomData;
  if (room && room->roomLock) {
    Toast("SYSTEM_NOTICE_CHAMPIONSHIP_LOOK_ROOM");
    return false;
  }
  if (room && room->playerCount() >= kSlotCount) {
    Toast("SYSTEM_NOTICE_CHAMPIONSHIP_FULL_ROOM");
    return false;
  }
  return true;
}

void UIChampWaitingPanel::OnClickInviteGuild() {
  if (!GameData::Get().guildData) {
    // The panel has not changed, so the toggle is set to agree with it; the click must not leave
    // the button lit over a closed panel.
    btnInviteGuild->SetToggle(inviteGuildPanel->IsActiveSelf());
    return Toast("SYSTEM_NOTICE_CHAMPIONSHIP_NO_GUILD");
  }
  OpenBottomPanel(*inviteGuildPanel, *btnInviteGuild);
}

void UIChampWaitingPanel::OnClickSendInviteFriend() {
  if (!CheckRoomCount()) return;
  std::vector<std::string> ids;
  for (const auto& row : champInviteFriendList) {
    // An inactive row can still hold a friend from an earlier, longer list. With five rows in the
    // pool and three friends, the last two must not be invited.
    if (row->IsActiveSelf() && row->IsSelect()) ids.push_back(row->GetUserId());
  }
  if (ids.empty()) return Toast("SYSTEM_NOTICE_CHAMPIONSHIP_NOT_INVITE_FRIEND");
  SendInvitation(std::move(ids), false);
}

void UIChampWaitingPanel::OnClickSendInviteFriendAll() {
  if (!CheckRoomCount()) return;
  std::vector<std::string> ids;
  for (const auto& row : champInviteFriendList) {
    // Selection plays no part here. Of three online friends of whom one is already invited, the
    // other two are sent.
    if (row->IsActiveSelf() && row->IsOnLine() && !row->IsInvited()) ids.push_back(row->GetUserId());
  }
  if (ids.empty()) return Toast("SYSTEM_NOTICE_CHAMPIONSHIP_NOT_ALL_INVITE_FRIEND");
  SendInvitation(std::move(ids), true);
}

void UIChampWaitingPanel::SendInvitation(std::vector<std::string> ids, bool isAll) {
  // Runs on the server's answer, so a request that fails marks no row. isAll repeats the choice of
  // the caller: online rows for an invitation to all, selected rows otherwise.
  const auto invited = [this, isAll] {
    for (const auto& row : champInviteFriendList) {
      if (row->IsActiveSelf() && (isAll ? row->IsOnLine() : row->IsSelect())) row->SetInvited();
    }
    Toast("SYSTEM_NOTICE_CHAMPIONSHIP_INVITE_COMPLETE");
  };
  WebServer::Instance()->SendChampInviteFriend(RoomNumber(), ids, {this, invited});
}

void UIChampWaitingPanel::OnClickSendInviteGuildMember() {
  // Once an invitation to the guild has been answered, the flag turns further clicks away without
  // a notice, even before the room is checked.
  if (isGuildInvite || !CheckRoomCount()) return;
  const auto invited = [this] {
    isGuildInvite = true;
    lblGuildInvite->SetText(TextDataManager::GetText("POPUP_CHAMPROOMINFO_INVITE_COMPLETE"));
    Toast("SYSTEM_NOTICE_CHAMPIONSHIP_INVITE_GUILD_COMPLETE");
  };
  WebServer::Instance()->SendChampInviteGuildMember(RoomNumber(), {this, invited});
}

void UIChampWaitingPanel::RefreshInviteFriendList() { inviteListFilling.Restart(RefreshInviteFriendListProcess()); }

// The player's friends, those who are on line first.
Task UIChampWaitingPanel::RefreshInviteFriendListProcess() {
  champInviteFriendSrc->SetActive(false);
  // Kept in a local across the frame's wait, so that the pool's size and the rows filled later
  // come from the same list.
  const SharedList<GameUserData> friends = GameData::Get().GetFriendDatas(false);
  GrowPool(champInviteFriendList, champInviteFriendSrc, std::ssize(friends), "UIChampInviteFriend");
  co_await NextFrame();

  for (size_t at = 0; at < champInviteFriendList.size(); ++at) {
    const bool isShown = at < friends.size();
    champInviteFriendList[at]->SetActive(isShown);
    if (isShown) champInviteFriendList[at]->RefreshData(*friends[at]);
  }
  // After the rows are filled, friends who already sit in the room are marked too, so that an
  // invitation to all passes them over. RefreshUserDatas does the same for members who arrive
  // later.
  for (const ChampionshipWatingUserData& slot : championshipWatingUserDatas) {
    if (!slot.isExit) RefreshInvitedFriend(slot.id);
  }
  lblNoFriend->SetActive(friends.empty());
  RefreshInviteBadge();
  uiInviteScrollView->ResetPosition();
}

void UIChampWaitingPanel::RefreshInviteFriendStatus(const std::string& friendId, UserStatus status) {
  for (const auto& row : champInviteFriendList) {
    if (row->IsActiveSelf() && row->GetUserId() == friendId) row->RefreshStatus(status);
  }
  // A changed status can change the number of friends online, so the badge is counted again.
  RefreshInviteBadge();
}

void UIChampWaitingPanel::RefreshInviteBadge() {
  int online = 0;
  for (const auto& row : champInviteFriendList) {
    if (row->IsActiveSelf() && row->IsOnLine()) ++online;
  }
  objInviteBadge->SetActive(online >= 1);
  // With nobody online the badge is hidden, so its old number can stay.
  if (online >= 1) lblInviteFriendCount->SetText(std::to_string(online));
  uiInviteCustomGrid->Reposition();
}

void UIChampWaitingPanel::RefreshInvitedFriend(const std::string& friendId) {
  for (const auto& row : champInviteFriendList) {
    if (row->IsActiveSelf() && row->GetUserId() == friendId) row->SetInvited();
  }
}

}  // namespace tambrel
