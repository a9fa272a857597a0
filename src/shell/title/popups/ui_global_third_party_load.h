#pragma once

#include "ui/windows/ui_global_base.h"

namespace tambrel {

class Label;

// The title's window for loading an account that is linked to a social service.
class UIGlobalThirdPartyLoad final : public UIGlobalBase {
  COMPONENT(UIGlobalThirdPartyLoad, UIGlobalBase);

 public:
  static Ref<UIGlobalThirdPartyLoad> Instance() { return WindowInstance<UIGlobalThirdPartyLoad>(); }

  void Open();
  void OnStart() override;

 private:
  void OnClickFacebook();
  void OnClickTwitter();
  void LoginFacebook();
  void LoginTwitter();

  Ref<Label> lblTitle;
  Ref<Label> lblDesc;
  Ref<UICustomButton> btnFacebook;
  Ref<UICustomButton> btnTwitter;
};

}  // namespace tambrel
