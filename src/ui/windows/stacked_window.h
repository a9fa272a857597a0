#pragma once

#include "engine/scene/component.h"
#include "ui/widgets/ui_custom_button.h"
#include "ui/windows/window_instance.h"

namespace tambrel {

class Camera;
class PopupStack;

// What lobby popups and global overlays share: a window that opens on a level of a PopupStack.
//
// A window's own Open calls Base::Open first and then fills its widgets. It wires its buttons in OnStart, after
// Base::OnStart. Its Close calls Base::Close before its own clean-up.
class StackedWindow : public Component {
  COMPONENT(StackedWindow, Component);

 public:
  // Does nothing to a window that is open.
  void Open();
  // Parks it, with its state, for the next opening.
  virtual void Close();
  // The back key.
  virtual void CloseByEscape() { Close(); }
  bool IsActivated() const { return IsActiveSelf(); }

  // Given by the stack as it opens the window.
  void SetCamera(Ref<Camera> camera);
  void SetPopupDepth(int depth) { popupDepth = depth; }
  Ref<Camera> GetCamera() const { return popupCamera; }
  int GetPopupDepth() const { return popupDepth; }
  float GetCameraDepth() const;

  void OnStart() override;

  Ref<UICustomButton> btnClose;

 private:
  virtual PopupStack& Stack() const = 0;

  Ref<Camera> popupCamera;
  int popupDepth = 0;
};

}  // namespace tambrel
