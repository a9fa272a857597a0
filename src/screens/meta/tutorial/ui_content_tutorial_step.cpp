/*
 * Moves one step mark through its three faces and animates a rise by one step. Open compares the
 * wanted status with the kept one, then either starts one of two coroutines or shows the new face
 * at once. Both coroutines use the same animation slot and timing fields, so they must not run
 * side by side. Each begins by putting the old face back through ShowFace.
 */
#include "screens/meta/tutorial/ui_content_tutorial_step.h"

#include "core/app/math_datas.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/effects/ui_effect.h"

namespace tambrel {
namespace {

constexpr float kShrinkSec = 0.35f;
constexpr float kGrowSec = 0.35f;
constexpr float kLineSec = 0.3f;
constexpr float kTurnDelaySec = 1;
constexpr float kTurnSec = 0.25f;
// The progress face stops turning before the curve has run out, a little short of facing front.
constexpr float kTurnBackSec = 0.15f;

}  // namespace

DEFINE_COMPONENT(UIContentTutorialStep) {
  FIELDS(objExpected, objProgress, objComplete, lblStepCount1, lblStepCount2, sprLine, uiEffect);
}

// An equal or lower status returns early, so a repeated refresh leaves a running animation alone.
// A first status from NONE, or a jump from EXPECTED to COMPLETE, matches neither pair and appears
// without animation.
void UIContentTutorialStep::Open(TutorialStatus status) {
  uiEffect->Init();
  if (status <= tutorialStatus) return;
  if (tutorialStatus == TutorialStatus::PROGRESS && status == TutorialStatus::COMPLETE) {
    animation.Restart(CompleteProcess());
  } else if (tutorialStatus == TutorialStatus::EXPECTED && status == TutorialStatus::PROGRESS) {
    animation.Restart(ProgressProcess());
  } else {
    animation.Stop();
    ShowFace(status);
  }
  tutorialStatus = status;
}

// Also resets the turn, scale and fill that an interrupted animation may have left, or a face
// could come up edge-on or shrunk.
void UIContentTutorialStep::ShowFace(TutorialStatus status) {
  objExpected->SetActive(status == TutorialStatus::EXPECTED);
  objProgress->SetActive(status == TutorialStatus::PROGRESS);
  objComplete->SetActive(status == TutorialStatus::COMPLETE);
  sprLine->SetActive(status == TutorialStatus::COMPLETE);
  objExpected->SetLocalEuler(Vec3(0));
  objProgress->SetLocalEuler(Vec3(0));
  objProgress->SetLocalScale(Vec3(1));
  objComplete->SetLocalScale(Vec3(1));
  sprLine->fillAmount = 1;
}

Task UIContentTutorialStep::CompleteProcess() {
  ShowFace(TutorialStatus::PROGRESS);
  for (startTime = Time::Now(), endTime = startTime + kShrinkSec; Time::Now() < endTime; co_await NextFrame()) {
    timeRate = Time::Now() - startTime;
    // timeRate holds elapsed seconds, not a fraction. The easing takes a start and a change, so 1
    // and -1 bring the scale from 1 down towards 0.
    objProgress->SetLocalScale(Vec3(MathDatas::easeIn(timeRate, 1, -1, 1, kShrinkSec)));
  }
  objProgress->SetActive(false);
  uiEffect->StartEffect(true);
  objComplete->SetActive(true);
  for (startTime = Time::Now(), endTime = startTime + kGrowSec; Time::Now() < endTime; co_await NextFrame()) {
    timeRate = Time::Now() - startTime;
    objComplete->SetLocalScale(Vec3(MathDatas::easeOutBack(timeRate, 0, 1, 1, kGrowSec)));
  }
  // The loop stops at the first frame past its time, so the last eased value need not be exactly
  // 1.
  objComplete->SetLocalScale(Vec3(1));
  sprLine->SetActive(true);
  for (startTime = Time::Now(), endTime = startTime + kLineSec; Time::Now() < endTime; co_await NextFrame()) {
    timeRate = Time::Now() - startTime;
    sprLine->fillAmount = MathDatas::easeInOut(timeRate, 0, 1, 1, kLineSec);
  }
  sprLine->fillAmount = 1;
}

Task UIContentTutorialStep::ProgressProcess() {
  ShowFace(TutorialStatus::EXPECTED);
  sprLine->fillAmount = 0;
  objComplete->SetLocalScale(Vec3(0));
  co_await Seconds(kTurnDelaySec);
  for (startTime = Time::Now(), endTime = startTime + kTurnSec; Time::Now() < endTime; co_await NextFrame()) {
    timeRate = Time::Now() - startTime;
    angleY = MathDatas::easeOut(timeRate, 0, 90, 1, kTurnSec);
    objExpected->SetLocalEuler(Vec3(0, angleY, 0));
  }
  objExpected->SetActive(false);
  uiEffect->StartEffect(true);
  objProgress->SetActive(true);
  for (startTime = Time::Now(), endTime = startTime + kTurnBackSec; Time::Now() < endTime; co_await NextFrame()) {
    timeRate = Time::Now() - startTime;
    // Starts edge-on at 90, where the other face vanished. The curve still has the length of
    // kTurnSec, so the loop runs through 0.15 of its 0.25 seconds.
    angleY = MathDatas::easeOut(timeRate, 90, -90, 1, kTurnSec);
    objProgress->SetLocalEuler(Vec3(0, angleY, 0));
  }
}

}  // namespace tambrel
