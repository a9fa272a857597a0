#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "records/offer_payloads.h"

namespace tambrel {

class Label;
class UICustomButton;
class UIPhotoDownloader;

// A picture notice's page: its title, its picture and the button that runs its action.
class UIEventImage final : public Component {
  COMPONENT(UIEventImage, Component);

 public:
  void Open(const P_NoticeData& notice);
  void Disable();

  void OnStart() override;

 private:
  void OnClickEvent();

  Ref<Label> lblTitle;
  Ref<UIPhotoDownloader> uiPhoto;
  Ref<UICustomButton> btnEvent;
  Ref<Label> lblEvent;
  std::optional<P_NoticeData> noticeData;
};

}  // namespace tambrel
