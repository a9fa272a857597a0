// Opening the pause popup in each of its forms, and going back to the run.
#include "run/hud/ui_game_play_pause.h"

#include "core/app/audio/audio_manager.h"
#include "core/app/essential_object_manager.h"
#include "core/app/game_options.h"
#include "core/app/input_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/game_play_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "run/hud/hud_parts.h"
#include "run/hud/ui_video_guide_popup.h"
#include "run/objects/game_time_object.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/video_guide_manager.h"
#include "socket/socket_manager.h"
#include "ui/widgets/ui_custom_button.h"

namespace tambrel {
namespace {

// Four beats of this length (3, 2, 1 and GO) make the countdown, so the run moves again 4 × 0.45 =
// 1.8 seconds after it starts. CloseProcess uses the second of these constants for that, and
// OpenProcess the first for the slide.
constexpr float kSlideSec = 0.13f;
// Where each moving body starts, measured from its resting place at zero and in the order of
// movingBodies. SlideBodies multiplies an offset by what is left of the way: the first body stands
// at x 430 for rate 0, at 215 for rate 0.5 and at 0 for rate 1.
constexpr Vec3 kSlideStarts[] = {{430, 0, 0}, {-190, 0, 0}, {0, -70, 0}};
constexpr float kCountStepSec = 0.45f;

bool IsPastTutorial() { return GameData::Get().IsCompletedTutorial("TUTO_START"); }

}  // namespace

DEFINE_COMPONENT(UIGamePlayPause) {
  FIELDS(defaultPause, guidePause, body, movingBodies, objPauseMode, objStoryFailMode, sprBgDark, lblTitle,
         lblFailTitle, lblBottomDesc, lblCountDown, btnContinue, btnGotoMain, btnRestart, btnStoryFailOk,
         btnTutoralReplay, animStoryFail, uiVideoGuidePopup, objLeftSec, objDisconnect, lblLeftSec, lblLeftMSec);
}

void UIGamePlayPause::OnStart() {
  btnContinue->SetDelegateOnClick({this, &UIGamePlayPause::OnClickContinue});
  btnGotoMain->SetDelegateOnClick({this, &UIGamePlayPause::OnClickGotoMain});
  btnGotoMain->SetPlaySound(UICustomButton::kNegativeSound);
  btnRestart->SetDelegateOnClick({this, &UIGamePlayPause::OnClickRestart});
  btnStoryFailOk->SetDelegateOnClick({this, &UIGamePlayPause::OnClickStoryFailOk});
  btnTutoralReplay->SetDelegateOnClick({this, &UIGamePlayPause::OnClickTutorialRePlay});
}

// Fills the race's pause budget. Open leaves totalLeftTime alone, so that all pauses draw on the
// same amount; another call in the middle of a run would fill it up again.
void UIGamePlayPause::Init() {
  totalLeftTime = PAUSE_LIMIT_TIME;
  sprBgDark->SetActive(false);
  CloseNow();
  uiVideoGuidePopup->Init();
}

void UIGamePlayPause::Open(bool isGameOverMode) {
  defaultPause->SetActive(true);
  guidePause->SetActive(false);
  body->SetActive(true);
  SetActive(true);
  // Taken from the real clock, since the run's own time can stand still meanwhile. CloseProcess
  // subtracts it to learn how long the pause lasted.
  pauseTime = Time::RealNow();
  sprBgDark->SetActive(GameOptions::GetGamePerformanceLevel() < GameOptions::GAME_PERFORMANCE_HIGH);
  lblCountDown->SetText("");
  lblBottomDesc->SetText("");

  objPauseMode->SetActive(!isGameOverMode);
  objStoryFailMode->SetActive(isGameOverMode);
  // The third body belongs to the pause form alone. SlideBodies still moves it while it is hidden,
  // so it needs no case of its own there.
  movingBodies.at(2)->SetActive(!isGameOverMode);
  if (isGameOverMode) {
    ShowFailureForm();
  } else {
    ShowPauseForm();
  }
  opening.Restart(OpenProcess());
  // The run has to be paused already when the check looks, or the check resumes it. The failure
  // form starts no check, so its popup never resumes the run this way.
  if (!isGameOverMode) abnormalCheck.Restart(AbnormalCheckProcess());
}

void UIGamePlayPause::ShowPauseForm() {
  lblTitle->SetText(TextDataManager::GetText("POPUP_GAME_PAUSE_TITLE"));
  btnContinue->SetBtnText(TextDataManager::GetText("POPUP_GAME_PAUSE_CONTINUE"));
  btnRestart->SetBtnText(TextDataManager::GetText("POPUP_GAME_PAUSE_RESTART"));
  btnGotoMain->SetBtnText(TextDataManager::GetText("POPUP_GAME_PAUSE_LEAVE"));
  // The clock goes on from what earlier pauses left: if the last one was ended with 8.4 seconds to
  // go, this one begins at 8.4.
  if (GamePlayData::Get().IsMultiPlay()) {
    StartTimer();
    lblBottomDesc->SetText(TextDataManager::GetText("POPUP_GAME_PAUSE_DESC_DISCONNET"));
  } else {
    objLeftSec->SetActive(false);
  }
  btnGotoMain->SetActive(IsPastTutorial());
  // Until the first tutorial is completed, neither leaving nor restarting is offered, which leaves
  // continuing as the way out of this form.
  btnRestart->SetActive(IsPastTutorial() && IsRestartable());
}

void UIGamePlayPause::ShowFailureForm() {
  lblFailTitle->SetText(TextDataManager::GetText("POPUP_GAME_FAIL_TITLE"));
  btnStoryFailOk->SetBtnText(TextDataManager::GetSystemText("TEXT_COMMON_OK"));
  btnTutoralReplay->SetBtnText(TextDataManager::GetText("POPUP_GAME_FAIL_REPLAY"));
  animStoryFail->SetTrigger("StoryFailed");
  GamePlay::Instance()->audioManager->PlaySound("SFX_INGAME_FAIL");
  // Exactly one of these two buttons shows: OK once the first tutorial is completed, the replay
  // before that.
  btnStoryFailOk->SetActive(IsPastTutorial());
  btnTutoralReplay->SetActive(!IsPastTutorial());
  CommonHud()->HideBtnPause();
  if (const auto input = InputManager::Instance()) input->SetOnEscapeMethod({this, &UIGamePlayPause::OnClickNext});
}

Task UIGamePlayPause::OpenProcess() {
  isAnimationProcessing = true;
  // The bodies are put at their starts before the first wait, so that no frame of the slide begins
  // with them at rest.
  SlideBodies(0);
  co_await NextFrame();
  GameTimeObject slide;
  for (slide.StartTime(kSlideSec, 1, 0, true); !slide.IsEndTime(); co_await NextFrame()) {
    SlideBodies(slide.GetEaseInValue(1));
  }
  // The loop ends once the time is up, without a step at the full rate, so the bodies are set to
  // exactly zero here.
  SlideBodies(1);
  isAnimationProcessing = false;
  EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_GamePlayPopup();
}

void UIGamePlayPause::SlideBodies(float rate) {
  for (size_t index = 0; index < std::size(kSlideStarts); ++index) {
    movingBodies.at(index)->SetLocalPosition(kSlideStarts[index] * (1 - rate));
  }
}

// A run that something else has set going must not go on behind the menu.
Task UIGamePlayPause::AbnormalCheckProcess() {
  // Waits for as long as the run is paused and then resumes it properly, in case its pause was
  // ended by something other than this popup.
  co_await Until([] { return !GamePlay::IsPause(); });
  GamePlay::Instance()->ResumeGamePlay();
}

// The flag is up during both the slide and the countdown, so a continue can't be started twice or
// before the form has settled.
bool UIGamePlayPause::IsContinueBtnClickable() const {
  return !isAnimationProcessing && btnContinue->IsActiveInHierarchy();
}

void UIGamePlayPause::OnClickContinue() {
  EssentialObjectManager::Instance()->SetHighPerformanceResolutionMode_GamePlay();
  StartContinue();
}

void UIGamePlayPause::StartContinue() {
  body->SetActive(false);
  // A guide pause has switched this part off in ShowGuideForm, so it is switched on again for the
  // countdown.
  defaultPause->SetActive(true);
  if (const auto sockets = SocketManager::Instance()) sockets->RequestGamePing();
  // Stopping the clock keeps totalLeftTime at its last value for the next pause; the countdown
  // itself costs nothing from the budget.
  timer.Stop();
  countdown.Restart(CloseProcess());
}

Task UIGamePlayPause::CloseProcess() {
  // The countdown resumes the run itself. Left running, the check would see the pause end and
  // resume it a second time.
  abnormalCheck.Stop();
  isAnimationProcessing = true;
  const Ref<GamePlay> run = GamePlay::Instance();
  for (int count = 3; count > 0; --count) {
    lblCountDown->SetText(std::to_string(count));
    run->audioManager->PlaySound("SFX_INGAME_COUNT");
    // Counted in real seconds, because the run's time scale may be 0 here and scaled seconds would
    // then never pass.
    co_await RealSeconds(kCountStepSec);
  }
  lblCountDown->SetText("GO");
  run->LocalRunner().PlaySound_Go();
  co_await RealSeconds(kCountStepSec);

  isAnimationProcessing = false;
  // The pause includes the countdown: opened at 100.0, continued at 110.0 and resumed at 111.8, it
  // lasted 11.8 seconds. The run is given this length before it moves again.
  run->SetPauseTime(Time::RealNow() - pauseTime);
  run->ResumeGamePlay();
}

void UIGamePlayPause::GuidePauseOpen(const std::string& guideId, Ref<Node> guideObject) {
  ShowGuideForm(guideId);
  uiVideoGuidePopup->Open(guideId, guideObject);
}

void UIGamePlayPause::GuidePauseOpenFromUI(const std::string& guideId, Ref<Node> guideObject) {
  ShowGuideForm(guideId);
  uiVideoGuidePopup->OpenFromUI(guideId, guideObject);
}

// Unlike Open, this starts no slide, clock or check, so a guide costs nothing from the race's
// budget. It notes the pause's start in the same field, which lets CloseProcess end either kind of
// pause.
void UIGamePlayPause::ShowGuideForm(const std::string& guideId) {
  SetActive(true);
  defaultPause->SetActive(false);
  guidePause->SetActive(true);
  pauseTime = Time::RealNow();
  // The guide stops time itself. OnDestroy puts the scale back to 1 if the scene is left from
  // here.
  Time::SetScale(0);
  if (const auto guides = VideoGuideManager::Instance()) guides->SetVideoGuideObjectCheck(guideId);
}

}  // namespace tambrel
