#include "run/hud/ui_continuity_label.h"

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "engine/widgets/label.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kRollSec = 0.21f;
// A score that rises in every frame would otherwise restart the roll before it had moved.
constexpr float kRestartGateSec = 0.1f;

}  // namespace

DEFINE_COMPONENT(UIContinuityLabel) { FIELDS(continuityLabel); }

void UIContinuityLabel::Init() {
  continuityLabel->SetText("0");
  shownOn = continuityLabel.Get();
  shownValue = 0;
  targetScore = startScore = endScore = 0;
  // A roll that runs on settles at zero on the next refresh.
  endTime = 0;
}

void UIContinuityLabel::RefreshToScoreProcess() {
  const float now = StageClock::Get().time;
  if (targetScore != endScore && now > startTime + kRestartGateSec) {
    startScore = nowScore;
    endScore = targetScore;
    startTime = now;
    endTime = now + kRollSec;
    isMoving = true;
  }
  if (!isMoving) return;

  if (now < endTime) {
    nowScore = MathDatas::LerpDouble(startScore, endScore, (now - startTime) / kRollSec);
  } else if (nowScore != endScore) {
    nowScore = endScore;
    isMoving = false;
  }
  RefreshToSocre(nowScore);
}

void UIContinuityLabel::RefreshToSocre(double toScore) {
  const int64_t value = MathDatas::RoundToLong(toScore);
  // The label is written only here and in Init: the same whole number needs no new text.
  if (shownOn == continuityLabel.Get() && shownValue == value) return;
  continuityLabel->SetText(Util::GetCommaString(value));
  shownOn = continuityLabel.Get();
  shownValue = value;
}

}  // namespace tambrel
