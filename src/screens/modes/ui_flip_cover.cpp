/*
 * Squeezes a node's width to nothing under a cover and widens it again without the cover, over
 * about a quarter of a second. StartFlip stores the callbacks and runs FlipProcess, which calls
 * them at the half and at the end.
 */
#include "screens/modes/ui_flip_cover.h"

#include <utility>

#include "core/app/math_datas.h"
#include "engine/widgets/image.h"
#include "ui/interval.h"

namespace tambrel {
namespace {

constexpr float kCloseSeconds = 0.15f;
constexpr float kOpenSeconds = 0.1f;

}  // namespace

DEFINE_COMPONENT(UIFlipCover) { FIELDS(sprFlipCover); }

void UIFlipCover::SetCover(bool shown) { sprFlipCover->SetActive(shown); }

void UIFlipCover::StartFlip(Callback<> onHalf, Callback<> onDone) {
  onCompleteHalfFlip = std::move(onHalf);
  onCompleteFlip = std::move(onDone);
  // The callbacks must be stored first, as the task reads them from the members.
  flip.Restart(FlipProcess());
}

void UIFlipCover::StopFlip() {
  flip.Stop();
  GetNode().SetLocalScale(1, 1);
  SetCover(false);
}

Task UIFlipCover::FlipProcess() {
  SetCover(true);
  for (const Interval span(kCloseSeconds); span.IsRunning(); co_await NextFrame()) {
    GetNode().SetLocalScale(MathDatas::easeIn(span.Elapsed(), 1, -1, 1, kCloseSeconds), 1);
  }
  // The last frame of the loop may fall short of zero, so the exact width is set before the cover
  // goes.
  GetNode().SetLocalScale(0, 1);
  SetCover(false);
  if (onCompleteHalfFlip) onCompleteHalfFlip();
  for (const Interval span(kOpenSeconds); span.IsRunning(); co_await NextFrame()) {
    GetNode().SetLocalScale(MathDatas::easeOut(span.Elapsed(), 0, 1, 1, kOpenSeconds), 1);
  }
  GetNode().SetLocalScale(1, 1);
  if (onCompleteFlip) onCompleteFlip();
}

}  // namespace tambrel
