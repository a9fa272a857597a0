/*
 * Shows a mission's running count and one star per goal. Init copies the goals and resets the
 * display, and Refresh then reads the count from the current run, updates the label and passes on
 * to the stars. Whether a star is active doubles as the memory of its last state, which decides
 * when a sound is due. A changed count can also start a short pulse of the icon.
 */
#include "run/hud/missions/ui_mission_box.h"

#include <algorithm>

#include "core/app/audio/audio_manager.h"
#include "core/app/math_datas.h"
#include "core/app/util.h"
#include "core/web/state/game_play_data.h"
#include "core/web/state/practice_data.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

constexpr float HUNTING_COUNT_ANIMATION_SEC = 0.12f;
constexpr float HUNTING_COUNT_HOLD_SEC = 0.5f;
constexpr Color kUnreachedGoal{0.5f, 0.5f, 0.5f, 1};

bool IsReverse() { return GamePlay::IsReverseMission(GamePlayData::Get().practiceContents); }

void PlaySound(std::string_view name) {
  if (const auto run = GamePlay::Instance(); run && run->audioManager) run->audioManager->PlaySound(name);
}

}  // namespace

DEFINE_COMPONENT(UIMissionBox) {
  FIELDS(lblGoalCounts, lblCurrentCount, objStars, sprMissionIcon, starOffEffect, pulse);
}

void UIMissionBox::Init(const std::vector<PracticeMissionData>& missions, std::string_view missionIcon) {
  goals.clear();
  for (const PracticeMissionData& mission : missions) goals.push_back(mission.goal);
  // Starting from 0 means a run whose count is still 0 does not pulse on its first refresh.
  lastMissionCount = 0;
  sprMissionIcon->SetSprite(ReplaceAll(missionIcon, "Training_Mission", "Training_Mission_S"));
  sprMissionIcon->GetNode().SetLocalScale(Vec3(1));
  // The stars must be off before the goals are checked: a reverse mission then turns them on
  // without a sound, as its sound needs a star that was showing.
  InitStars();
  InitGoalLabel();
}

void UIMissionBox::HideStarOffEffects() {
  for (const Ref<Node>& effect : starOffEffect) effect->SetActive(false);
}

void UIMissionBox::InitStars() {
  for (const Ref<Node>& star : objStars) star->SetActive(false);
}

void UIMissionBox::InitGoalLabel() {
  for (size_t i = 0; i < lblGoalCounts.size() && i < goals.size(); ++i) {
    lblGoalCounts[i]->SetText(std::to_string(goals[i]));
  }
  RefreshGoalObjects();
}

// A box has as many stars, goals and effects as the longest stage; a mission beyond them is not shown.
void UIMissionBox::RefreshGoalObjects() {
  const int64_t value = GetPracticeCurrentCount();
  const bool isReverse = IsReverse();
  const size_t shown = std::min({goals.size(), objStars.size(), lblGoalCounts.size(), starOffEffect.size()});
  for (size_t i = 0; i < shown; ++i) {
    Node& star = *objStars[i];
    Label& goal = *lblGoalCounts[i];
    // A reverse mission starts with its stars and loses them. With a goal of 10, a count of 10
    // keeps the star and 11 takes it, whereas in other missions 10 already earns it.
    if (isReverse) {
      const bool isPassed = value > goals[i];
      // This has to come before SetActive, which overwrites the old state; afterwards the sound
      // would not play at the moment of change.
      if (isPassed && star.IsActiveSelf()) PlaySound("SFX_INGAME_MISSION_2");
      star.SetActive(!isPassed);
      if (isPassed) starOffEffect[i]->SetActive(true);
      goal.color = isPassed ? kUnreachedGoal : Color::White();
    } else {
      const bool isReached = value >= goals[i];
      if (isReached && !star.IsActiveSelf()) PlaySound("SFX_INGAME_MISSION_1");
      star.SetActive(isReached);
      goal.color = isReached ? Color::White() : kUnreachedGoal;
    }
  }
}

int64_t UIMissionBox::GetPracticeCurrentCount() const {
  const auto run = GamePlay::Instance();
  // Without a run the count reads as 0.
  return run ? run->GetMissionValue(GamePlayData::Get().practiceContents) : 0;
}

void UIMissionBox::Refresh() {
  const int64_t value = GetPracticeCurrentCount();
  // The last count is stored only when a pulse starts, so each change of value restarts the
  // animation once.
  if (pulse && value != lastMissionCount) {
    huntingPoint.Restart(RefreshHuntingPointProcess());
    lastMissionCount = value;
  }
  lblCurrentCount->SetText("x" + std::to_string(value));
  RefreshGoalObjects();
}

// The icon swells to a third larger and settles in a little over a tenth of a second.
Task UIMissionBox::RefreshHuntingPointProcess() {
  const float startTime = StageClock::Get().time;
  const float endTime = startTime + HUNTING_COUNT_ANIMATION_SEC;
  Node& icon = sprMissionIcon->GetNode();
  while (StageClock::Get().time <= endTime) {
    const float timeRate = MathDatas::easeOut(StageClock::Get().time - startTime, 0, 1, 1, HUNTING_COUNT_ANIMATION_SEC);
    // The angle goes from 20 to 180 degrees: the scale starts near 1.12, peaks at 1.35 at 90
    // degrees and returns to 1.
    icon.SetLocalScale(Vec3(1 + 0.35f * MathDatas::Sin(std::lerp(20.0f, 180.0f, timeRate))));
    co_await NextFrame();
  }
  // The last frame inside the loop may fall short of the end and leave the icon slightly enlarged.
  icon.SetLocalScale(Vec3(1));
  co_await StageSeconds(HUNTING_COUNT_HOLD_SEC);
}

void UIMissionBox::OnDestroy() {
  lblGoalCounts.clear();
  objStars.clear();
  starOffEffect.clear();
  lblCurrentCount = nullptr;
  sprMissionIcon = nullptr;
}

}  // namespace tambrel
