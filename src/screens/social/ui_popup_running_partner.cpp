/*
 * Lets the player pick a friend from a carousel, sends the choice to the server and shows the
 * registered partner; the rows of the partner list are drawn here too. Opening the selection takes
 * the friend list and starts FillProcess, which fits the faces to it and centres one. The carousel
 * reports its centred face to OnCenter, which records the friend that OnClickSave later sends. The
 * reply runs OnSaved, which opens the confirmation and closes the selection. The confirmation
 * reads its partner from GameData, not from the selection.
 */
#include "screens/social/ui_popup_running_partner.h"

#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/text/markup.h"
#include "engine/widgets/center_on_child.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "screens/social/ui_content_friend.h"
#include "screens/social/ui_popup_friend.h"
#include "screens/social/ui_popup_user_profile.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

// Distance between neighbouring faces: the clone with number 3 is placed at x = 300.
constexpr float kFaceSpacing = 100;
constexpr float kFocusScale = 1.25f;
// The carousel shows five faces at most; fewer take 90 each.
constexpr int kMostFacesShown = 5;
constexpr float kWidestView = 560;
constexpr float kViewPerFace = 90;
constexpr float kViewHeight = 130;

// Three friends give a width of 270 and five give 450; from six on it stays at 560. An empty list
// gives a width of zero.
Vec2 ViewSize(int friends) {
  return {friends > kMostFacesShown ? kWidestView : kViewPerFace * static_cast<float>(friends), kViewHeight};
}

}  // namespace

// ---- A face of the carousel

DEFINE_COMPONENT(UIContentPartnerFace) { FIELDS(uiFace); }

// Faces are reused between fills, so the focus scale of an earlier turn is dropped here as well.
void UIContentPartnerFace::RefreshData(std::shared_ptr<GameUserData> user, int /*index*/) {
  userData = std::move(user);
  uiFace->SetData(userData.get(), false);
  SetNormal();
}

void UIContentPartnerFace::SetNormal() { uiFace->GetNode().SetLocalScale(Vec3(1)); }

void UIContentPartnerFace::SetFocus() { uiFace->GetNode().SetLocalScale(Vec3(kFocusScale)); }

// ---- The selection

DEFINE_COMPONENT(UIPopupRunningPartenerSelect) {
  FIELDS(btnSave, lblTitle, lblName, lblRank, lblDesc, lblSave, uiScrollView, uiCenterOnChild, uiContents);
}

void UIPopupRunningPartenerSelect::OnStart() {
  Base::OnStart();
  btnSave->SetDelegateOnClick({this, &UIPopupRunningPartenerSelect::OnClickSave});
}

void UIPopupRunningPartenerSelect::OnDestroy() {
  uiContents.clear();
  Base::OnDestroy();
}

void UIPopupRunningPartenerSelect::Open() {
  Base::Open();
  uiScrollView->onDragStarted = {this, &UIPopupRunningPartenerSelect::OnDragStarted};
  uiCenterOnChild->onCenter = {this, &UIPopupRunningPartenerSelect::OnCenter};
  // OnCenter ignores the carousel while this is false, so it is set before RefreshData starts the
  // fill that ends in centring.
  isFollowingCarousel = true;
  friendList = GameData::Get().GetFriendDatas(false);
  SetCaptions({{lblTitle, "POPUP_RUNNING_PARTNER_TITLE"},
               {lblDesc, "POPUP_RUNNING_PARTNER_DESC"},
               {lblSave, "POPUP_RUNNING_PARTNER_SAVE"}});
  RefreshData(0);
}

void UIPopupRunningPartenerSelect::Close() {
  Base::Close();
  isFollowingCarousel = false;
}

// The index is a place in friendList. Restarting the slot puts the new fill in place of one still
// waiting for its frame.
void UIPopupRunningPartenerSelect::RefreshData(int index) {
  selectedIndex = index;
  uiScrollView->Stop();
  filling.Restart(FillProcess());
}

// The pool of faces grows to the number of friends and is not cut back. With three faces and five
// friends, numbers 3 and 4 are cloned at x = 300 and 400; with two friends after that, faces 2 to
// 4 are only switched off.
Task UIPopupRunningPartenerSelect::FillProcess() {
  const int count = static_cast<int>(friendList.size());
  while (std::ssize(uiContents) < count) {
    const int number = static_cast<int>(uiContents.size());
    // Clones are made from the first face and share its parent, so uiContents must already hold
    // one before any friend can be shown.
    const Node& first = uiContents[0]->GetNode();
    const Ref<Node> face = first.Clone(first.Parent());
    face->SetLocalPosition(kFaceSpacing * static_cast<float>(number), 0);
    face->SetLocalScale(Vec3(1));
    face->SetName(Format("UIContentPartnerFace: {0}", number));
    uiContents.push_back(face->GetComponent<UIContentPartnerFace>());
  }
  for (int i = 0; i < std::ssize(uiContents); ++i) {
    uiContents[i]->SetActive(i < count);
    if (i < count) uiContents[i]->RefreshData(friendList[i], i);
  }
  // Faces cloned or switched on above get a frame before the view is clipped and centred on them.
  co_await NextFrame();
  uiScrollView->GetPanel().SetClipRegion({}, ViewSize(count));
  // With no friends, index 0 is not below a count of 0, so nothing is centred.
  if (selectedIndex < count) uiCenterOnChild->CenterOn(uiContents[selectedIndex]->GetNode());
}

// Goes through all the faces, since the one that loses the middle has to shrink as well. A centred
// face without a user leaves the selection and the texts as they were.
void UIPopupRunningPartenerSelect::OnCenter(Ref<Node> centered) {
  if (!isFollowingCarousel) return;
  for (const Ref<UIContentPartnerFace>& face : uiContents) {
    if (&face->GetNode() != centered.Get()) {
      face->SetNormal();
      continue;
    }
    face->SetFocus();
    if (const std::shared_ptr<GameUserData>& user = face->GetUserData()) {
      selectUserData = user;
      // Nicknames can hold markup characters; escaping shows them as text.
      lblName->SetText(EscapeMarkup(user->nickName));
      lblRank->SetText(Format("Rank.{0}", user->userLevel));
    }
  }
}

// Only the scale changes here. The selection stays on the friend last centred until OnCenter runs
// again, so saving in the middle of a drag sends that friend.
void UIPopupRunningPartenerSelect::OnDragStarted() {
  for (const Ref<UIContentPartnerFace>& face : uiContents) face->SetNormal();
}

void UIPopupRunningPartenerSelect::OnClickSave() {
  if (!selectUserData) return;
  WebServer::Instance()->SendRegisterRunningPartner(selectUserData->userID,
                                                    {this, &UIPopupRunningPartenerSelect::OnSaved});
}

// Runs on the server's reply. The confirmation reads myRunningPartner as it opens, so GameData
// must hold the new partner by then.
void UIPopupRunningPartenerSelect::OnSaved() {
  UIPopupFriend::Instance()->RefreshFriends();
  UIPopupRunningPartenerConfirm::Instance()->Open();
  Close();
}

// ---- The confirmation

DEFINE_COMPONENT(UIPopupRunningPartenerConfirm) { FIELDS(btnConfirm, lblNick, lblTitleTxt, lblDesc, uiFace); }

void UIPopupRunningPartenerConfirm::OnStart() {
  Base::OnStart();
  btnConfirm->SetBtnText(TextDataManager::GetText("TEXT_COMMON_OK"));
  btnConfirm->SetDelegateOnClick({this, &UIPopupRunningPartenerConfirm::Close});
}

// Without a partner the nickname is blank and the face is given a null user.
void UIPopupRunningPartenerConfirm::Open() {
  Base::Open();
  const std::shared_ptr<GameUserData>& partner = GameData::Get().myRunningPartner;
  uiFace->SetData(partner.get(), false);
  lblNick->SetText(partner ? EscapeMarkup(partner->nickName) : "");
  SetCaptions(
      {{lblTitleTxt, "POPUP_RUNNING_PARTENER_CONFIRM_TITLE"}, {lblDesc, "POPUP_RUNNING_PARTENER_CONFIRM_DESC"}});
}

// ---- A row of the partner list

DEFINE_COMPONENT(UIContentPartner) { FIELDS(uiFace, btnFace, lblLevel, lblUserName); }

void UIContentPartner::OnStart() { btnFace->SetDelegateOnClick({this, &UIContentPartner::OnClickFace}); }

void UIContentPartner::Disable() { SetActive(false); }

// Switches the row back on after Disable, so rows can be reused. A null user still shows the row,
// with rank and name blank, and a click on its face then does nothing.
void UIContentPartner::RefreshData(std::shared_ptr<GameUserData> user) {
  SetActive(true);
  userData = std::move(user);
  uiFace->SetData(userData.get(), false);
  lblLevel->SetText(userData ? Format("Rank.{0}", userData->userLevel) : "");
  lblUserName->SetText(userData ? EscapeMarkup(userData->nickName) : "");
}

void UIContentPartner::OnClickFace() {
  if (!userData) return;
  // Reads userDetailData when the reply arrives, so the profile shows the detailed record just
  // requested and not this row's own userData.
  const auto open = [] {
    UIPopupUserProfile::Instance()->Open(GameData::Get().userDetailData, false,
                                         UIContentFriend::RecordType::TOP100_CHAMPIONSHIP);
  };
  WebServer::Instance()->SendRequestUserDetail("CHAMPIONSHIP", userData->userID, {this, open});
}

}  // namespace tambrel
