/*
 * Runs the friends popup, with its ranking, recommendations, requests and running partner pages,
 * and the small popup that confirms adding or deleting a friend. Open records the tab, takes the
 * list of partners and shows one page; RefreshFriends then copies that page's data out of game
 * data and fills its rows, some through tasks spread over several frames. Server answers mostly
 * lead back to RefreshFriends, which redraws whichever tab is open and both badges. The confirming
 * popup changes the friend data after the server answers, then refreshes this popup and closes
 * itself with the profile.
 */
#include "screens/social/ui_popup_friend.h"

#include "core/app/game_options.h"
#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/platform/native_share_manager.h"
#include "core/app/util.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_user_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/text/markup.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"
#include "screens/social/ui_content_friend.h"
#include "screens/social/ui_popup_running_partner.h"
#include "screens/social/ui_popup_user_profile.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/overlays/ui_global_web_view.h"
#include "ui/widgets/captions.h"
#include "ui/widgets/ui_custom_grid.h"
#include "ui/widgets/ui_custom_toggle.h"
#include "ui/widgets/ui_face.h"
#include "ui/widgets/ui_recycle_scroll.h"
#include "ui/widgets/ui_widget_align_helper.h"
#include "ui/windows/ui_popup_tooltip.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

// The friend ranking's pool.
constexpr int kFriendRows = 10;
constexpr char kOpenTabColor[] = "4673F0";
constexpr char kOtherTabColor[] = "EBF3F7";
// The own count follows the recommendation heading.
constexpr float kRecommendLeft = -441;
constexpr float kMyFriendsGap = 15;
constexpr float kMyFriendsY = 135;
constexpr float kGuideGap = 80;
constexpr Vec3 kPartnerRankTip{-280, 105, 0};
constexpr float kTipSeconds = 5;

// The sprite is the reward button's and the text colour its caption's, while the effect colour
// outlines the ruby amount beside it.
struct RewardLook {
  const char* sprite;
  bool isRubyGrey;
  const char* text;
  const char* effect;
};
constexpr RewardLook kReachable{"Common_Bt_Darkyellow", false, "FFFFFF", "A57E27"};
constexpr RewardLook kUnreachable{"Common_Bt_Gray", true, "787A85", "787A85"};

// No fixed address reaches a local server, so the text is left out and the guide hides.
std::string GuideAddress() {
  constexpr std::string_view kGuide = "TEXT_FRIEND_RUNNINGPTR_GUIDEURL";
  return TextDataManager::HasText(kGuide) ? TextDataManager::GetText(kGuide) : "";
}

// The answer is not handed to the callback: it is read from game data when the callback runs, so
// the profile shows the user detail held at that moment.
void OpenProfileOf(const Component& owner, const std::string& userId) {
  const auto open = [] {
    UIPopupUserProfile::Instance()->Open(GameData::Get().userDetailData, false,
                                         UIContentFriend::RecordType::TOP100_CHAMPIONSHIP);
  };
  WebServer::Instance()->SendRequestUserDetail("CHAMPIONSHIP", userId, {&owner, open});
}

}  // namespace

// The rows for the ranking and the recommendations are bound here as lists. Requests and partners
// have only a template row bound, and their pools are built from it when first filled.
DEFINE_COMPONENT(UIPopupFriend) {
  FIELDS(lblTitle, tgFriendList, tgFriendAdd, tgFriendRequest, tgFriendInvite, objRequestBadge, objPartnerBadge,
         uiFriendObjList);
  FIELDS(lblDesc, lblLeftGift, lblNoFriend, objNoFriend, uiRecycleScroll, friendList);
  FIELDS(lblRecommend, lblMyFriends, lblAddId, lblSearch, friendAddList, btnRefresh, btnSearch, inputUserId);
  FIELDS(lblNoRequest, objNoRequest, requestSrc, requestGrid, requestScroll);
  FIELDS(lblMyPartner, lblPartnerInfo, lblPartnerRankTitle, lblNextRankTitle, lblPartnerRank, lblPartnerName,
         uiPartnerFace, btnRisister, btnInvite, btnReward, btnPartnerFace, btnPartnerRank, btnGuide);
  FIELDS(sprPartnerEmpty, sprReward, sprRewardRuby, lblMyPartners, lblPartnersCount, lblNoPartners, partnersCountAlign,
         objNextRank, lblRankValue, lblNextRankValue, lblRewardValue, partnerSrc, partnerGrid, partnerScroll);
}

void UIPopupFriend::OnStart() {
  Base::OnStart();
  const std::pair<Ref<UICustomToggle>, Type> tabs[] = {{tgFriendList, Type::FRIENDLIST},
                                                       {tgFriendAdd, Type::FRIENDADD},
                                                       {tgFriendRequest, Type::FRIENDREQUEST},
                                                       {tgFriendInvite, Type::FRIENDINVITE}};
  for (const auto& [toggle, tab] : tabs) {
    // Each handler keeps its own copy of the tab, and a press goes through the whole of Open, so
    // the texts and the partner list are renewed as well.
    toggle->SetDelegateOnClick({this, [this, tab] { Open(tab); }});
  }
  btnRefresh->SetDelegateOnClick({this, &UIPopupFriend::OnClickRefreshRecommend});
  btnSearch->SetDelegateOnClick({this, &UIPopupFriend::OnClickSearch});
  // Submitting the input and pressing the button share one handler, so both refuse an empty text.
  inputUserId->onSubmit.Add({this, &UIPopupFriend::OnClickSearch});
  btnPartnerFace->SetDelegateOnClick({this, &UIPopupFriend::OnClickPartnerFace});
  btnPartnerRank->SetDelegateOnClick({this, &UIPopupFriend::OnClickPartnerRank});
  btnRisister->SetDelegateOnClick({this, &UIPopupFriend::OnClickRegister});
  btnInvite->SetDelegateOnClick({this, &UIPopupFriend::OnClickInvite});
  btnReward->SetDelegateOnClick({this, &UIPopupFriend::OnClickReward});
  btnGuide->SetDelegateOnClick({this, &UIPopupFriend::OnClickGuide});
}

void UIPopupFriend::OnDestroy() {
  friendList.clear();
  friendAddList.clear();
  requests.clear();
  partners.clear();
  Base::OnDestroy();
}

void UIPopupFriend::Open(Type tab) {
  Base::Open();
  GameOptions::CheckInvalidFriendReset();
  type = tab;
  // Taken on every tab, not just the partner page, because RefreshBadges adds up these partners'
  // levels whichever page is open. RefreshFriends on its own works with the list from the last
  // Open.
  partnerDatas = GameData::Get().GetAddRunningPartnerList();
  // Pages are matched by position, so uiFriendObjList must keep the order of the Type values.
  for (int page = 0; page < std::ssize(uiFriendObjList); ++page) {
    uiFriendObjList[page]->SetActive(page == static_cast<int>(type));
  }
  // The captions come before the pages are filled: RefreshFriendAdd and RefreshFriendInvite place
  // things by the width of labels written here.
  RefreshTexts();
  RefreshTabs();
  RefreshFriends();
}

void UIPopupFriend::RefreshTexts() {
  SetCaptions({{lblTitle, "POPUP_FRIEND_TITLE"},
               {tgFriendList->btnText, "POPUP_FRIEND_LIST"},
               {tgFriendAdd->btnText, "POPUP_FRIEND_ADD"},
               {tgFriendRequest->btnText, "POPUP_FRIEND_REQUEST"},
               {tgFriendInvite->btnText, "POPUP_FRIEND_INVITE"},
               {lblDesc, "POPUP_FRIEND_DESC"},
               {lblNoFriend, "POPUP_FRIEND_LIST_EMPTY"},
               {lblNoRequest, "POPUP_FRIEND_NO_INVITE"},
               {lblRecommend, "POPUP_FRIEND_RECOMMEND"},
               {lblAddId, "POPUP_FRIEND_ADD_ID"},
               {lblSearch, "POPUP_FRIEND_INPUT"},
               {lblPartnerRankTitle, "POPUP_FRIEND_PARTNER_RANK"},
               {lblNextRankTitle, "POPUP_FRIEND_NEXT_RANK"},
               {lblMyPartner, "POPUP_FRIEND_MY_PARTNER"},
               {lblMyPartners, "POPUP_FRIEND_MY_PARTNERS"},
               {btnGuide->btnText, "POPUP_FRIEND_MY_PARTNERS_GUIDE"},
               {lblPartnerInfo, "POPUP_FRIEND_MY_PARTNER_INFO"},
               {lblNoPartners, "POPUP_FRIEND_MY_PARTNER_EMPTY"},
               {btnInvite->btnText, "TEXT_BANNER_EVT_INVITEFRIEND"},
               {btnRisister->btnText, "POPUP_FRIEND_RISISTER"},
               {btnReward->btnText, "POPUP_FRIEND_GET_REWARD"}});
  // Blank until RefreshFriendAdd writes the count, which needs numbers from game data.
  lblMyFriends->SetText("");
}

void UIPopupFriend::RefreshTabs() {
  const std::pair<Ref<UICustomToggle>, Type> tabs[] = {{tgFriendList, Type::FRIENDLIST},
                                                       {tgFriendAdd, Type::FRIENDADD},
                                                       {tgFriendRequest, Type::FRIENDREQUEST},
                                                       {tgFriendInvite, Type::FRIENDINVITE}};
  for (const auto& [toggle, tab] : tabs) {
    toggle->SetToggle(tab == type);
    toggle->btnText->color = Util::HexToColor(tab == type ? kOpenTabColor : kOtherTabColor);
  }
  // Only the tab is hidden; Open still accepts the invite type from elsewhere.
  tgFriendInvite->SetActive(GameData::Get().isShowCouponButton);
}

// Redraws the open page only. The badges are renewed last in every case, since they tell of
// requests and rewards on pages that may not be showing.
void UIPopupFriend::RefreshFriends() {
  switch (type) {
    case Type::FRIENDLIST: RefreshFriendList(); break;
    case Type::FRIENDADD: RefreshFriendAdd(); break;
    case Type::FRIENDREQUEST: RefreshFriendRequest(); break;
    case Type::FRIENDINVITE: RefreshFriendInvite(); break;
    default: friendDatas.clear(); break;
  }
  RefreshBadges();
}

// ---- The friend ranking

void UIPopupFriend::RefreshFriendList() {
  friendDatas = GameData::Get().GetChampionshipFriendRankingList();
  // A ranking with nobody in it, not even the player, who enters it with a league, says where friends are found.
  objNoFriend->SetActive(friendDatas.empty());
  // The list is copied before the task restarts, because both the row count and the row callback
  // read friendDatas.
  fillingFriends.Restart(FillFriendList());
  lblLeftGift->SetText(
      Format("{0} {1}", TextDataManager::GetText("POPUP_FRIEND_LEFT_GIFT"), GameData::Get().presentToFriendCount));
}

// Ten rows serve a ranking of any length: the scroll gets the full count and calls back to fill a
// row for a given data index.
Task UIPopupFriend::FillFriendList() {
  GrowPool(friendList, kFriendRows);
  co_await NextFrame();
  uiRecycleScroll->Init(static_cast<int>(friendDatas.size()), {this, &UIPopupFriend::OnRefreshContentUser});
}

// Equal scores share a place, and the next lower score takes the next number: 100, 100, 90 are 1, 1, 2.
void UIPopupFriend::OnRefreshContentUser(int row, int dataIndex) {
  // An index outside the ranking leaves the row as it was.
  if (dataIndex < 0 || dataIndex >= std::ssize(friendDatas)) return;
  int ranking = 0;
  int64_t lowest = 0;
  // The place is counted afresh from the top for each row, as reused rows may be asked for in any
  // order. This relies on the list running from the highest score down.
  for (int i = 0; i <= dataIndex; ++i) {
    const int64_t score = friendDatas[i]->score;
    // The first entry is tested by index because lowest starts at 0, and a first score of 0 or
    // more would not count as lower.
    if (i == 0 || score < lowest) {
      ++ranking;
      lowest = score;
    }
  }
  uiRecycleScroll->GetContent<UIContentFriend>(row)->RefreshData(UIContentFriend::RecordType::FRIEND,
                                                                 friendDatas[dataIndex], ranking);
}

// Renews the gift count and the buttons of visible rows without filling the ranking again, so the
// scroll keeps its place.
void UIPopupFriend::RefreshAfterSendGameMessage() {
  lblLeftGift->SetText(
      Format("{0} {1}", TextDataManager::GetText("POPUP_FRIEND_LEFT_GIFT"), GameData::Get().presentToFriendCount));
  for (const Ref<UIContentFriend>& row : friendList) {
    if (row->IsActiveSelf()) row->RefreshGiftButton();
  }
}

// ---- Recommended players and the search

void UIPopupFriend::RefreshFriendAdd() {
  GameData& data = GameData::Get();
  friendAddDatas = data.GetRecommendFriendList();
  // The rows here are a fixed set. With five rows and three players the last two rows are hidden;
  // players beyond the number of rows are not shown.
  for (int i = 0; i < std::ssize(friendAddList); ++i) {
    if (i < std::ssize(friendAddDatas)) {
      friendAddList[i]->RefreshData(friendAddDatas[i]);
    } else {
      friendAddList[i]->Disable();
    }
  }
  lblMyFriends->SetText(
      TextDataManager::GetText("POPUP_FRIEND_MY_CURRENT_FRIENDS", data.GetFriendCount(), data.maxFriendCount));
  // Placed from the heading's width, so the caption must already be written: a width of 200 gives
  // x = 200 - 441 + 15 = -226.
  lblMyFriends->GetNode().SetLocalPosition(lblRecommend->Width() + kRecommendLeft + kMyFriendsGap, kMyFriendsY);
  // The prompt becomes the box's actual value, replacing anything typed before.
  inputUserId->SetValue(TextDataManager::GetText("POPUP_FRIEND_TOUCH_TO_INPUT"));
}

void UIPopupFriend::OnClickRefreshRecommend() {
  // The answer redraws whichever tab is open by then, not necessarily this one.
  WebServer::Instance()->SendRefreshRecommendFriendList({this, &UIPopupFriend::RefreshFriends});
}

// Any text is the server's to judge, the touch-to-input text too; only an empty one is not sent.
void UIPopupFriend::OnClickSearch() {
  const std::string userId = inputUserId->Value();
  if (userId.empty()) return;
  OpenProfileOf(*this, userId);
}

// ---- Requests

void UIPopupFriend::RefreshFriendRequest() {
  // The copy lets the task read one steady list across its frames.
  friendReceivedRequestDatas = GameData::Get().GetAddFriendList();
  objNoRequest->SetActive(friendReceivedRequestDatas.empty());
  fillingRequests.Restart(FillRequests());
}

Task UIPopupFriend::FillRequests() {
  requestSrc->SetActive(false);
  // The template takes slot 0 once, while the pool is empty; later runs find it there and reuse
  // the rows already made.
  if (requests.empty()) requests.push_back(requestSrc);
  // One more than the requests, to make room for the template. Three requests need four slots, and
  // slot i shows request i - 1. If one request is left later, slots 2 and 3 are hidden.
  GrowPool(requests, static_cast<int>(friendReceivedRequestDatas.size()) + 1);
  co_await NextFrame();
  // The first of the pool is the template, which stays hidden.
  for (int i = 1; i < std::ssize(requests); ++i) {
    if (i - 1 < std::ssize(friendReceivedRequestDatas)) {
      requests[i]->RefreshData(friendReceivedRequestDatas[i - 1]);
    } else {
      requests[i]->Disable();
    }
  }
  // The grid is arranged a frame after the rows are shown or hidden, and the scroll is reset a
  // frame after that, so that each step works from the result of the one before.
  co_await NextFrame();
  requestGrid->Reposition();
  co_await NextFrame();
  requestScroll->ResetPosition();
}

// ---- The running partner

int64_t UIPopupFriend::PartnerValue() const {
  // The player's own level plus that of each partner: level 30 with partners at 12 and 8 gives 50.
  // Without partners it is the player's level alone.
  int64_t value = GameData::Get().level;
  for (const auto& partner : partnerDatas) value += partner->userLevel;
  return value;
}

void UIPopupFriend::RefreshFriendInvite() {
  GameData& data = GameData::Get();
  // With no partner the register button and the empty picture take the place of the face, and the
  // rank and name are blanked so that nothing remains from an earlier partner.
  const std::shared_ptr<GameUserData> partner = data.myRunningPartner;
  btnRisister->SetActive(!partner);
  sprPartnerEmpty->SetActive(!partner);
  btnPartnerFace->SetActive(partner != nullptr);
  lblPartnerRank->SetText(partner ? Format("Rank.{0}", partner->userLevel) : "");
  // Nicknames are escaped so that markup characters in them show as text and do not format the
  // label.
  lblPartnerName->SetText(partner ? EscapeMarkup(partner->nickName) : "");
  if (partner) uiPartnerFace->SetData(partner.get());

  lblPartnersCount->SetText(
      TextDataManager::GetText("POPUP_FRIEND_MY_PARTNERS_COUNT", partnerDatas.size(), data.maxFriendCount));
  // Follows the new count text, whose width the alignment and the guide button's place depend on.
  partnersCountAlign->Reposition();
  const bool hasGuide = !GuideAddress().empty();
  btnGuide->SetActive(hasGuide);
  // Sits to the right of the two labels: widths of 120 and 60 put it at 120 + 60 + 80 = 260.
  if (hasGuide) btnGuide->GetNode().SetLocalPosition(lblMyPartners->Width() + lblPartnersCount->Width() + kGuideGap, 0);
  lblNoPartners->SetActive(partnerDatas.empty());
  fillingPartners.Restart(FillPartners());

  const int64_t value = PartnerValue();
  lblRankValue->SetText(Util::GetCommaString(value));
  // The current step selects the row holding the next goal and its reward. Where there is no row,
  // the button and the next rank are hidden, and the early return keeps the lines below from
  // reading a null row.
  const PartnerRankData* row = Tables().GetPartnerRankDatas(data.runningPartnerRankStep);
  btnReward->SetActive(row != nullptr);
  objNextRank->SetActive(row != nullptr);
  if (!row) return;
  lblNextRankValue->SetText(Util::GetCommaString(row->partnerRankValue));
  lblRewardValue->SetText(Format("x{0}", row->rubyBouns));
  // Reaching the goal exactly is enough: 50 against a goal of 50 enables the button. RefreshBadges
  // makes the same comparison, and the two must agree or the badge would point to a reward that
  // cannot be taken.
  const bool isReachable = value >= row->partnerRankValue;
  const RewardLook& look = isReachable ? kReachable : kUnreachable;
  sprReward->SetSprite(look.sprite);
  sprRewardRuby->SetGrey(look.isRubyGrey);
  btnReward->btnText->color = Util::HexToColor(look.text);
  lblRewardValue->outlineColor = Util::HexToColor(look.effect);
  btnReward->SetButtonEnabled(isReachable);
}

Task UIPopupFriend::FillPartners() {
  partnerSrc->SetActive(false);
  // Works as FillRequests does: slot 0 is the hidden template, partner i - 1 goes in slot i, and
  // spare slots are hidden.
  if (partners.empty()) partners.push_back(partnerSrc);
  GrowPool(partners, static_cast<int>(partnerDatas.size()) + 1);
  co_await NextFrame();
  for (int i = 1; i < std::ssize(partners); ++i) {
    if (i - 1 < std::ssize(partnerDatas)) {
      partners[i]->RefreshData(partnerDatas[i - 1]);
    } else {
      partners[i]->Disable();
    }
  }
  // A frame passes before the layout and another before the scroll returns to its start.
  co_await NextFrame();
  partnerGrid->Reposition();
  co_await NextFrame();
  partnerScroll->ResetPosition();
}

void UIPopupFriend::RefreshBadges() {
  const GameData& data = GameData::Get();
  objRequestBadge->SetActive(!data.GetAddFriendList().empty());
  const PartnerRankData* row = Tables().GetPartnerRankDatas(data.runningPartnerRankStep);
  // The row is tested first, so a step without a row hides the badge and its goal is never read.
  objPartnerBadge->SetActive(row && PartnerValue() >= row->partnerRankValue);
}

void UIPopupFriend::OnClickPartnerFace() {
  // Does nothing while there is no running partner.
  if (const auto& partner = GameData::Get().myRunningPartner) OpenProfileOf(*this, partner->userID);
}

void UIPopupFriend::OnClickPartnerRank() {
  const int level = GameData::Get().level;
  // PartnerValue includes the player's own level, which the tip shows separately: 50 less a level
  // of 30 leaves 20 for the partners.
  const int64_t partnersLevels = PartnerValue() - level;
  UIPopupTooltip::Instance()->Open(TextDataManager::GetText("POPUP_FRIEND_PARTNER_RANK_INFO", level, partnersLevels),
                                   UIPopupTooltip::ArrowType::TopLeft, kPartnerRankTip, kTipSeconds);
}

void UIPopupFriend::OnClickRegister() {
  // A partner is picked from friends, so a player without any gets a message and the picker does
  // not open.
  if (GameData::Get().GetFriendCount() > 0) return UIPopupRunningPartenerSelect::Instance()->Open();
  UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_PROFILE_FRIEND_NONE"));
}

void UIPopupFriend::OnClickInvite() {
  // Tracked on the press, before the share window opens, so the event does not tell whether
  // anything was shared.
  AppsFlyerManager::Instance()->SendEventTrack("201_INVITEURL");
  const GameData& data = GameData::Get();
  const std::string text = TextDataManager::GetText("TEXT_FRIEND_INVITEURL", data.myNickname,
                                                    WebServer::Instance()->UserID(), Random::Range(0, 10));
  NativeShareManager::Instance()->ShowNativeShare(text, TextDataManager::GetText("TEXT_FRIEND_INVITE_COPIED"));
}

void UIPopupFriend::OnClickReward() {
  WebServer::Instance()->SendRunningPartnerRankReward({this, [this] {
                                                         // The currency window opens only if the reward
                                                         // changed a balance. The refresh runs either way and
                                                         // reads the rank step again, so the page and badge
                                                         // follow the step now in game data.
                                                         if (GameData::Get().isChangedCurrency) {
                                                           UIGlobalCurrency::Instance()->Open();
                                                         }
                                                         RefreshFriends();
                                                       }});
}

void UIPopupFriend::OnClickGuide() {
  // The address is looked up again at the press, and an empty one opens nothing.
  if (const std::string address = GuideAddress(); !address.empty()) UIGlobalWebView::Instance()->Open(address);
}

// ---- Adding and deleting

DEFINE_COMPONENT(UIPopupFriendAddPopup) { FIELDS(btnConfirm, btnCancel, btnFace, lblInfo, lblCount, uiFace); }

void UIPopupFriendAddPopup::OnStart() {
  Base::OnStart();
  btnConfirm->SetBtnText(TextDataManager::GetText("TEXT_COMMON_OK"));
  btnCancel->SetBtnText(TextDataManager::GetText("TEXT_COMMON_CANCEL"));
  btnConfirm->SetDelegateOnClick({this, &UIPopupFriendAddPopup::OnClickConfirm});
  btnCancel->SetDelegateOnClick({this, &UIPopupFriendAddPopup::Close});
  // The face is only a picture in this popup: pressing it does nothing.
  btnFace->SetDelegateOnClick([] {});
}

// One popup serves both adding and deleting: the type picks the texts here and the request in
// OnClickConfirm. The record is kept for as long as the popup needs it.
void UIPopupFriendAddPopup::Open(TYPE type, std::shared_ptr<GameUserData> record) {
  Base::Open();
  popupType = type;
  userData = std::move(record);
  // Without a record there is nobody to name or act on, so the popup closes again before the face
  // and nickname are read.
  if (!userData) return Close();
  uiFace->SetData(userData.get());
  const GameData& data = GameData::Get();
  const bool isAdd = type == TYPE::ADD;
  lblInfo->SetText(TextDataManager::GetText(isAdd ? "POPUP_FRIEND_ADD_INFO" : "POPUP_FRIEND_DELETE_INFO",
                                            EscapeMarkup(userData->nickName)));
  lblCount->SetText(TextDataManager::GetText(isAdd ? "POPUP_FRIEND_ADD_COUNT" : "POPUP_FRIEND_DELETE_COUNT",
                                             data.GetFriendCount(), data.maxFriendCount));
}

void UIPopupFriendAddPopup::OnClickConfirm() {
  if (!userData) return;
  const GameData& data = GameData::Get();
  if (popupType == TYPE::DELETE) {
    // The callback carries its own copy of the id, so the friend removed is the one the request
    // named, even if userData changes before the answer.
    const std::string id = userData->userID;
    return WebServer::Instance()->SendDeleteFriend(id, {this, [this, id] {
                                                          // The local friend is removed only in the answer's
                                                          // callback, and before Finish, so that the refreshed
                                                          // page no longer counts them.
                                                          GameData::Get().RemoveFriendData(id);
                                                          Finish();
                                                        }});
  }
  // Checked only for adding, since a deletion has returned above. With a limit of 50, a player
  // with 49 friends may add one and a player with 50 gets the message, while this popup stays
  // open.
  if (data.GetFriendCount() >= data.maxFriendCount) {
    UISystemPopup::Instance()->Open(TextDataManager::GetText("POPUP_PROFILE_FRIEND_MAX", data.maxFriendCount));
    return;
  }
  WebServer::Instance()->SendAddFriend(userData->userID, {this, &UIPopupFriendAddPopup::OnAdded});
}

void UIPopupFriendAddPopup::OnAdded() {
  GameData& data = GameData::Get();
  // The new friend leaves the recommendations before the count below is taken; otherwise adding
  // the last one would still leave a count of one and no new list would be requested.
  data.RemoveRecommendFriend(userData->userID);
  data.AddFriendData(userData);
  if (data.GetRecommendFriendCount() > 0) return Finish();
  // With no recommendations left, Finish waits for the new list, so the page is redrawn with fresh
  // players in it.
  WebServer::Instance()->SendRefreshRecommendFriendList({this, &UIPopupFriendAddPopup::Finish});
}

void UIPopupFriendAddPopup::Finish() {
  // The friends popup is redrawn from data that is already up to date, then the profile closes,
  // and this popup last.
  UIPopupFriend::Instance()->RefreshFriends();
  UIPopupUserProfile::Instance()->Close();
  Close();
}

}  // namespace tambrel
