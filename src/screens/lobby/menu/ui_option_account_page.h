#pragma once

#include "engine/scene/component.h"

namespace tambrel {

class Label;
class UICustomButton;
class UIOptionServiceButton;

// The options' page for the account: its sign-in services, its id, and where to find help.
class UIOptionAccountPage final : public Component {
  COMPONENT(UIOptionAccountPage, Component);

 public:
  void Refresh();

  void OnStart() override;

 private:
  void RefreshTexts();
  void RefreshVersion();
  void OnClickVersion();

  Ref<Label> lblAccountDesc;
  Ref<UIOptionServiceButton> btnFacebook;
  Ref<UIOptionServiceButton> btnTwitter;
  Ref<UIOptionServiceButton> btnGoogle;
  Ref<Label> lblCurVersionTitle;
  Ref<Label> lblCurVersion;
  Ref<Label> lblLatestVersionTitle;
  Ref<Label> lblLatestVersion;
  Ref<Label> lblUserIDTitle;
  Ref<Label> lblUserID;
  Ref<UICustomButton> btnVersion;
  Ref<UICustomButton> btnEnquire;
  Ref<UICustomButton> btnCopy;
  Ref<UICustomButton> btnCommunity;
  Ref<UICustomButton> btnTerms;
  Ref<UICustomButton> btnCoupon;
  Ref<UICustomButton> btnDeleteAccount;
  // In full, as the title shows it, until the player taps it.
  bool isShowBuildVersion = true;
};

}  // namespace tambrel
