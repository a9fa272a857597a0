#pragma once

#include <string>

#include "core/app/ui_system_popup_data.h"
#include "engine/scene/callback.h"
#include "engine/scene/front_end_slot.h"

namespace tambrel {

class SystemPopupManager;

// All that the managers and the platform glue of this layer ask of the windows made above them: the system popup, the
// notice, the advert popup, and the popups that the system popup manager keeps. The game registers its own as the
// program starts; without it, windows are absent: nothing is shown and nothing is found shown.
class WindowFrontEnd : public FrontEndSlot<WindowFrontEnd> {
 public:
  // The popups that the system popup manager keeps.
  enum class KeptPopup { System, Matching, AccountError };

  virtual ~WindowFrontEnd() = default;

  // The next of the server's messages, shown as the scene that is up shows it.
  virtual void OpenServerPopup(UISystemPopupData data) = 0;
  // OK alone.
  virtual void OpenMessage(std::string text, Callback<> methodOK) = 0;
  // Cancel and OK.
  virtual void OpenQuestion(std::string text, Callback<> methodCancel, Callback<> methodOK) = 0;
  // The toast that goes by itself.
  virtual void OpenNotice(std::string text) = 0;
  // The game's own advert, for when the network has none to show.
  virtual void OpenAdvert(Callback<> onReward, Callback<> onFail) = 0;

  virtual bool IsShown(const SystemPopupManager& popups, KeptPopup popup) = 0;
  // Destroys the kept popups, and any other window whose camera outlives the scene.
  virtual void DestroyKeptPopups(SystemPopupManager& popups) = 0;
};

}  // namespace tambrel
