#pragma once

#include <deque>
#include <vector>

#include "core/app/ui_system_popup_data.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace tambrel {

class AudioManager;
class UIAccountErrorPopup;
class UIMatchLoading;
class UISystemPopup;
struct P_Popup;

// Keeps the topmost layers: the queue of the server's popups, the waiting overlay, and the cameras that draw above
// every scene.
class SystemPopupManager final : public Component {
  COMPONENT(SystemPopupManager, Component);

 public:
  static Ref<SystemPopupManager> Instance();
  void OnCreate() override;

  // Blocks input. Without `isShowLoading` the spinner shows only when the wait grows long.
  void ShowLoading(bool isShowLoading);
  void HideLoading();
  bool IsLoading() const { return isLoading; }

  bool IsExistOpenedPopup() const;
  bool IsOpenMatchingPopup() const;
  bool IsOpenAccountErrorPopup() const;

  // In the lobby the popups show at once; elsewhere they wait for one of the next three.
  void ParsePopupData(const std::vector<P_Popup>& popups);
  // `onComplete` runs when the last has been closed.
  void OpenSystemPopups(Callback<> onComplete);
  void CheckProcess();
  void CheckNextPopup() { CheckProcess(); }
  // Destroys the popups. The queue stays.
  void CleanUpPopups();

  // Plays the interface's sounds in any scene.
  Ref<AudioManager> audioManager;
  // Each is hidden until its popup shows it.
  Ref<Node> globalLoadingCamera;
  Ref<Node> systemPopupCamera;
  Ref<Node> matchCamera;
  Ref<Node> accountErrorPopupCamera;
  // Each enters itself here when it is made.
  Ref<UISystemPopup> systemPopup;
  Ref<UIMatchLoading> matchPopup;
  Ref<UIAccountErrorPopup> accountErrorPopup;

 private:
  std::deque<UISystemPopupData> popupDatas;
  Callback<> onComepleteSystemPopup;
  bool isLoading = false;
};

}  // namespace tambrel
