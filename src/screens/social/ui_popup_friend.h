#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <boost/describe/enum.hpp>

#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class Image;
class Label;
class ScrollView;
class TextInput;
class UIContentFriend;
class UIContentFriendAdd;
class UIContentFriendReceivedRequest;
class UIContentPartner;
class UICustomGrid;
class UICustomToggle;
class UIFace;
class UIRecycleScroll;
class UIWidgetAlignHelper;
struct AddFriendData;
struct GameUserData;

// The player's friends, and the ways to find more: the friend ranking with its gifts, recommended players and the
// search by id, the requests received, and the running partner with its rank reward.
class UIPopupFriend final : public UIPopupBase {
  COMPONENT(UIPopupFriend, UIPopupBase);

 public:
  enum class Type : std::int32_t { FRIENDLIST = 0, FRIENDADD = 1, FRIENDREQUEST = 2, FRIENDINVITE = 3 };
  BOOST_DESCRIBE_NESTED_ENUM(Type, FRIENDLIST, FRIENDADD, FRIENDREQUEST, FRIENDINVITE)

  static Ref<UIPopupFriend> Instance() { return WindowInstance<UIPopupFriend>(); }

  void Open(Type tab);
  // Redraws the open tab from the player's state, after any answer that changed the friends.
  void RefreshFriends();
  // After a gift: the gifts left, and every shown friend's gift button.
  void RefreshAfterSendGameMessage();
  void OnRefreshContentUser(int row, int dataIndex);

  void OnStart() override;
  void OnDestroy() override;

 private:
  void RefreshTabs();
  void RefreshTexts();
  void RefreshFriendList();
  void RefreshFriendAdd();
  void RefreshFriendRequest();
  void RefreshFriendInvite();
  void RefreshBadges();
  // The player's level and the levels of the players who named the player as partner.
  int64_t PartnerValue() const;
  Task FillFriendList();
  Task FillRequests();
  Task FillPartners();

  void OnClickRefreshRecommend();
  void OnClickSearch();
  void OnClickPartnerFace();
  void OnClickPartnerRank();
  void OnClickRegister();
  void OnClickInvite();
  void OnClickReward();
  void OnClickGuide();

  // The tabs, and their pages in the order of Type.
  Ref<Label> lblTitle;
  Ref<UICustomToggle> tgFriendList, tgFriendAdd, tgFriendRequest, tgFriendInvite;
  Ref<Node> objRequestBadge, objPartnerBadge;
  std::vector<Ref<Node>> uiFriendObjList;

  // The friend ranking.
  Ref<Label> lblDesc, lblLeftGift, lblNoFriend;
  Ref<Node> objNoFriend;
  Ref<UIRecycleScroll> uiRecycleScroll;
  std::vector<Ref<UIContentFriend>> friendList;

  // Recommended players and the search.
  Ref<Label> lblRecommend, lblMyFriends, lblAddId, lblSearch;
  std::vector<Ref<UIContentFriendAdd>> friendAddList;
  Ref<UICustomButton> btnRefresh, btnSearch;
  Ref<TextInput> inputUserId;

  // Requests.
  Ref<Label> lblNoRequest;
  Ref<Node> objNoRequest;
  Ref<UIContentFriendReceivedRequest> requestSrc;
  Ref<UICustomGrid> requestGrid;
  Ref<ScrollView> requestScroll;
  std::vector<Ref<UIContentFriendReceivedRequest>> requests;

  // The running partner.
  Ref<Label> lblMyPartner, lblPartnerInfo, lblPartnerRankTitle, lblNextRankTitle, lblPartnerRank, lblPartnerName;
  Ref<UIFace> uiPartnerFace;
  Ref<UICustomButton> btnRisister, btnInvite, btnReward, btnPartnerFace, btnPartnerRank, btnGuide;
  Ref<Image> sprPartnerEmpty, sprReward, sprRewardRuby;
  Ref<Label> lblMyPartners, lblPartnersCount, lblNoPartners;
  Ref<UIWidgetAlignHelper> partnersCountAlign;
  Ref<Node> objNextRank;
  Ref<Label> lblRankValue, lblNextRankValue, lblRewardValue;
  Ref<UIContentPartner> partnerSrc;
  Ref<UICustomGrid> partnerGrid;
  Ref<ScrollView> partnerScroll;
  std::vector<Ref<UIContentPartner>> partners;

  Type type = Type::FRIENDLIST;
  std::vector<std::shared_ptr<GameUserData>> friendDatas;
  std::vector<std::shared_ptr<GameUserData>> friendAddDatas;
  std::vector<std::shared_ptr<AddFriendData>> friendReceivedRequestDatas;
  std::vector<std::shared_ptr<GameUserData>> partnerDatas;
  TaskSlot fillingFriends{this}, fillingRequests{this}, fillingPartners{this};
};

// Asks before adding or deleting a friend; the profile opens it.
class UIPopupFriendAddPopup final : public UIPopupBase {
  COMPONENT(UIPopupFriendAddPopup, UIPopupBase);

 public:
  enum class TYPE : std::int32_t { ADD = 0, DELETE = 1 };

  static Ref<UIPopupFriendAddPopup> Instance() { return WindowInstance<UIPopupFriendAddPopup>(); }

  void Open(TYPE type, std::shared_ptr<GameUserData> record);

  void OnStart() override;

 private:
  void OnClickConfirm();
  void OnAdded();
  void Finish();

  Ref<UICustomButton> btnConfirm, btnCancel, btnFace;
  Ref<Label> lblInfo, lblCount;
  Ref<UIFace> uiFace;

  TYPE popupType = TYPE::ADD;
  std::shared_ptr<GameUserData> userData;
};

}  // namespace tambrel
