/*
 * Lays values out as a row of cloned contents and keeps the centred one in focus. RefreshData
 * stores the values and rewinds the scroll, then a coroutine adds missing rows, waits a frame,
 * fills them and asks for the selected one to be centred. The centring widget reports through
 * OnCenter, which moves the focus and passes the row's value to the trial popup, while the start
 * of a drag takes the focus off.
 */
#include "screens/lobby/camp/ui_experience_controller.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/widgets/center_on_child.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/wrap_content.h"
#include "screens/lobby/camp/ui_content_experience.h"
#include "screens/lobby/camp/ui_popup_experience.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {
namespace {

constexpr float kRowSpacing = 90;

}  // namespace

DEFINE_COMPONENT(UIExperienceController) {
  FIELDS(uiScrollView, uiWrapContent, uiCenterOnChild, uiContents, uiEffectBackground);
}

void UIExperienceController::OnCreate() {
  uiScrollView->onDragStarted = {this, &Self::OnDragStarted};
  uiCenterOnChild->onCenter = {this, &Self::OnCenter};
}

void UIExperienceController::RefreshData(std::vector<int> values, int selected) {
  datas = std::move(values);
  selectedData = selected;
  uiScrollView->Stop();
  // The node's position and the clip offset go back together; resetting one alone would leave the
  // strip shifted against its visible window.
  uiScrollView->GetNode().SetLocalPosition(0, 0);
  uiScrollView->GetPanel().clipOffset = {};
  uiEffectBackground->Init();
  uiEffectBackground->StartEffect(false);
  RefreshContents();
}

void UIExperienceController::RefreshContents() { StartTask(RefreshContentsProcess()); }

void UIExperienceController::AddRow() {
  const Node& first = uiContents.front()->GetNode();
  const Ref<Node> row = first.Clone(first.Parent());
  // Counts the rows before the new one is added: with two in place, the third stands at 90 * 2 =
  // 180.
  row->SetLocalPosition(kRowSpacing * static_cast<float>(uiContents.size()), 0);
  row->SetLocalScale(Vec3(1));
  row->SetName(Format("UIContentExperience: {0}", uiContents.size()));
  uiContents.push_back(row->GetComponent<UIContentExperience>());
}

// Rows beyond the values keep what they showed last.
Task UIExperienceController::RefreshContentsProcess() {
  const size_t rowsBefore = uiContents.size();
  while (uiContents.size() < datas.size()) AddRow();
  // The wrap widget needs its children sorted again just when the row count has changed.
  if (uiContents.size() != rowsBefore) uiWrapContent->SortChildren();
  co_await NextFrame();

  // Taken after the wait, so that values stored during that frame are used. The loop checks both
  // sizes for the same reason: five values that arrive when three rows exist fill three.
  const std::vector<int> values = datas;
  for (size_t i = 0; i < values.size() && i < uiContents.size(); ++i) {
    uiContents[i]->RefreshData(values[i]);
    // Equal values each ask to be centred, the last of them last; a selected value that is not in
    // the list asks for nothing.
    if (values[i] == selectedData) uiCenterOnChild->CenterOn(uiContents[i]->GetNode());
  }
  co_await NextFrame();
}

void UIExperienceController::OnDragStarted() {
  for (const Ref<UIContentExperience>& row : uiContents) row->SetNormal();
}

void UIExperienceController::OnCenter(Ref<Node> centered) {
  Ref<UIContentExperience> chosen;
  for (const Ref<UIContentExperience>& row : uiContents) {
    // Rows are told apart by node and not by value, since two rows may hold the same number.
    if (&row->GetNode() == centered.Get()) {
      row->SetFocus();
      chosen = row;
    } else {
      row->SetNormal();
    }
  }
  // A node that belongs to no row has taken the focus off the rows by now, but the popup hears
  // nothing.
  if (!chosen) return;
  if (const Ref<UIPopupExperience> popup = InstanceSlot<UIPopupExperience>()) {
    popup->RefreshSettingData(GetNode(), chosen->GetData());
  }
}

}  // namespace tambrel
