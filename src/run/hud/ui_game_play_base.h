#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace tambrel {

class Camera;
class ModeHud;
class UIGamePlayBattle;
class UIGamePlayBossA;
class UIGamePlayBossB;
class UIGamePlayBossC;
class UIGamePlayBossD;
class UIGamePlayBossE;
class UIGamePlayBossF;
class UIGamePlayChallenge;
class UIGamePlayChamp;
class UIGamePlayCommon;
class UIGamePlayEpisode;
class UIGamePlayPractice;
class UIGamePlayStory;
class UIGuidePopup;

// The root of the run's HUD: its layers and camera, the part that every mode has, and the part of this run's mode.
class UIGamePlayBase final : public Component {
  COMPONENT(UIGamePlayBase, Component);

 public:
  static Ref<UIGamePlayBase> Instance() { return InstanceSlot<UIGamePlayBase>(); }

  void OnCreate() override { ClaimInstance(*this); }

  void Init();
  // The last step of each of the run's frames.
  void Refresh();
  void ShowGameStart();
  void ShowUIGamePlay();
  void HideUIGamePlay();
  void ShowGameResult();
  void HideGameResult();
  void SetGold(float gold);

  Ref<UIGamePlayCommon> uiCommon;
  Ref<UIGuidePopup> uiGuidePopup;

  // At most one of these exists.
  std::shared_ptr<UIGamePlayStory> uiStory;
  std::shared_ptr<UIGamePlayEpisode> uiEpisode;
  std::shared_ptr<UIGamePlayChamp> uiChamp;
  std::shared_ptr<UIGamePlayBattle> uiBattle;
  std::shared_ptr<UIGamePlayPractice> uiPractice;
  std::shared_ptr<UIGamePlayChallenge> uiChallenge;
  std::shared_ptr<UIGamePlayBossA> uiBossA;
  std::shared_ptr<UIGamePlayBossB> uiBossB;
  std::shared_ptr<UIGamePlayBossC> uiBossC;
  std::shared_ptr<UIGamePlayBossD> uiBossD;
  std::shared_ptr<UIGamePlayBossE> uiBossE;
  std::shared_ptr<UIGamePlayBossF> uiBossF;

  Ref<Camera> mainCamera;
  // These are in HUD units, 355 from the middle of the screen to its top.
  Ref<Node> pnlUIRoot;
  Ref<Node> pnlDepth10;  // Gauges and pop-ups.
  Ref<Node> pnlDepth11;  // The bosses' gauges.
  Ref<Node> pnlDepth30;  // Buttons.
  Ref<Node> pnlEffects;
  Ref<Node> anchorLeft_Depth10;
  Ref<Node> anchorRight_Depth10;
  Ref<Node> anchorLeft_Depth30;
  Ref<Node> anchorRight_Depth30;
  // Where banners stand on a wide screen.
  Ref<Node> centerFromLeftAnchor;
  Ref<Node> centerFromRightAnchor;
  // These two hold windows, in the units of all other windows.
  Ref<Node> pnlDepth31;  // Results.
  Ref<Node> pnlDepth32;  // The guide.

 private:
  void CreateModeHud();
  void CreateNormalModeHud();
  template <class Hud>
  void Create(std::shared_ptr<Hud>& hud);

  std::shared_ptr<ModeHud> modeHud;
};

}  // namespace tambrel
