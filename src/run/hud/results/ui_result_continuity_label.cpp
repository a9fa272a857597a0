/*
 * Moves a label's number to a target, frame by frame, and calls back at the end. Init and
 * StartScoring share one task slot, so a label runs one count at a time.
 */
#include "run/hud/results/ui_result_continuity_label.h"

#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "engine/widgets/label.h"
#include "ui/interval.h"

namespace tambrel {

DEFINE_COMPONENT(UIResultContinuityLabel) { FIELDS(continuityLabel); }

void UIResultContinuityLabel::Init(double value, std::string format) {
  // Stopped first, or a running count would write over the new value on its next frame.
  counting.Stop();
  baseText = std::move(format);
  nowScore = value;
  Show(value);
}

void UIResultContinuityLabel::StartScoring(double targetScore, float totalSec, Callback<> onCompleteScoring) {
  counting.Restart(RefreshProcess(targetScore, totalSec, std::move(onCompleteScoring)));
}

Task UIResultContinuityLabel::RefreshProcess(double endScore, float totalSec, Callback<> onCompleteScoring) {
  const double startScore = nowScore;
  for (const Interval count(totalSec); count.IsRunning(); co_await NextFrame()) {
    nowScore = MathDatas::LerpDouble(startScore, endScore, count.Rate());
    Show(nowScore);
  }
  // The label reads the target, while the value goes on from the last one counted: a following count starts there.
  Show(endScore);
  onCompleteScoring();
}

void UIResultContinuityLabel::Show(double value) {
  // Rounded before the commas go in: 1234.6 with the format x{0} reads x1,235.
  const std::string number = Util::GetCommaString(MathDatas::RoundToLong(value));
  continuityLabel->SetText(baseText.empty() ? number : Format(baseText, number));
}

}  // namespace tambrel
