/*
 * Plays the clear bonus as a chain of timed steps on the stage clock. StartDisplay sets the texts,
 * the deadlines and the first slide; Refresh then moves the bodies, takes the next step when it is
 * due and closes the display. The steps share displayTimeObject, which holds a position in the
 * slides and the counted score in Count, so step and timer have to change together. The NPC runs
 * alongside with its own chain of animations and a scaling task.
 */
#include "run/hud/ui_game_clear_bonus.h"

#include "core/app/layers.h"
#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "engine/base/format.h"
#include "engine/widgets/label.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Must outlast the steps. PercentOut starts about 2.31 s in and slides until 2.41 s, and the NPC
// has shrunk away by about 2.44 s.
constexpr float kDisplaySec = 3.5f;
constexpr float kSlideSec = 0.1f;
constexpr float kNpcScale = 20;

constexpr float kPercentStartX = -450;
constexpr float kPercentShownX = -45;
constexpr float kPercentGoneX = -570;
constexpr float kScoreHiddenX = -290;
constexpr float kScoreShownX = 42;
constexpr float kScoreY = -13.3f;

}  // namespace

DEFINE_COMPONENT(UIGameClearBonus) {
  FIELDS(body, body_02, lblClearBonusWord, lblClearBonusScore, lblClearBonusPercent, objNPC);
}

void UIGameClearBonus::Init() {
  Base::Init();
  lblClearBonusWord->SetText(TextDataManager::GetText("TEXT_INGAME_CLEAR_BONUS"));
}

void UIGameClearBonus::StartDisplay(float score, float bonusPercent) {
  bonusScore = score;
  body->SetLocalPosition(kPercentStartX, 0);
  body_02->SetLocalPosition(kScoreHiddenX, kScoreY);
  SetActive(true);
  lblClearBonusScore->SetText("");
  lblClearBonusPercent->SetText(Format("+{0:##.#}%", bonusPercent * 100));

  const float now = StageClock::Get().time;
  endDisplayTime = now + kDisplaySec;
  nextStepDisplayTime = now + kSlideSec;
  ShowNpc();
  step = Step::PercentIn;
  // The arguments are the duration, the distance and the start: 405 from -450 ends at -45.
  displayTimeObject.StartTime(kSlideSec, kPercentShownX - kPercentStartX, kPercentStartX);
}

void UIGameClearBonus::Refresh() {
  if (!IsActiveSelf()) return;
  const float now = StageClock::Get().time;
  MoveBodies();
  // At most one step is taken per call. The deadline grows from its last value and not from the
  // present time, so a long frame delays later steps as little as possible.
  if (now >= nextStepDisplayTime) NextStep();
  if (now >= endDisplayTime) SetActive(false);
  RefreshNpc();
}

void UIGameClearBonus::NextStep() {
  switch (step) {
    case Step::PercentIn:
      step = Step::ScoreIn;
      body->SetLocalX(kPercentShownX);
      displayTimeObject.StartTime(kSlideSec, kScoreShownX - kScoreHiddenX, kScoreHiddenX);
      nextStepDisplayTime += kSlideSec;
      break;
    case Step::ScoreIn:
      step = Step::Count;
      // Count writes text and moves nothing, so a slide that stopped short would stay that way
      // without this.
      body_02->SetLocalX(kScoreShownX);
      // The number is counted up in 0.4 s of the step's 2 s; the rest leaves time to read it.
      displayTimeObject.StartTime(0.4f, bonusScore, 0);
      nextStepDisplayTime += 2;
      break;
    case Step::Count:
      step = Step::ScoreOut;
      displayTimeObject.StartTime(kSlideSec, kScoreHiddenX - kScoreShownX, kScoreShownX);
      // The score needs 0.1 s to slide out, but its step lasts 0.04 s. NpcOut leaves the timer
      // running, so the slide ends within that step's 0.07 s while the NPC is already shrinking.
      nextStepDisplayTime += 0.04f;
      break;
    case Step::ScoreOut:
      step = Step::NpcOut;
      npcScaling.Restart(ScaleNpc(0.2f, kNpcScale, 0));
      nextStepDisplayTime += 0.07f;
      break;
    case Step::NpcOut:
      step = Step::PercentOut;
      body_02->SetLocalX(kScoreHiddenX);
      displayTimeObject.StartTime(kSlideSec, kPercentGoneX - kPercentShownX, kPercentShownX);
      break;
    // NpcOut sets no new deadline, so this case is reached on each Refresh until endDisplayTime
    // hides the display.
    case Step::PercentOut: break;
  }
}

void UIGameClearBonus::MoveBodies() {
  if (step == Step::Count) {
    lblClearBonusScore->SetText(Format("+{0:N0}", displayTimeObject.GetLinearValue()));
  } else {
    const bool movesPercent = step == Step::PercentIn || step == Step::PercentOut;
    (movesPercent ? body : body_02)->SetLocalX(displayTimeObject.GetEaseInValue(1));
  }
}

// The animation is fetched once and kept, while its pose, layer and scale are set anew for each
// display. If there is none, the bonus plays without it: RefreshNpc and ScaleNpc return at once.
void UIGameClearBonus::ShowNpc() {
  if (!npc) npc = ResourceManager::Instance()->GetCharacterAnimation("NPC_2");
  if (!npc) return;
  npc->GetNode().SetParent(objNPC);
  npc->GetNode().ResetLocalPose();
  npc->GetNode().SetLayerRecursively(Layers::UI());
  npc->Init();
  npc->StartAnimation("appear", true);
  npcScaling.Restart(ScaleNpc(0.15f, 0, kNpcScale));
}

// Goes from "appear" through "emotion_happy" to "disappear". The last matches no branch, so it is
// not started again.
void UIGameClearBonus::RefreshNpc() {
  if (!npc || !npc->IsAniEndTime(false)) return;
  if (npc->GetLastAnimationName() == "appear") {
    npc->StartAnimation("emotion_happy", true);
  } else if (npc->GetLastAnimationName() == "emotion_happy") {
    npc->StartAnimation("disappear", false);
  }
}

Task UIGameClearBonus::ScaleNpc(float sec, float from, float to) {
  if (!npc) co_return;
  GameTimeObject timer;
  for (timer.StartTime(sec, to - from, from); !timer.IsEndTime(); co_await NextFrame()) {
    npc->GetNode().SetLocalScale(Vec3(timer.GetLinearValue()));
  }
  // The loop may stop short of the end, so the final scale is set exactly; for the shrink that is
  // 0.
  npc->GetNode().SetLocalScale(Vec3(to));
}

}  // namespace tambrel
