#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class UICustomButton;

// Advice that follows a result: an object of the last team can be levelled up or awakened, and OK goes to its camp.
class UIGuidePopup final : public Component {
  COMPONENT(UIGuidePopup, Component);

 public:
  enum class GUIDE_TYPE { NONE, AWAKEN, LEVELUP };

  void Init();
  void Open(GUIDE_TYPE kind, const std::string& objectId);

  Ref<Image> sprGuide;
  Ref<Label> lblTextWait;
  Ref<Label> lblTextDesc;
  Ref<UICustomButton> btnClose;
  Ref<UICustomButton> btnOK;
  Ref<Label> lblOK;

 private:
  void OnClickOK();
  void OnClickClose();

  std::string objID;
};

}  // namespace tambrel
