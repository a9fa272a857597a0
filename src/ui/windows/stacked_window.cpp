/*
 * Passes a window's opening and closing on to the PopupStack that the derived class names in
 * Stack().
 */
#include "ui/windows/stacked_window.h"

#include "engine/render/camera.h"
#include "ui/windows/popup_stack.h"

namespace tambrel {

DEFINE_COMPONENT(StackedWindow) { OPTIONAL_FIELDS(btnClose); }

void StackedWindow::OnStart() {
  if (!btnClose) return;
  // Close is virtual, so the button runs a derived window's own.
  btnClose->SetDelegateOnClick({this, &StackedWindow::Close});
  btnClose->SetPlaySound(UICustomButton::kNegativeSound);
}

void StackedWindow::Open() { Stack().OpenPopup(*this); }

void StackedWindow::Close() {
  if (IsActivated()) Stack().ClosePopup(*this);
}

void StackedWindow::SetCamera(Ref<Camera> camera) {
  popupCamera = camera;
  popupCamera->orthographicSize = 1;
}

// Needs the camera that the first opening brings.
float StackedWindow::GetCameraDepth() const { return popupCamera->depth; }

}  // namespace tambrel
