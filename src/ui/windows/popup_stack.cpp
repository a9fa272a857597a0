/*
 * Keeps the open windows in a list, lowest first, and gives each a level that picks its camera.
 * OpenPopup takes the level above the top window; ClosePopup parks a window under objClosedPopups,
 * where it can wait for its next opening. Cameras are cloned from popupCameraSrc on demand and
 * kept, so that a level's number is also its index in popupCameras.
 */
#include "ui/windows/popup_stack.h"

#include <ranges>
#include <utility>

#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "ui/windows/stacked_window.h"

namespace tambrel {
namespace {

constexpr float kLevelSpacing = 2000;

}  // namespace

DEFINE_COMPONENT(PopupStack) { FIELDS(popupCameraSrc, objClosedPopups, firstCameraDepth, cameraName); }

void PopupStack::OpenPopup(StackedWindow& popup) {
  if (popup.IsActivated()) return;
  // An empty stack answers -1, which gives level 0. With 0, 1 and 2 open, closing 1 frees no
  // level: the next window gets 3.
  const int level = GetLastPopupDepth() + 1;
  const Ref<Camera> camera = GetEmptyCamera(level);
  // Entered before it is shown: its hooks may ask for its camera, or open another window above it.
  popup.SetCamera(camera);
  popup.SetPopupDepth(level);
  // A window switched off without ClosePopup is still listed, and would otherwise stand here
  // twice.
  std::erase(openedPopups, Ref(popup));
  openedPopups.push_back(popup);
  ShowUnder(popup.GetNode(), camera->GetNode());
}

void PopupStack::ClosePopup(StackedWindow& popup) {
  if (std::erase(openedPopups, Ref(popup)) == 0) return;
  popup.GetNode().SetParent(objClosedPopups);
  popup.SetActive(false);
}

void PopupStack::CloseByEscape() {
  if (const Ref<StackedWindow> top = Top()) top->CloseByEscape();
}

void PopupStack::CloseAllPopup() {
  while (const Ref<StackedWindow> top = Top()) {
    top->Close();
    // One that declines, or plays a closing animation first, would keep this loop going for ever.
    if (top) ClosePopup(*top);
  }
}

void PopupStack::CleanUpPopups() {
  // The list is emptied first, so code that runs during the destruction finds no open window.
  for (const Ref<StackedWindow>& popup : std::exchange(openedPopups, {})) {
    if (popup) popup->GetNode().DestroyNow();
  }
  for (const Ref<Node>& parked : objClosedPopups->Children()) {
    if (parked) parked->DestroyNow();
  }
}

int PopupStack::GetLastPopupDepth() const {
  const Ref<StackedWindow> top = Top();
  return top ? top->GetPopupDepth() : -1;
}

Ref<Camera> PopupStack::GetEmptyCamera(int popupDepth) {
  while (popupDepth >= std::ssize(popupCameras)) AddCamera();
  // A negative level adds no camera and throws here.
  return popupCameras.at(popupDepth);
}

Ref<StackedWindow> PopupStack::Top() const {
  // Windows destroyed elsewhere leave empty references, which are passed over.
  for (const Ref<StackedWindow>& popup : openedPopups | std::views::reverse) {
    if (popup) return popup;
  }
  return {};
}

void PopupStack::AddCamera() {
  const int level = std::ssize(popupCameras);
  Node& source = popupCameraSrc->GetNode();
  source.SetActive(false);
  const Ref<Node> node = source.Clone(source.Parent(), true);
  // Level 3 stands at x 6000.
  node->SetLocalPosition(level * kLevelSpacing, 0);
  node->SetLocalScale(Vec3(1));
  node->SetName(Format("{0}_{1}", firstCameraDepth + level, cameraName));
  const Ref<Camera> camera = node->GetComponent<Camera>();
  camera->depth = firstCameraDepth + level;
  popupCameras.push_back(camera);
}

}  // namespace tambrel
