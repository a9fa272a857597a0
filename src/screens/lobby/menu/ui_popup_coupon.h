/*
 * Declares the coupon window, whose submit step and reward step are separate methods because a
 * server request lies between them.
 */
#pragma once

#include "ui/windows/ui_popup_base.h"
#include "ui/windows/window_instance.h"

namespace tambrel {

class Label;
class TextInput;

// Takes a coupon's code and redeems it.
class UIPopupCoupon final : public UIPopupBase {
  COMPONENT(UIPopupCoupon, UIPopupBase);

 public:
  static Ref<UIPopupCoupon> Instance() { return WindowInstance<UIPopupCoupon>(); }

  // Sets all texts and empties the input on each call.
  void Open();
  void OnStart() override;

 private:
  void OnClickSubmit();
  void OnRedeemed();

  Ref<Label> lblTitle;
  Ref<Label> lblDesc;
  Ref<TextInput> inputCoupon;
  Ref<UICustomButton> btnSubmit;
  Ref<UICustomButton> btnCommunity;
};

}  // namespace tambrel
