/*
 * Swaps two lists of nodes around a platform share. StartShareScreenShot shows one list, hides the
 * other and hands over the title and text last given to SetData; Init is passed along as the
 * callback that swaps them back and allows the next share.
 */
#include "ui/widgets/ui_share_screen_shot.h"

#include <algorithm>

#include "core/app/platform/native_share_manager.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {

namespace {

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
  for (const Ref<Node>& node : nodes) {
    // Entries may be null, as the lists can be filled from the component's fields.
    if (node) node->SetActive(active);
  }
}

}  // namespace

DEFINE_COMPONENT(UIShareScreenShot) { OPTIONAL_FIELDS(btnShare, showObjectList, hideObjectList); }

void UIShareScreenShot::OnStart() {
  // Without a button of its own, the share has to be started by a call from elsewhere.
  if (btnShare) btnShare->SetDelegateOnClick({this, &UIShareScreenShot::StartShareScreenShot});
}

void UIShareScreenShot::SetData(std::string shareTitle, std::string shareText) {
  title = std::move(shareTitle);
  text = std::move(shareText);
}

void UIShareScreenShot::StartShareScreenShot() {
  if (isSharing) return;
  // Before the capture, so that the picture shows the changed screen; it also makes a second click
  // return early.
  SetSharing(true);
  NativeShareManager::Instance()->TakeSSAndShare(title, text, {this, &UIShareScreenShot::Init});
}

void UIShareScreenShot::SetSharing(bool sharing) {
  isSharing = sharing;
  SetActiveShowObjcetList(sharing);
  SetActiveHideObjcetList(!sharing);
}

void UIShareScreenShot::SetPosBtnShare(float x, float y) {
  if (btnShare) btnShare->GetNode().SetLocalPosition(x, y);
}

void UIShareScreenShot::SetActiveBtnShare(bool active) {
  if (btnShare) btnShare->SetActive(active);
}

void UIShareScreenShot::AddHideObject(Ref<Node> object) {
  // Null and repeated nodes are dropped. One added during a share stays visible until the next.
  if (object && std::ranges::find(hideObjectList, object) == hideObjectList.end()) hideObjectList.push_back(object);
}

// Only forgets the node; whether it is active does not change.
void UIShareScreenShot::RemoveHideObject(Ref<Node> object) { std::erase(hideObjectList, object); }

void UIShareScreenShot::SetActiveShowObjcetList(bool active) { SetAllActive(showObjectList, active); }

void UIShareScreenShot::SetActiveHideObjcetList(bool active) { SetAllActive(hideObjectList, active); }

}  // namespace tambrel
