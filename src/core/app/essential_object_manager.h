#pragma once

#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace tambrel {

class GameShaderEffect;

// The root of what lives through every scene: the managers, their cameras, and the frame that borders the picture in a
// wide window. It follows the window's size, and schedules the reminders when the player leaves.
class EssentialObjectManager final : public Component {
  COMPONENT(EssentialObjectManager, Component);

 public:
  static Ref<EssentialObjectManager> Instance();
  // Makes the template "System/Essentials", unless it has been made.
  static void Create();

  void OnCreate() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // 1, or more in a window so narrow that it shows more than the usual height.
  static float GetUiScaleFromDefaultRate();
  static float GetAspectRatio();
  // Whether layouts may use the wide frame.
  static bool IsHighPerformanceResolutionWithOption();
  // Screens say which form of the frame they need. All forms are the plain one.
  void SetHighPerformanceResolutionMode_Title() { UsePlainFrame(); }
  void SetHighPerformanceResolutionMode_LobbyMain() { UsePlainFrame(); }
  void SetHighPerformanceResolutionMode_LobbyPopup() { UsePlainFrame(); }
  void SetHighPerformanceResolutionMode_GamePlay() { UsePlainFrame(); }
  void SetHighPerformanceResolutionMode_GamePlayPopup() { UsePlainFrame(); }

  // By the calendar, so the time that the machine slept counts too.
  double GetRealtimeSinceStartUp() const;

  Ref<GameShaderEffect> frameCamShader;

 private:
  void FitFrame();
  void UsePlainFrame();

  std::vector<Ref<Node>> framePanels;
  Ref<GameShaderEffect> frameCamShader_InGame;
  DateTime realDateTimeAtStartUp;
  Vec2 lastScreenSize;
};

}  // namespace tambrel
