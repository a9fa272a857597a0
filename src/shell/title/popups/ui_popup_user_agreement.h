/*
 * Declares the agreement popup, with one set of widgets for each of the two texts and a single
 * button that accepts both.
 */
#pragma once

#include "shell/title/popups/title_popup.h"

namespace tambrel {

class ScrollView;
class UICustomButton;

// The two agreements that a new player accepts. Nothing else closes it.
class UIPopupUserAgreement final : public TitlePopup {
  COMPONENT(UIPopupUserAgreement, TitlePopup);

 public:
  void OnStart() override;
  // Overridden because the scroll views' panels need a depth of their own, above the popup's.
  void SetDepth(int depth) override;
  void Open(Callback<> onAccepted);

 private:
  void RefreshTextDatas();
  void OnClickAgreement();

  Ref<Label> lblTitle;
  Ref<Label> lblAgreementTitle1;
  Ref<Label> lblAgreementDesc1;
  Ref<ScrollView> uiScrollView1;
  Ref<UICustomButton> btnShowMore1;
  Ref<Label> lblShowMoreText1;
  Ref<Label> lblAgreementTitle2;
  Ref<Label> lblAgreementDesc2;
  Ref<ScrollView> uiScrollView2;
  Ref<UICustomButton> btnShowMore2;
  Ref<Label> lblShowMoreText2;
  Ref<UICustomButton> btnAgreement;
  Ref<Label> lblAgreementText;

  // Set by Open and run when the player accepts.
  Callback<> onAgreement;
};

}  // namespace tambrel
