/*
 * Shows the monster combo's count as a chain of steps: Idle, SlideIn, Hold, Nudge, SlideOut and
 * back to Idle, where it is hidden. StartDisplay takes a new count and starts the chain or
 * prolongs the hold; Refresh goes on to the next step when displayTimeObject runs out. That one
 * timer moves the body and also measures the hold and the pop, so step and timer have to change
 * together.
 */
#include "run/hud/ui_game_combo.h"

#include <algorithm>

#include "core/app/math_datas.h"
#include "core/resources/text_data_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/hud/ui_continuity_label.h"
#include "run/objects/monster.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float kPopSec = 0.12f;

// Falls below 0 once the combo's time has passed.
float ComboSecLeft() { return Monster::Combo().monsterComboTime - StageClock::Get().time; }

}  // namespace

DEFINE_COMPONENT(UIGameCombo) { FIELDS(body, lblCombo, lblComboWord, sprBack, comboContinuityLabel); }

void UIGameCombo::Init() {
  Base::Init();
  comboContinuityLabel->Init();
  lblComboWord->SetText(TextDataManager::GetText("TEXT_INGAME_COMBO"));
  isComboAnimation = false;
  step = Step::Idle;
}

void UIGameCombo::StartDisplay(int comboNum) {
  GamePlay& run = *GamePlay::Instance();
  SetActive(true);
  SetLook(run.LocalRunner().IsComboFever());
  comboContinuityLabel->SetToScore(comboNum);
  run.counters.monstercombo_inplay = std::max<int64_t>(run.counters.monstercombo_inplay, comboNum);

  // A new count during the hold restarts it with the combo's new time and pops the number. During
  // SlideIn the slide goes on undisturbed, since Hold reads the time left when it begins. From any
  // other step the display slides in afresh, and EndPop first clears the pose of a pop that was
  // cut short.
  if (step == Step::Hold) {
    displayTimeObject.RestartTime(ComboSecLeft());
    isComboAnimation = true;
  } else if (step != Step::SlideIn) {
    step = Step::Idle;
    EndPop();
    NextStep();
  }
}

void UIGameCombo::SetLook(bool isFever) {
  sprBack->SetSprite(isFever ? "fever_bg_01" : "combo_bg_01");
  lblCombo->gradientBottom = Color::FromRgb(isFever ? 0xFFC600 : 0xFACBFF);
  lblCombo->shadowColor = lblCombo->outlineColor = Color::FromRgb(isFever ? 0xC62127 : 0x3810C0);
}

void UIGameCombo::ComboUIOff() {
  step = Step::Idle;
  displayTimeObject.EndTime();
  SetActive(false);
}

void UIGameCombo::NextStep() {
  switch (step) {
    case Step::Idle:
      step = Step::SlideIn;
      // The distance comes before the start: 200 from -200 ends at 0. In the same way Nudge goes
      // from 0 to 30, and SlideOut from 30 to -255.
      displayTimeObject.StartTime(0.1f, 200, -200);
      break;
    case Step::SlideIn:
      step = Step::Hold;
      // The value goes just from 0 to 1, so PlaceBody keeps the body within a unit of its place
      // while the time runs.
      displayTimeObject.StartTime(ComboSecLeft(), 1, 0);
      break;
    case Step::Hold:
      step = Step::Nudge;
      displayTimeObject.StartTime(0.07f, 30, 0);
      break;
    case Step::Nudge:
      step = Step::SlideOut;
      displayTimeObject.StartTime(0.1f, -285, 30);
      break;
    case Step::SlideOut: return ComboUIOff();
  }
  PlaceBody();
}

void UIGameCombo::PlaceBody() {
  const bool slowsDown = step == Step::SlideIn || step == Step::Nudge;
  body->SetLocalPosition(slowsDown ? displayTimeObject.GetEaseOutValue(1) : displayTimeObject.GetEaseInValue(1), 0);
}

void UIGameCombo::Refresh() {
  if (step == Step::Idle) return;
  if (displayTimeObject.IsEndTime()) return NextStep();
  comboContinuityLabel->RefreshToScoreProcess();
  PlaceBody();
  // Has to follow PlaceBody, as the pop sets the body's position too.
  if (isComboAnimation) RefreshPop();
}

void UIGameCombo::RefreshPop() {
  const float sec = displayTimeObject.GetElapsedSec();
  if (sec >= kPopSec) return EndPop();
  const float rate = MathDatas::easeOut(sec, 0, 1, 1, kPopSec);
  // The sine's angle runs from 20 to 180 degrees: the scale starts near 1.27, peaks at 1.8 and
  // comes back to 1 as the pop ends.
  lblCombo->GetNode().SetLocalScale(Vec3(1 + 0.8f * MathDatas::Sin(160 * rate + 20)));
  lblCombo->GetNode().SetLocalPosition(0, 15 - 15 * rate);
  body->SetLocalPosition(0, 5 * rate - 5);
}

void UIGameCombo::EndPop() {
  lblCombo->GetNode().ResetLocalPose();
  body->SetLocalPosition(0, 0);
  isComboAnimation = false;
}

}  // namespace tambrel
