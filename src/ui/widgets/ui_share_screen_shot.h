#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class UICustomButton;

// The share button: it dresses the screen for a screenshot and has the platform share that.
class UIShareScreenShot final : public Component {
  COMPONENT(UIShareScreenShot, Component);

 public:
  // Puts the screen as it is while nothing is being shared.
  void Init() { SetSharing(false); }
  void SetData(std::string shareTitle, std::string shareText);
  // Does nothing until an earlier share is over.
  void StartShareScreenShot();

  void SetPosBtnShare(float x, float y);
  void SetActiveBtnShare(bool active);
  void AddHideObject(Ref<Node> object);
  void RemoveHideObject(Ref<Node> object);
  void SetActiveShowObjcetList(bool active);
  void SetActiveHideObjcetList(bool active);

  void OnStart() override;

 private:
  void SetSharing(bool sharing);

  Ref<UICustomButton> btnShare;
  // What is only in the screenshot, such as a logo, and what is left out of it, such as buttons.
  std::vector<Ref<Node>> showObjectList;
  std::vector<Ref<Node>> hideObjectList;
  bool isSharing = false;
  std::string title;
  std::string text;
};

}  // namespace tambrel
