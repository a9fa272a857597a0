#pragma once

#include <memory>
#include <vector>

#include "ui/widgets/ui_content_base.h"
#include "ui/windows/ui_popup_base.h"

namespace tambrel {

class CenterOnChild;
class Label;
class ScrollView;
class UIFace;
struct GameUserData;

// One friend's face in the carousel of the partner selection.
class UIContentPartnerFace final : public Component {
  COMPONENT(UIContentPartnerFace, Component);

 public:
  void RefreshData(std::shared_ptr<GameUserData> user, int index);
  void SetNormal();
  void SetFocus();
  const std::shared_ptr<GameUserData>& GetUserData() const { return userData; }

 private:
  Ref<UIFace> uiFace;
  std::shared_ptr<GameUserData> userData;
};

// Where the player turns a carousel of friends and saves the one in the middle as running partner.
class UIPopupRunningPartenerSelect final : public UIPopupBase {
  COMPONENT(UIPopupRunningPartenerSelect, UIPopupBase);

 public:
  static Ref<UIPopupRunningPartenerSelect> Instance() { return WindowInstance<UIPopupRunningPartenerSelect>(); }

  void Open();
  void RefreshData(int index);
  void Close() override;

  void OnStart() override;
  void OnDestroy() override;

 private:
  Task FillProcess();
  void OnCenter(Ref<Node> centered);
  void OnDragStarted();
  void OnClickSave();
  void OnSaved();

  Ref<UICustomButton> btnSave;
  Ref<Label> lblTitle, lblName, lblRank, lblDesc, lblSave;
  Ref<ScrollView> uiScrollView;
  Ref<CenterOnChild> uiCenterOnChild;
  // The template holds the first.
  std::vector<Ref<UIContentPartnerFace>> uiContents;

  std::vector<std::shared_ptr<GameUserData>> friendList;
  // Set only by the carousel coming to rest on a friend.
  std::shared_ptr<GameUserData> selectUserData;
  int selectedIndex = 0;
  bool isFollowingCarousel = false;
  TaskSlot filling{this};
};

// Shows the partner that the server has just registered.
class UIPopupRunningPartenerConfirm final : public UIPopupBase {
  COMPONENT(UIPopupRunningPartenerConfirm, UIPopupBase);

 public:
  static Ref<UIPopupRunningPartenerConfirm> Instance() { return WindowInstance<UIPopupRunningPartenerConfirm>(); }

  void Open();

  void OnStart() override;

 private:
  Ref<UICustomButton> btnConfirm;
  Ref<Label> lblNick, lblTitleTxt, lblDesc;
  Ref<UIFace> uiFace;
};

// A player who has named this one as running partner, in the friends popup's partner list.
class UIContentPartner final : public UIContentBase {
  COMPONENT(UIContentPartner, UIContentBase);

 public:
  void RefreshData(std::shared_ptr<GameUserData> user);
  void Disable();

  void OnStart() override;

 private:
  void OnClickFace();

  Ref<UIFace> uiFace;
  Ref<UICustomButton> btnFace;
  Ref<Label> lblLevel, lblUserName;
  std::shared_ptr<GameUserData> userData;
};

}  // namespace tambrel
