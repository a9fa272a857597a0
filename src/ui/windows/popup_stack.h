#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Camera;
class StackedWindow;

// Windows on top of one another. Each level has a camera of its own and a region of the UI's world to itself, so
// windows can be closed in any order and nothing in one can draw through another.
class PopupStack : public Component {
  COMPONENT(PopupStack, Component);

 public:
  // One level above the top window. A window that is already shown is left alone.
  void OpenPopup(StackedWindow& popup);
  // Wherever it stands; the others keep their levels.
  void ClosePopup(StackedWindow& popup);
  // The back key, for the top window.
  void CloseByEscape();
  // From the top down, each by its own Close.
  void CloseAllPopup();
  // Destroys every window, open or parked. The cameras stay.
  void CleanUpPopups();

  bool IsExistOpenedPopup() const { return static_cast<bool>(Top()); }
  // The level of the top window, or -1.
  int GetLastPopupDepth() const;
  // The camera of a level, made when it is first needed.
  Ref<Camera> GetEmptyCamera(int popupDepth);

 private:
  Ref<StackedWindow> Top() const;
  void AddCamera();

  Ref<Camera> popupCameraSrc;
  Ref<Node> objClosedPopups;
  // The camera depth of level 0, and what follows the depth in a camera's name.
  int firstCameraDepth = 0;
  std::string cameraName;

  std::vector<Ref<Camera>> popupCameras;
  // Lowest first.
  std::vector<Ref<StackedWindow>> openedPopups;
};

}  // namespace tambrel
