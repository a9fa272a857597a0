#include "ui/effects/gradation_text.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/text/world_text.h"
#include "engine/widgets/widget.h"
#include "ui/effects/order_changer_in_ui.h"

namespace tambrel {

DEFINE_COMPONENT(GradationText) {
  FIELDS(dir, progress, colors);
  OPTIONAL_FIELDS(textMeshRenderer);
}

void GradationText::LateUpdate() {
  if (!textMeshRenderer || colors.size() < 2) return;
  progress = std::clamp(progress, 0.0f, 1.0f);

  ShaderValues& values = textMeshRenderer->shaderValues;
  if (const std::optional<Bounds> bounds = textMeshRenderer->WorldBounds()) {
    values.SetFloat("_Left", bounds->Min().x);
    values.SetFloat("_Right", bounds->Max().x);
    values.SetFloat("_Bottom", bounds->Min().y);
    values.SetFloat("_Top", bounds->Max().y);
  }
  values.SetFloat("_Progress", progress);
  values.SetFloat("_Dir", dir == DIR::VERTICAL ? 1 : 0);
  values.SetFloat("_MaxNum", colors.size());
  for (int i = 0; i < std::ssize(colors); ++i) values.SetColor(Format("_Color{0}", i), colors[i]);
}

DEFINE_COMPONENT(UIGradationText) { FIELDS(gradationText, textMesh); }

void UIGradationText::SetText(std::string text, bool isChangeSortingOrder) {
  textMesh->text = std::move(text);
  if (isChangeSortingOrder) ChangeSortingOrder();
}

void UIGradationText::ChangeSortingOrder() { ordering.Restart(ChangeSortingOrderProcess()); }

Task UIGradationText::ChangeSortingOrderProcess() {
  // The caller is probably still showing and hiding the panel's widgets.
  co_await NextFrame();
  const Ref<Widget> top = TopOfNearestPanel(GetNode());
  // One past the first queue after the panel's own, which is one past that of its last widget.
  if (top && gradationText->textMeshRenderer) gradationText->textMeshRenderer->DrawBeside(top, 2);
}

void UIGradationText::StartGradationEffect(bool rightDir, float sweepSec) {
  isRightDir = rightDir;
  totalSec = sweepSec;
  ResetData();
  sweep.Restart(GradationProcess());
}

void UIGradationText::ResetData() { startTime = Time::Now(); }

Task UIGradationText::GradationProcess() {
  for (;; co_await NextFrame()) {
    const float timeRate = totalSec > 0 ? (Time::Now() - startTime) / totalSec : 1;
    const float done = std::min(timeRate, 1.0f);
    gradationText->progress = isRightDir ? 1 - done : done;
    if (timeRate > 1) ResetData();
  }
}

}  // namespace tambrel
