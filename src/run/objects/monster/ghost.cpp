/*
 * Drives the ghost: it hovers in front of the runner, dives, and on contact clings to the runner
 * until the debuff ends. The tasks raise isGhostHold and isGhostDebuff, and Refresh answers these
 * each frame by calling HoldAhead or ClingToRunner.
 */
#include <cmath>
#include <utility>

#include "core/app/math_datas.h"
#include "engine/base/random.h"
#include "run/hud/hud_parts.h"
#include "run/objects/game_time_object.h"
#include "run/objects/monster.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/video_guide_manager.h"

namespace tambrel {

bool Monster::IsGhostGuidePending() {
  const auto guides = VideoGuideManager::Instance();
  return guides && guides->IsVideoGuideObjectsCheck("G_GHOST");
}

void Monster::HoldAhead(const Player& runner) {
  // A negative trigger puts it in front: with the runner at 100 and a trigger of -15 it waits at
  // 115, or at 135 while its guide is pending.
  SetX(runner.GetX() - static_cast<float>(state.optionTriggerIndexX) + (IsGhostGuidePending() ? 20 : 0));
}

Task Monster::HoldAndDive() {
  state.isGhostHold = true;
  if (charAni) charAni->FadeInColor();
  co_await Seconds(1);

  state.isGhostHold = false;
  StartAnimation("run", true);
  SetMovingDxWithDir(state.optionDx);
  // At where the runner will be in half a second.
  Player& runner = GamePlay::Instance()->LocalRunner();
  // The runner is looked up after the wait, so the aim uses its place at the moment of the dive.
  ChangeAngle(GetLookAtAngle({runner.GetX() + runner.GetNowSpeed() * 0.5f, runner.GetY()}));
  AddMoveDyWithOutG((GetY() - runner.GetY()) * -0.5f);
  SetAngle(0);
}

float Monster::GetLookAtAngle(Vec2 target) const {
  // The arguments are x before y, so the angle starts from straight up. A target to the left gives
  // 0, which suits art drawn facing left; one above gives 90 and one to the right 180.
  return std::atan2(target.x - GetX(), target.y - GetY()) * 180 / MathDatas::PI + 90;
}

Task Monster::GhostDebuffProcess() {
  const Ref<Player> runner = state.lastHitPlayer = GamePlay::Instance()->LocalRunner();
  // The frame between lets a ghost that is there already see its debuff end.
  if (runner->IsGhostDebuff()) runner->StopSkill(SkillType::GHOST_DEBUFF);
  co_await NextFrame();

  runner->SetGhostDebuffMonster(this);
  runner->StopSkill(SkillType::FAST_BUFF);
  runner->StartSkill(SkillType::GHOST_DEBUFF, -1);
  if (const auto hud = CommonHud()) hud->StartGhostDebuff();
  state.isGhostDebuff = true;
  StartAnimation("atk", true);
  SetAngle(0);
  FaceRight(false);
  SetZ(-24);
  co_await Until([runner] { return !runner->IsGhostDebuff(); });

  state.isGhostDebuff = false;
  // Die ignores a monster that is not alive, so this makes sure the ending runs even if it was
  // marked dead while clinging.
  state.isAlive = true;
  SetZ(Random::Range(0.0f, 0.001f));
  if (charAni) charAni->FadeOutColor();
  Die();
}

void Monster::ClingToRunner() {
  // Read without a check: GhostDebuffProcess stores the runner before it raises the flag that
  // leads here.
  const Player& runner = *state.lastHitPlayer;
  const Vec2 offset = runner.IsRide() ? Vec2(0.3f, 5.05f) : Vec2(1.12f, 3.44f);
  SetX(runner.GetX() + offset.x);
  SetY(runner.GetY() + offset.y);
}

void Monster::GhostDebuffMonsterScaleChange() { pulse.Restart(GhostDebuffMonsterScaleChangeProcess()); }

Task Monster::GhostDebuffMonsterScaleChangeProcess() {
  constexpr std::pair<float, float> kStartsAndChanges[] = {{1, 0.1f}, {1.1f, -0.1f}};
  GameTimeObject timer;
  for (const auto& [start, change] : kStartsAndChanges) {
    for (timer.StartTime(0.05f, change, start); !timer.IsEndTime(); co_await NextFrame()) {
      const float scale = timer.GetEaseOutValue(1);
      SetAniScale({scale, scale, 1});
    }
  }
  // The loop stops before it applies the end value, so the exact size is set here.
  SetAniScale(Vec3(1));
}

}  // namespace tambrel
