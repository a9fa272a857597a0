#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tambrel {

class Animator;
class Camera;
class Image;
class Label;
class Renderer;
class UICustomButton;
class UICustomToggle;
class UIPlayMovie;

// A film that explains what the runner has just met. The run stands frozen while it shows: a spotlight and an arrow
// pick out the thing, a looping movie shows how it works, and a box switches such guides off.
class UIVideoGuidePopup final : public Component {
  COMPONENT(UIVideoGuidePopup, Component);

 public:
  // The spotlight's offset is written in HUD units, 355 from the middle of the screen to its top.
  static constexpr float kHudUnitsPerWorldUnit = 355;
  static constexpr float kArrowRightX = 12;
  static constexpr float kArrowLeftX = -10;

  void Init();
  // For something on the stage, seen by the game's camera.
  void Open(const std::string& guideId, Ref<Node> guideObject);
  // For a part of the HUD, seen by the HUD's camera.
  void OpenFromUI(const std::string& guideId, Ref<Node> guideObject);

  static float FocusCircleSize(std::string_view guideId);
  static Vec2 FocusCorrection(std::string_view guideId);
  // By the game camera's size: 1 to 4.
  static int GetFocusCircleSizeStep();

  const std::string& GuideId() const { return guideid; }
  bool IsFromUI() const { return isFromUI; }

  Ref<Camera> uiCamera;
  Ref<UIPlayMovie> uiPlayMovie;
  Ref<UICustomButton> btnOk;
  Ref<Label> lblGuideTitle;
  Ref<Label> lblGuideDesc;
  Ref<UICustomToggle> btnToggle;
  Ref<Node> guideArrow;
  Ref<Image> sprArrow;
  Ref<Node> guideFocusObj;
  Ref<Label> lblTextCheck;
  Ref<Label> lblOk;
  Ref<Animator> ani;

 private:
  void OpenGuide(const std::string& guideId, Ref<Node> guideObject, bool fromUI);
  void SetFocusCircleSize(std::string_view guideId);
  void FocusPostionCorrection(std::string_view guideId);
  void FocusGuideObject(Node& guideObject);
  void PlaceSpotlight(Vec3 worldPosition);
  void HideSkillBtn();
  void ShowSkillBtn();
  void OnClickOK();
  void OnToggleSetting();

  Ref<Camera> sourceCam;
  Ref<Renderer> rendererForShader;
  bool isFromUI = false;
  std::string guideid;
  Vec3 tmpViewportVec{0};
  Vec3 tmpWorldVec{0};
  Vec3 tmpVector3{0};
  Vec3 correctionPos{0};
};

}  // namespace tambrel
