#pragma once

#include <string>

#include "core/app/scene_manager.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class Camera;
class Label;
class TextureImage;
class Widget;

// The loading screen: a picture with a tip, and the cubes that bring it in and take it away.
class UISceneLoadingNormal final : public Component {
  COMPONENT(UISceneLoadingNormal, Component);

 public:
  void StartLoading();
  void FinishLoading();
  void ShowCubeTransition(Callback<> onComplete, TransitionColorType colorType);
  void HideCubeTransition();

  void Update() override { FitToScreen(); }

 private:
  void ShowLoadingTip();
  void SetNormalLoadingTexts(std::string tip, std::string loadingName);
  void LoadLoadingBG();
  void FitToScreen();
  Task Cover(Callback<> onComplete, TransitionColorType colorType);
  Task Uncover();
  Task MoveTransitionRate(float from, float to);

  Ref<Camera> normalLoadingCamera;
  Ref<TextureImage> normalLoadingBG;
  // The animated loading mark: Rilla running.
  Ref<Node> loadingMark;
  Ref<Node> objContentBody;
  Ref<Node> objNormalLoadingTip;
  Ref<Label> lblNormalLoading;
  Ref<Widget> sprNormalLoadingTipBg;
  Ref<Label> lblNormalLoadingTip;
  TaskSlot covering{this};
  TaskSlot uncovering{this};
};

}  // namespace tambrel
