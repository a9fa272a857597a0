/*
 * Turns a monster into its golden twin while it is on the stage, swapping the code and the art and
 * carrying the current animation over.
 */
#include <utility>

#include "core/app/game_options.h"
#include "run/objects/monster.h"
#include "run/objects/monster/monster_kind.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/stage/game_effect.h"

namespace tambrel {

void Monster::GradeChange() {
  // The flag goes up even for a monster without a twin, so repeated calls from the frame code stop
  // here. A boss object leaves before the flag is touched.
  if (state.isBossObject || std::exchange(state.isChangedMonster, true) || kind->goldenTwin.empty()) return;
  SetCode(kind->goldenTwin);
  if (GameOptions::GetGamePerformanceLevel() > 0) gameEffects.at(EFFECT_INDEX_MONSTER_GOLDCHANGE)->StartEffect();
  StartTask(GradeChangeProcess());
  if (!ownCharAni || !goldcharAni) return;

  ShowSet(goldcharAni);
  if (state.isBubbleChanged) {
    StartAnimation("die", false);
  } else if (state.actionStep == ACTION_STEP::ALARM) {
    SetAlarmAnimation();
    // The golden set takes over at the same moment of the alarm instead of starting it again.
    goldcharAni->skelAni->SetTrackTime(ownCharAni->GetAniTime());
    StartAlarm();
  } else {
    StartAnimation(ownCharAni->GetLastAnimationName(), true);
  }
}

// A pop, counted in frames.
Task Monster::GradeChangeProcess() {
  constexpr std::pair<float, float> kStepsAndLimits[] = {{0.1f, 1.5f}, {-0.15f, 0.8f}, {0.05f, 1}};
  float scale = 1;
  for (const auto& [step, limit] : kStepsAndLimits) {
    while (step > 0 ? scale < limit : scale > limit) {
      scale += step;
      // A step may pass its limit, as when 0.9 drops to 0.75 under 0.8, so the exact size is
      // restored at the end.
      rotationBody->SetLocalScale(Vec3(scale));
      co_await NextFrame();
    }
  }
  rotationBody->SetLocalScale(Vec3(1));
}

}  // namespace tambrel
