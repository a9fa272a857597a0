#pragma once

#include "records/wire_types.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

class Image;

// Links the account to a sign-in service, or takes that link away.
class UIOptionServiceButton final : public UICustomButton {
  COMPONENT(UIOptionServiceButton, UICustomButton);

 public:
  void Init(ePlatformType type);

 private:
  bool IsConnected() const;
  void Refresh();
  void OnClickService();
  void SignIn(Callback<bool> onComplete) const;
  void AddLinkPlatformData();
  void OnLinked();

  Ref<Image> sprIcon;
  Ref<Label> lblState;
  ePlatformType platformType = ePlatformType::None;
};

}  // namespace tambrel
