#include "core/app/ui_system_popup_data.h"

#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/strings.h"
#include "engine/base/untrusted.h"
#include "records/popup_payload.h"

namespace tambrel {
namespace {

std::pair<std::string, std::string> CaptionAndAction(std::string_view button) {
  const std::vector<std::string> parts = Split(button, ',');
  return {parts[0], parts.size() > 1 ? parts[1] : ""};
}

}  // namespace

UISystemPopupData::UISystemPopupData(std::string text, bool isUseCancelButton)
    : text(std::move(text)), isUseCancelButton(isUseCancelButton) {}

UISystemPopupData::UISystemPopupData(const P_Popup& popup)
    : type(popup.type),
      title(popup.title),
      text(popup.text),
      // The link goes to the device's browser as it stands: a file or another program's address from a server
      // would open on the player's device, so only a web address is kept.
      link(IsWebAddress(popup.link) ? popup.link : ""),
      isUseCancelButton(!popup.close.empty()) {
  std::tie(textOK, actionOK) = CaptionAndAction(popup.button);
  std::tie(textCancel, actionCancel) = CaptionAndAction(popup.close);
}

}  // namespace tambrel
