#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

class Camera;
class TweenPosition;

// The way that a panel travels, whether it comes or goes.
enum class ScrollDirection { Up, Down, Left, Right };

// A full-screen panel of the lobby. It hangs under the lobby's main camera, and can slide in and out of view.
class UIPanelBase : public Component {
  COMPONENT(UIPanelBase, Component);

 public:
  // Shows it in its place. A panel's own opening calls this first.
  void Init();
  virtual void Close() { SetActive(false); }
  virtual void RefreshPanel() {}
  Ref<Camera> GetCamera() const;

  // Flies the parts in again; the action follows the last of them.
  void UIAnimationStart(float delay, float duration, Callback<> action = {});
  void SetActiveTweenList(bool active);

  // Blocks the lobby's input, which the caller allows again. A sideways slide calls the action once it has come
  // `eventtime` of the way, if that is above 0.
  void StartScrollPanel(bool isAppear, ScrollDirection dir, Callback<> onComplete, float eventtime = 0,
                        Callback<> action = {});
  // Calls the action if its time has come, and answers whether it is still to come.
  static bool OnEvent(float eventtime, float interpolation, const Callback<>& action);

  void OnStart() override;

  Ref<UICustomButton> btnBack;

 protected:
  std::vector<Ref<TweenPosition>> twList;

 private:
  Task ScrollPanelProcess(bool isAppear, ScrollDirection dir, float eventtime, Callback<> action);

  Callback<> onCompleteScroll;
};

}  // namespace tambrel
