#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tambrel {

class Widget;

// Has the platform share a text or a screenshot.
class NativeShareManager final : public Component {
  COMPONENT(NativeShareManager, Component);

 public:
  static Ref<NativeShareManager> Instance();
  void OnCreate() override;

  // Where the text is copied instead of shared, the notice tells the player so.
  void ShowNativeShare(const std::string& text, std::string copiedNotice);
  // Only the picture is shared, never the two texts. The callback does not wait for the share sheet to close.
  void TakeSSAndShare(const std::string& title, const std::string& text, Callback<> onCompleteShare);

 private:
  Task CaptureAndShare(std::string fileName, Callback<> onCompleteShare);
  void DressScreen();
  void ShowDressing(bool shown);

  // A logo, on its anchor, and a frame: seen only in the screenshot.
  Ref<Node> uiAnchor;
  Ref<Node> textureTitle;
  Ref<Widget> sprFrame;
  TaskSlot capture{this};
};

}  // namespace tambrel
