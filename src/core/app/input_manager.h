#pragma once

#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace tambrel {

// Gives the back key (Escape) one meaning at a time, and deals with the time that the game spent in the background.
class InputManager final : public Component {
  COMPONENT(InputManager, Component);

 public:
  // After more seconds in the background than this, the sign-in counts as expired.
  static constexpr double SUSPEND_TIME = 3600;

  static Ref<InputManager> Instance();
  void OnCreate() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // True in the background, and afterwards until the server's clock can be trusted again.
  bool IsPause() const { return isPause; }

  // What the back key does, once, in a run that cannot be paused just then. The second kind stands for a button, and
  // comes after the first.
  void SetOnEscapeMethod(Callback<> handler) { onEscapeMethod = std::move(handler); }
  void SetOnEscapeMethodGo(Callback<> handler) { onEscapeMethodGo = std::move(handler); }
  void InitEscapeMethod();

  static void OpenQuitAppPopup();
  static void RestartApp();

 private:
  void OnBackKey();
  void SettleReturn(double secondsAway);

  double pauseTime = 0;
  bool isPause = false;
  Callback<> onEscapeMethod;
  Callback<> onEscapeMethodGo;
};

}  // namespace tambrel
