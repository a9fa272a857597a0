#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/callback.h"
#include "engine/scene/front_end_slot.h"
#include "records/popup_payload.h"

namespace tambrel {

// All that the web client asks of the layers above it: scenes, popups, texts and the publisher log. With another one
// installed, the client runs without any of them. The game's own lives with the shell.
class WebFrontEnd : public FrontEndSlot<WebFrontEnd> {
 public:
  virtual ~WebFrontEnd() = default;

  // The overlay blocks input either way.
  virtual void ShowLoading(bool isIndicatorShownAtOnce) = 0;
  virtual void HideLoading() = 0;

  virtual void OpenPopup(const P_Popup& popup) = 0;
  virtual void OpenMessage(const std::string& text, Callback<> onOK) = 0;
  virtual void QueuePopups(const std::vector<P_Popup>& popups) = 0;

  virtual bool IsInTitle() = 0;
  virtual void HandToTitle(const P_Popup& popup) = 0;
  virtual void LoadTitle() = 0;

  virtual std::string SystemText(std::string_view key) = 0;
  virtual void SendPublicLog(const std::string& type, const std::string& json) = 0;
};

}  // namespace tambrel
