// The touch areas and buttons of a run.
#include "run/hud/ui_game_play_common.h"

#include <utility>

#include "core/app/game_options.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/widgets/box_collider.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/pointer_router.h"
#include "run/hud/ui_game_play_base.h"
#include "run/hud/ui_game_play_pause.h"
#include "run/hud/ui_game_skill.h"
#include "run/hud/ui_tutorial.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// Below this time scale a tutorial is waiting for the player.
constexpr float kTutorialWaitScale = 0.1f;

Player& Runner() { return GamePlay::Instance()->LocalRunner(); }

// True only if the area's own collider is the one hit, so a widget lying over it makes this false.
bool Reaches(Vec2 pixel, const Node& area) {
  const PointerHit hit = PointerRouter::HitTest(pixel);
  return hit && &hit.collider->GetNode() == &area;
}

}  // namespace

void UIGamePlayCommon::OnStart() {
  const auto bind = [this](Node& area, void (UIGamePlayCommon::*handler)(bool)) {
    PointerListener::Of(area).onPress = {this, [this, handler](Ref<Node>, bool isPress) { (this->*handler)(isPress); }};
  };
  bind(*btnTouchScreen, &UIGamePlayCommon::OnPressScreen);
  bind(*btnTouchSkill, &UIGamePlayCommon::OnPressSkill);
  bind(*btnHardLanding, &UIGamePlayCommon::OnPressHardLanding);
  btnPause->SetDelegateOnClick({this, &UIGamePlayCommon::OnClickPause});
  btnCinematicViewSkip->SetDelegateOnClick({this, &UIGamePlayCommon::OnClickCinematicViewSkip});
  btnSpeechBubbleSkip->SetDelegateOnClick({this, &UIGamePlayCommon::OnClickCinematicViewSkip});
}

// Space is a finger in the middle of the screen and S one on the skill button, so whatever covers those keeps the keys
// out too.
void UIGamePlayCommon::Update() {
  if (Input::WasKeyPressed(Key::S)) {
    const Vec2 button = UIGamePlayBase::Instance()->mainCamera->WorldToScreen(btnTouchSkill->WorldPosition());
    // OnPressSkill acts on the release, so the key sends just that.
    if (Reaches(button, *btnTouchSkill)) OnPressSkill(false);
  }
  // The flag records that a press was delivered. If the middle of the screen is covered, neither
  // the press nor its release is sent.
  if (Input::WasKeyPressed(Key::Space) && !isJumpKeyHeld) {
    isJumpKeyHeld = Reaches(Screen::Size() / 2.0f, *btnTouchScreen);
    if (isJumpKeyHeld) OnPressScreen(true);
  } else if (isJumpKeyHeld && !Input::IsKeyHeld(Key::Space)) {
    // The release is not hit-tested: a widget that has opened since the press must not leave the
    // touch held.
    isJumpKeyHeld = false;
    OnPressScreen(false);
  }
}

void UIGamePlayCommon::OnPressScreen(bool isPress) {
  if (!uiTutorial || TutorialLetsPass(isPress)) GamePlay::Instance()->SetScreenTouchInfoFromUI(isPress);
}

bool UIGamePlayCommon::TutorialLetsPass(bool isPress) {
  // A locked jump refuses presses while time runs at a scale of 0.1 or more. It returns before the
  // tutorial is told of the touch; releases still go on.
  if (isPress && uiTutorial->IsTutorialJumpLock() && Time::Scale() >= kTutorialWaitScale) return false;
  uiTutorial->SetTouchingValue(isPress);
  if (!uiTutorial->IsTutorialPlaying()) return true;

  const std::string condition = uiTutorial->GetTutorialConditionCode();
  if (condition == "TOUCHING") {
    // The move that is being taught goes on, whatever the finger does.
    return !(uiTutorial->GetTutorialType() == "RAINBOW" ? Runner().IsLandingRainbow() : Runner().IsRideSkillActving());
  }
  // Under the other conditions a release goes through, so that a touch begun earlier can end.
  if (!isPress) return true;
  // The awaited jump ends the tutorial's wait, unless the runner could not jump now. The press
  // itself still reaches the game below.
  if (condition == "JUMP" && !Runner().IsJumpLock()) uiTutorial->StopTutorialTimerProcess();
  // While the skill is being taught, a press on the screen does not count as a jump.
  return condition != "SKILL";
}

void UIGamePlayCommon::OnPressSkill(bool isPress) {
  // The skill starts when the finger lifts, and not at all while the skill panel is missing or
  // hidden.
  if (isPress || !uiSkill || !uiSkill->IsActiveSelf()) return;
  if (GamePlay::IsSpeedRunMode()) {
    Runner().StartSpeedRunSkill();
  } else if (GamePlay::IsHuntingMode()) {
    Runner().StartHuntingSkill();
  } else {
    Runner().StartActiveSkill();
  }
}

void UIGamePlayCommon::OnPressHardLanding(bool isPress) {
  Player& runner = Runner();
  // Unlike the skill, this acts on the press, and the runner must be on a ride, in the air and
  // able to land hard.
  if (isPress && runner.IsRide() && runner.IsHardLandable() && runner.IsAir()) runner.JumpHardLanding();
}

void UIGamePlayCommon::OnClickPause() { GamePlay::Instance()->PauseGamePlay(); }

void UIGamePlayCommon::ShowSkillBtn() {
  // Modes without a skill button never load the panel, so this does nothing there.
  if (!uiSkill) return;
  uiSkill->SetActive(true);
  // Both effects are stopped, so the panel does not come back with an old one still playing.
  uiSkill->effect_skill_on->StopEffect();
  uiSkill->effect_skill_off->StopEffect();
  btnTouchSkill->SetActive(true);
}

void UIGamePlayCommon::HideSkillBtn() {
  if (!uiSkill) return;
  uiSkill->SetActive(false);
  btnTouchSkill->SetActive(false);
}

void UIGamePlayCommon::ShowHardLandingBtn() {
  // With the option off, the button stays as InitHardLandingBtn left it: hidden.
  if (GameOptions::IsInGameActiveHardLandingButton()) btnHardLanding->SetActive(true);
}

void UIGamePlayCommon::HideHardLandingBtn() {
  if (GameOptions::IsInGameActiveHardLandingButton()) btnHardLanding->SetActive(false);
}

}  // namespace tambrel
