#pragma once

#include <string>

namespace tambrel {

struct P_Popup;

// One message of the system popup. Its text and captions are shown as they are, or looked up if they begin "TEXT_".
struct UISystemPopupData {
  UISystemPopupData() = default;
  UISystemPopupData(std::string text, bool isUseCancelButton);
  explicit UISystemPopupData(const P_Popup& popup);

  std::string type;   // Such as "SPC#MAINTENANCE"; empty for the client's own messages.
  std::string title;  // Only the title's update popup shows it.
  std::string text;
  std::string link;  // Goes with the OK action. A web address, or empty.
  std::string textOK;
  std::string actionOK;
  bool isUseCancelButton = false;
  std::string textCancel;
  std::string actionCancel;
};

}  // namespace tambrel
