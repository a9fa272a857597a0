// The guild's part of a profile, and the buttons that befriend, expel, promote or invite the player shown.

#include <algorithm>
#include <memory>
#include <string>

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/guild_data.h"
#include "core/web/state/guild_member_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/text/markup.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/lobby/lobby.h"
#include "screens/social/ui_popup_friend.h"
#include "screens/social/ui_popup_guild_grade.h"
#include "screens/social/ui_popup_user_profile.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

constexpr char kEnabledSprite[] = "934EF0";
constexpr char kEnabledKickLabel[] = "934EF0";
constexpr char kEnabledGradeLabel[] = "FFFFFF";
constexpr char kDisabledSprite[] = "BABCC2";
constexpr char kDisabledLabel[] = "A3A6AE";
// The small friend button beside the expel and grade buttons, or beside the invite button.
constexpr float kSmallBesideGuildButtons = -163;
constexpr float kSmallBesideInvite = -80;
constexpr int kGuildInvitesADay = 10;
// The guild's name starts beside its icon, or where the icon would be.
constexpr float kGuildLabelX = 176;
constexpr float kGuildLabelWithoutIconX = 136;

// The guild's id and name need only be present, but the grade must also have a value, so a player
// with an empty grade is shown as having no guild.
bool HasGuild(const GameUserData& user) {
  const TextMap<std::string>& ext = user.extension;
  const std::string* grade = ext.Find("GDGRADE");
  return ext.Find("GDID") && ext.Find("GDNAME") && grade && !grade->empty();
}

}  // namespace

// This only switches guild buttons on. It relies on RefreshUserInfo having hidden them first, and
// RefreshFriendButtons must run after it, because the friend button's size and place depend on
// which guild buttons ended up active.
void UIPopupUserProfile::RefreshGuildInfo() {
  const GameData& data = GameData::Get();
  const std::string& myId = WebServer::Instance()->UserID();
  const bool isSelf = userData->userID == myId;
  const std::shared_ptr<GuildData>& myGuild = data.guildData;

  if (!HasGuild(*userData)) {
    sprGuildIcon->SetActive(false);
    lblGuild->GetNode().SetLocalX(kGuildLabelWithoutIconX);
    lblGuild->SetText(TextDataManager::GetText("TEXT_GUILD_NOT_EXIST"));
    // OnClickInvite adds to this list once an invitation is answered, so a player already invited
    // is not offered the button again when the profile is reopened.
    const bool isInvited = std::ranges::find(data.guildInviteList, userData->userID) != data.guildInviteList.end();
    // This stays null when the viewer has no guild, and the invite button then stays hidden.
    const std::shared_ptr<GuildMemberData> me = myGuild ? myGuild->GetGuildMemberData(myId) : nullptr;
    btnGuildInvite->SetActive(!isSelf && !isInvited && me && me->HaveInviteAuthority());
    return;
  }

  const std::string guildId = userData->extension.ValueOr("GDID");
  const int grade = GuildMemberData::GetGradeByServerGrade(userData->extension.ValueOr("GDGRADE"));
  lblGuild->SetText(Format("{0} / {1}", EscapeMarkup(userData->extension.ValueOr("GDNAME")),
                           TextDataManager::GetText(Format("TEXT_GUILD_GRADE_NAME_{0}", grade))));
  const std::string icon = userData->extension.ValueOr("GDICON");
  sprGuildIcon->SetActive(!icon.empty());
  // The label is placed on both paths, here and above, because the popup is reused and may still
  // stand where the previous player's profile left it.
  lblGuild->GetNode().SetLocalX(icon.empty() ? kGuildLabelWithoutIconX : kGuildLabelX);
  if (!icon.empty()) sprGuildIcon->SetSprite(GuildData::GetGuildIconSpriteName(icon));

  // Expelling and regrading concern fellow members only, so for another guild's player, or the
  // viewer, both buttons stay hidden as RefreshUserInfo left them.
  if (!myGuild || myGuild->guildID != guildId || isSelf) return;
  btnGuildKick->SetActive(true);
  btnGuildChangeGrade->SetActive(true);
  const std::shared_ptr<GuildMemberData> me = myGuild->GetGuildMemberData(myId);
  const std::shared_ptr<GuildMemberData> them = myGuild->GetGuildMemberData(userData->userID);
  // Both buttons are shown to every fellow member but work only for one with the authority to ban
  // and a strictly higher grade number. A viewer of grade 3 can act on grade 2, but not on another
  // grade 3. If either member is not found in the guild's data, the buttons are greyed.
  SetGuildButtonsEnabled(me && them && me->HaveBanAuthority() && them->grade < me->grade);
}

// Colours and clickability change together, and both states are written out in full, so a button
// greyed for one player comes back for the next.
void UIPopupUserProfile::SetGuildButtonsEnabled(bool enabled) {
  sprGuildKick->color = Util::HexToColor(enabled ? kEnabledSprite : kDisabledSprite);
  sprGuildChangeGrade->color = Util::HexToColor(enabled ? kEnabledSprite : kDisabledSprite);
  lblGuildKick->color = Util::HexToColor(enabled ? kEnabledKickLabel : kDisabledLabel);
  lblGuildChangeGrade->color = Util::HexToColor(enabled ? kEnabledGradeLabel : kDisabledLabel);
  btnGuildKick->SetButtonEnabled(enabled);
  btnGuildChangeGrade->SetButtonEnabled(enabled);
}

void UIPopupUserProfile::RefreshFriendButtons() {
  // The previous profile may have shown a button of another kind or size, so all six are cleared
  // before one is chosen.
  for (const Ref<UICustomButton>& button :
       {btnAddFriendBig, btnAddFriendSmall, btnDeleteFriendBig, btnDeleteFriendSmall, btnSocialBig, btnSocialSmall}) {
    button->SetActive(false);
  }
  if (isMyProfile) return;
  // The expel button stands for the expel and grade pair, which are switched on together. The row
  // with two guild buttons pushes the small friend button furthest left, to -163; beside the
  // invite button alone, -80 is enough.
  if (btnGuildKick->IsActiveSelf()) {
    ShowFriendButton(false, kSmallBesideGuildButtons);
  } else if (!btnGuildInvite->IsActiveSelf()) {
    // With no guild button in the row there is room for the big button. ShowFriendButton ignores
    // the offset for that size, so the 0 has no effect.
    ShowFriendButton(true, 0);
  } else {
    ShowFriendButton(false, kSmallBesideInvite);
  }
}

void UIPopupUserProfile::ShowFriendButton(bool isBig, float x) {
  // The switch has to cover each value of FriendType, as the pointer is used right after it. A new
  // kind of friend needs a case here and a big and a small button of its own.
  const Ref<UICustomButton>* button = nullptr;
  switch (friendType) {
    case FriendType::None: button = isBig ? &btnAddFriendBig : &btnAddFriendSmall; break;
    case FriendType::NORMAL: button = isBig ? &btnDeleteFriendBig : &btnDeleteFriendSmall; break;
    case FriendType::FACEBOOK: button = isBig ? &btnSocialBig : &btnSocialSmall; break;
  }
  (*button)->SetActive(true);
  // The small button has two possible places, so it is moved each time it is shown. The big one
  // keeps the place it has in the layout.
  if (!isBig) (*button)->GetNode().SetLocalPosition(x, 0);
}

void UIPopupUserProfile::OnClickAddFriend() {
  const GameData& data = GameData::Get();
  // The limit itself is already full: with a maximum of 50, a player with 49 friends gets the add
  // popup and one with 50 gets the message.
  if (data.GetFriendCount() < data.maxFriendCount) {
    UIPopupFriendAddPopup::Instance()->Open(UIPopupFriendAddPopup::TYPE::ADD, userData);
    return;
  }
  UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_PROFILE_FRIEND_MAX", data.maxFriendCount));
}

void UIPopupUserProfile::OnClickDeleteFriend() {
  UIPopupFriendAddPopup::Instance()->Open(UIPopupFriendAddPopup::TYPE::DELETE, userData);
}

void UIPopupUserProfile::OnClickChangeGrade() { UIPopupGuildGrade::Instance()->Open(userData); }

void UIPopupUserProfile::OnClickKick() {
  // The id is copied now because RefreshData can replace userData before the question or the
  // request is answered. The kick then still concerns the player who was named in the question.
  const std::string memberId = userData->userID;
  const auto kick = [this, memberId] {
    // The profile closes once the kick is answered. Waiting for the guild's answer, it could stay open on a player
    // who is no member any more, expel button and all: the guild's room asks for that answer too when the member
    // leaves, and only one of the two completions is kept. Whichever is, the lobby is redrawn.
    WebServer::Instance()->SendRequestKickOutGuild(memberId, {this, [this] {
                                                                Close();
                                                                WebServer::Instance()->SendRequestMyGuildInfo([] {
                                                                  // The lobby is looked up when the guild's answer
                                                                  // arrives, not when the request is sent, and nothing
                                                                  // is redrawn if there is none by then. The callback
                                                                  // captures nothing of this popup, which has been
                                                                  // closed already.
                                                                  if (const auto lobby = Lobby::Instance()) {
                                                                    lobby->RefreshMenuDatas();
                                                                  }
                                                                });
                                                              }});
  };
  // The question takes two callbacks: the first does nothing, and only the second sends the
  // request.
  UISystemPopup::Instance()->Open(
      TextDataManager::GetText("POPUP_PROFILE_GUILD_BANISH", EscapeMarkup(userData->nickName)), {this, [] {}},
      {this, kick});
}

void UIPopupUserProfile::OnClickInvite() {
  GameData& data = GameData::Get();
  // A full guild is reported before the day's invitations are looked at, so with both limits
  // reached the player reads about the guild's size. Without guild data this check is skipped.
  if (data.guildData && data.guildData->GetGuildMemberCount() >= GuildData::MAX_GUILD_MEMBER_COUNT) {
    UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_PROFILE_GUILD_INVITE_MAX"), {this, [] {}},
                                    {this, [] {}});
    return;
  }
  // The count may have fallen below zero, so the message clamps it: a count of -1 is still shown
  // as 0 of 10.
  if (data.guildInviteCount < 1) {
    UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_PROFILE_GUILD_INVITE_EXHAUST",
                                                             std::max(0, data.guildInviteCount), kGuildInvitesADay),
                                    {this, [] {}}, {this, [] {}});
    return;
  }
  const std::string invitedId = userData->userID;
  const auto invite = [this, invitedId] {
    // The count goes down when the request is sent, not when it is answered. With 3 left, a
    // question opened while the answer is pending already says 2.
    GameData::Get().guildInviteCount -= 1;
    WebServer::Instance()->SendRequestInviteGuild(invitedId, {this, [this, invitedId] {
                                                                GameData::Get().guildInviteList.push_back(invitedId);
                                                                btnGuildInvite->SetActive(false);
                                                              }});
  };
  UISystemPopup::Instance()->Open(
      TextDataManager::GetText("POPUP_PROFILE_GUILD_INVITE_POSSIBLE", data.guildInviteCount, kGuildInvitesADay),
      {this, [] {}}, {this, invite});
}

}  // namespace tambrel
