/*
 * Runs the hints laid over a run, from the trigger that starts one to the call that ends it.
 * StartTutorial hides the widgets, reads the options and picks a path by the condition code: a
 * timed task slows the run to a freeze, a touching task ties the time scale to a held screen, and
 * a text hint appears at once. The layout methods fill and place the shared widgets, while the
 * tasks decide when the others are seen. Both tasks write the global time scale, and the stop
 * methods put the stage's own scale back.
 */
#include "run/hud/ui_tutorial.h"

#include <cmath>

#include "core/resources/text_data_manager.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/hud/ui_game_skill.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/video_guide_manager.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

using TextDataManager::GetText;

// Below this the run stands still to the eye, and the HUD lets taps through again; the slow-down stops there.
constexpr float kFreezeScale = 0.1f;
// A hold hint never quite stops the run, so the rainbow under the runner goes on being drawn.
constexpr float kHoldScale = 0.00001f;
constexpr float kHoldDimAlpha = 0.5f;
constexpr float kSkillPoints = 900;
constexpr float kSkillGuideSec = 3;
constexpr char kSkillGuide[] = "G_CHARSKILL007";
constexpr Color kJumpInk = Color::FromRgb(0xffe400);
constexpr Color kRainbowInk = Color::FromRgb(0x00fff6);
constexpr Color kTextBox = Color::FromBytes(0, 0, 0, 0xb2);

void Show(const auto& widget, bool shown) { widget->SetActive(shown); }

}  // namespace

DEFINE_COMPONENT(UITutorial) {
  FIELDS(fullBg, labelBg, tutorialObjs, lblTutorial_1, lblTutorial_2, sprTuto, sprSkill, uiFace);
}

void UITutorial::StartTutorial(const std::string& textID, const OptionDictionary& newOptions) {
  SetActive(true);
  for (const Ref<Label>& label : {lblTutorial_1, lblTutorial_2}) Show(label, false);
  for (const Ref<Image>& image : {sprTuto, sprSkill, fullBg, labelBg}) Show(image, false);
  tutorialObjs->SetActive(false);
  controlPlayer = GamePlay::Instance()->LocalRunner();
  ReadOptions(newOptions);

  if (tutorialConditionCode == "TOUCHING") {
    // The flag goes up before the task starts, because the task's loop runs only while it is set.
    touchingTutorialOn = true;
    touching.Restart(TutorialTouchingProcess());
  } else if (tutorialConditionCode != "TEXT") {
    timer.Restart(TutorialTimerProcess());
  } else if (textID == lastTextId) {
    // The text last shown is asked for again, which closes the hint. Its id is forgotten too, so
    // the same id sent three times running gives on, off, on.
    SetActive(false);
    lastTextId.clear();
    return;
  }

  // The layouts share these widgets and leave values behind, such as the skill hint's 0.35 alpha
  // and -1 letter spacing, so the defaults go back before one is chosen.
  labelBg->SetAlpha(1);
  lblTutorial_1->letterSpacing = 0;
  lblTutorial_1->lineSpacing = -3;
  lblTutorial_2->lineSpacing = -3;
  labelBg->GetNode().SetLocalPosition(0, 0);
  tutorialObjs->SetLocalPosition(0, 0);
  uiFace->SetActive(false);

  if (tutorialConditionCode == "SKILL") {
    PrepareSkill();
    LayOutSkill();
  } else if (tutorialConditionCode == "JUMP") {
    LayOutJump();
  } else if (tutorialConditionCode == "TOUCHING") {
    LayOutTouching();
  } else if (tutorialConditionCode == "TEXT") {
    LayOutText(textID);
  }
}

// A trigger may leave out what it repeats from the one before.
void UITutorial::ReadOptions(const OptionDictionary& newOptions) {
  // An empty dictionary keeps all the settings of the hint before. In a filled one a missing
  // CONDITION or JLOCK keeps its former value, while the times, type and background are read
  // afresh.
  if (newOptions.size() == 0) return;
  options = newOptions;
  tutoStartTime = Util::ParseFloat(options.ValueOr("STARTSEC"));
  tutoStopTime = Util::ParseFloat(options.ValueOr("STOPSEC"));
  if (const std::string* condition = options.Find("CONDITION")) tutorialConditionCode = *condition;
  tutorialType = options.ValueOr("TYPE");
  bgSetting = Util::ParseInt(options.ValueOr("BGTYPE"));
  if (const std::string* lock = options.Find("JLOCK")) jumpLock = *lock == "Y";
}

// Gives the runner skill points, and for an overlapping skill also fills the count and the gauge.
// The points are given even without a skill HUD; the arrow and the copied button picture need one.
void UITutorial::PrepareSkill() {
  tutorialObjs->SetLocalPosition(0, -40.5f);
  const Ref<UIGameSkill> skill = HudPart(&UIGamePlayCommon::uiSkill);
  if (controlPlayer->GetBaseCharCode().starts_with("C007")) {
    if (const auto guides = VideoGuideManager::Instance()) {
      guides->StartVideoGuideObjectCheck(kSkillGuide, kSkillGuideSec);
      const auto pause = HudPart(&UIGamePlayCommon::uiPause);
      if (guides->IsVideoGuideObjectsCheck(kSkillGuide) && pause && skill) {
        pause->GuidePauseOpenFromUI(kSkillGuide, skill->sprSkillbtn01->GetNode());
      }
    }
  }
  controlPlayer->AddSkillPoint(kSkillPoints, false);
  if (controlPlayer->IsOverlapSkill()) {
    controlPlayer->AddSkillCount(controlPlayer->GetMaxSkillCount(), false);
    if (skill) skill->SetSkillCountGauge(1);
  }
  if (!skill) return;
  skill->SetActiveSkillBtnArrow(true);
  sprSkill->SetCollection(skill->sprSkillbtn01->Collection());
  sprSkill->SetSprite(skill->sprSkillbtn01->SpriteName());
}

// Uses labelPos as it stands, so the order of assignments and Place calls in a layout fixes where
// each widget lands.
void UITutorial::Place(Ref<Node> node) const { node->SetLocalPosition(labelPos.x, labelPos.y); }

void UITutorial::LayOutSkill() {
  lblTutorial_1->SetText(GetText("TEXT_TUTO_TRG_SKILL_1"));
  lblTutorial_1->letterSpacing = -1;
  labelBg->SetAlpha(0.35f);
  labelBg->SetActive(true);
  labelBg->SetSize({lblTutorial_1->Width() + 100, 55});
  // Text 300 wide makes a box 400 wide and puts the icon at x = -164.
  sprSkill->GetNode().SetLocalPosition(-0.5f * labelBg->Width() + 36, 0);
  // Only x is set; y is what the last layout left, 0 at first or -12.5 after a jump or touching
  // hint.
  labelPos.x = 36;
  Place(labelBg->GetNode());
  Place(lblTutorial_1->GetNode());
  lblTutorial_1->fontSize = 28;
  lblTutorial_1->fontStyle = FontStyle::Normal;
}

void UITutorial::LayOutJump() {
  const bool isTap = tutorialType == "RIDE";
  sprTuto->SetSprite(isTap ? "Tutorial_Icon_Tap" : "Tutorial_Icon_Jump");
  sprTuto->FitToContent();
  // Emptied, not just hidden, because the timed task turns both labels on at the freeze.
  lblTutorial_1->SetText("");
  lblTutorial_2->SetText(GetText(isTap ? "TEXT_TUTO_TRG_TAP_2" : "TEXT_TUTO_TRG_JUMP_2"));
  lblTutorial_1->fontSize = 28;
  lblTutorial_2->fontSize = 40;
  lblTutorial_2->color = kJumpInk;
  labelPos.x = -90;
  Place(sprTuto->GetNode());
  labelPos = {-0.5f, -17.9f};
  Place(lblTutorial_1->GetNode());
  labelPos = {54, -12.5f};
  labelBg->SetSize({435, 64});
  Place(lblTutorial_2->GetNode());
  lblTutorial_2->letterSpacing = 0;
  lblTutorial_1->fontStyle = lblTutorial_2->fontStyle = FontStyle::BoldItalic;
  labelPos.x = 12;
  Place(labelBg->GetNode());
}

void UITutorial::LayOutTouching() {
  sprTuto->SetSprite("Tutorial_Icon_Tap");
  sprTuto->FitToContent();
  sprTuto->SetActive(false);
  lblTutorial_1->SetText("");
  lblTutorial_2->SetText(GetText("TEXT_TUTO_TRG_RAINBOW_2"));
  lblTutorial_1->fontSize = 28;
  lblTutorial_2->fontSize = 40;
  lblTutorial_2->letterSpacing = 0;
  labelPos = {-142.4f, -12.5f};
  Place(sprTuto->GetNode());
  labelPos.x = -67.9f;
  Place(lblTutorial_1->GetNode());
  labelPos.x = 32.8f;
  Place(lblTutorial_2->GetNode());
  lblTutorial_2->color = kRainbowInk;
  lblTutorial_1->fontStyle = lblTutorial_2->fontStyle = FontStyle::BoldItalic;
  labelPos.x = 0;
  Place(labelBg->GetNode());
  labelBg->SetActive(false);
}

// "face|line" puts the speaker's face at the left of the line.
void UITutorial::LayOutText(const std::string& textID) {
  tutorialObjs->SetActive(true);
  sprTuto->SetActive(false);
  lblTutorial_2->fontSize = 34;
  lblTutorial_2->color = Color::White();
  lblTutorial_2->fontStyle = FontStyle::Italic;
  lblTutorial_2->GetNode().SetLocalPosition(0, 0);
  lblTutorial_2->letterSpacing = -2;
  lastTextId = textID;
  labelBg->color = kTextBox;

  const std::string text = GetText(textID);
  const size_t bar = text.find('|');
  float extraWidth = 120;
  if (bar != std::string::npos) {
    // A second bar ends the line: "A|Hello|x" gives the face "A" and the text "Hello".
    const std::string line = text.substr(bar + 1);
    uiFace->SetActive(true);
    uiFace->SetData(text.substr(0, bar), "", false);
    lblTutorial_2->SetText(line.substr(0, line.find('|')));
    const float faceWidth = uiFace->GetComponent<Image>()->Width();
    uiFace->GetNode().SetLocalPosition(-0.5f * lblTutorial_2->Width() - 50, 0);
    tutorialObjs->SetLocalPosition(0.5f * faceWidth, 0);
    labelBg->GetNode().SetLocalPosition(-0.5f * faceWidth, 0);
    extraWidth = 220;
  } else {
    uiFace->SetActive(false);
    lblTutorial_2->SetText(text);
    tutorialObjs->SetLocalPosition(0, 0);
    labelBg->GetNode().SetLocalPosition(0, 0);
  }
  // One line break or several give the same taller box. The width is rounded down: 300.6 and a
  // margin of 120 make 420.
  const bool isTwoLines = lblTutorial_2->Text().find('\n') != std::string::npos;
  labelBg->SetSize({std::floor(lblTutorial_2->Width() + extraWidth), isTwoLines ? 80.0f : 64.0f});
  labelBg->SetActive(true);
  fullBg->SetActive(false);
  lblTutorial_2->SetActive(true);
  SetActive(true);
}

// The slow-down runs on the stage clock that it slows, so that clock only ever nears the stop time: timed to the end
// alone, the run would creep on towards zero for ever and never show its hint. It stops where the HUD counts the run
// as stopped.
Task UITutorial::TutorialTimerProcess() {
  const Ref<GamePlay> stage = GamePlay::Instance();
  if (jumpLock) stage->SetJumpLock(true);
  tutoTimeObject.StartTime(tutoStartTime);
  while (!tutoTimeObject.IsEndTime()) co_await NextFrame();
  // A move made during the wait cancels the hint before anything is slowed, so only the lock has
  // to be undone.
  if (IsTurorialBreak()) {
    if (jumpLock) stage->SetJumpLock(false);
    co_return;
  }
  if (bgSetting == 1) fullBg->SetActive(true);
  tutorialObjs->SetActive(true);
  tutoTimeObject.StartTime(tutoStopTime);
  // Real time, because the stage clock is about to slow. StopTutorialTimerProcess counts from
  // here, so the pause it reports covers the slow-down as well as the freeze.
  pauseTime = Time::RealNow();

  for (;;) {
    // With a stop time of 2, half a second elapsed gives 0.75, and the loop ends once more than
    // 1.8 have passed. A stop time of zero skips the division and freezes on the first pass.
    const float scale = tutoStopTime > 0 ? 1 - tutoTimeObject.GetElapsedSec() / tutoStopTime : 0;
    if (tutoTimeObject.IsEndTime() || scale < kFreezeScale || controlPlayer->IsDying()) break;
    if (IsTurorialBreak()) {
      // The move came in time: the run takes up its speed again.
      RestoreRun();
      co_return;
    }
    Time::SetScale(scale);
    co_await NextFrame();
  }

  if (tutorialConditionCode == "SKILL") {
    sprSkill->SetActive(true);
    if (const auto skill = HudPart(&UIGamePlayCommon::uiSkill)) skill->SkillActiveEffectOrderChange();
    labelBg->SetActive(false);
    sprTuto->SetActive(false);
  } else {
    sprTuto->SetActive(true);
    labelBg->SetActive(true);
  }
  isTutorialPlaying = true;
  isFrozen = true;
  lblTutorial_1->SetActive(true);
  lblTutorial_2->SetActive(true);
  // The loop ends without writing its final scale, so the full stop comes only from this line.
  Time::SetScale(0);
  co_await NextFrame();
  if (jumpLock) stage->SetJumpLock(false);
}

void UITutorial::RestoreRun() {
  const Ref<GamePlay> stage = GamePlay::Instance();
  Time::SetScale(stage->GetGamePlayTimeScale());
  if (jumpLock) stage->SetJumpLock(false);
}

Task UITutorial::TutorialTouchingProcess() {
  // A RAINBOW hint waits until the runner is in the air, can land on a rainbow or is landing on
  // one. Other types wait until the screen is not touched.
  const auto isWaiting = [this] {
    if (tutorialType == "RAINBOW") {
      return !controlPlayer->IsAir() && !controlPlayer->IsLandAbleRainbow() && !controlPlayer->IsLandingRainbow();
    }
    return isTouching;
  };
  while (isWaiting()) co_await NextFrame();
  isTutorialPlaying = true;
  pauseTime = Time::RealNow();
  tutorialObjs->SetActive(true);

  const Ref<GamePlay> stage = GamePlay::Instance();
  while (touchingTutorialOn && !controlPlayer->IsDying()) {
    co_await NextFrame();
    const bool held = isTouching;
    fullBg->SetActive(!held);
    // Written again on each frame without a touch, so a value from SetBGAlpha does not last here.
    if (!held) fullBg->SetAlpha(kHoldDimAlpha);
    for (const Ref<Label>& label : {lblTutorial_1, lblTutorial_2}) label->SetActive(!held);
    sprTuto->SetActive(!held);
    labelBg->SetActive(!held);
    Time::SetScale(held ? stage->GetGamePlayTimeScale() : kHoldScale);
  }
  // A fall can end the loop just after it set the hold scale, so the run's speed is put back here.
  Time::SetScale(stage->GetGamePlayTimeScale());
  // The lesson ends with the fall. Left in play until its end trigger, which a runner who fell may never pass, it would
  // keep the run from pausing: the pause button would do nothing, and a run whose window loses focus would go on
  // unseen.
  isTutorialPlaying = false;
}

void UITutorial::StopTutorialTimerProcess() {
  timer.Stop();
  const Ref<GamePlay> stage = GamePlay::Instance();
  Time::SetScale(stage->GetGamePlayTimeScale());
  isTutorialPlaying = false;
  // Only a frozen run has been standing still since the slow-down began.
  if (std::exchange(isFrozen, false)) stage->SetPauseTime(Time::RealNow() - pauseTime);
  SetActive(false);
}

void UITutorial::StopTutorialRainbow() {
  touchingTutorialOn = false;
  fullBg->SetActive(false);
  lblTutorial_1->SetActive(false);
  SetActive(false);
  isTutorialPlaying = false;
  // Ending the hint with the screen not held also skips the current jump. controlPlayer is null
  // until the first StartTutorial.
  if (!isTouching && controlPlayer) controlPlayer->SkipNowJump();
  // The waiting part of the task does not look at the flag, so the task is stopped outright. It
  // then cannot restore the scale itself, and the next line does.
  touching.Stop();
  Time::SetScale(GamePlay::Instance()->GetGamePlayTimeScale());
}

// Only a jump hint can be broken off: for RIDE whenever the jump number is not 2, for other types
// exactly when it is 2.
bool UITutorial::IsTurorialBreak() const {
  if (tutorialConditionCode != "JUMP" || !controlPlayer) return false;
  const bool isSecondJump = controlPlayer->GetJumpNum() == 2;
  return tutorialType == "RIDE" ? !isSecondJump : isSecondJump;
}

void UITutorial::SetBGAlpha(float alpha) { fullBg->SetAlpha(alpha); }

}  // namespace tambrel
