/*
 * Rolls the number on the label towards targetScore in stage time. Each call of
 * RefreshToScoreProcess first takes up a changed target, then writes the value for the present
 * moment.
 */
#include "hud/ui_continuity_label.h"

#include "app/math_datas.h"
#include "app/util.h"
#include "engine/widgets/label.h"
#include "stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kRollSec = 0.21f;
// A score that rises in every frame would otherwise restart the roll before it had moved.
constexpr float kRestartGateSec = 0.1f;

}  // namespace

DEFINE_COMPONENT(UIContinuityLabel) { FIELDS(continuityLabel); }

void UIContinuityLabel::Init() {
  continuityLabel->SetText("0");
  targetScore = startScore = endScore = 0;
  isMoving = false;
}

void UIContinuityLabel::RefreshToScoreProcess() {
  const float now = StageClock::Get().time;
  if (targetScore != endScore && now > startTime + kRestartGateSec) {
    // A new roll sets out from the number on show, so a target that changes midway causes no jump.
    startScore = nowScore;
    endScore = targetScore;
    startTime = now;
    isMoving = true;
  }
  if (!isMoving) return;

  isMoving = now < startTime + kRollSec;
  // The last step takes endScore itself, so the roll ends exactly on it.
  nowScore = isMoving ? MathDatas::LerpDouble(startScore, endScore, (now - startTime) / kRollSec) : endScore;
  RefreshToSocre(nowScore);
}

void UIContinuityLabel::RefreshToSocre(double toScore) {
  continuityLabel->SetText(Util::GetCommaString(MathDatas::RoundToLong(toScore)));
}

}  // namespace tambrel
