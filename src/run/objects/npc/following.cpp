/*
 * Moves an NPC on each refresh: by its speeds, by its offset from the runner, or not at all, as
 * `actionStep` says. Follow works in a fixed order: offset, height target, glide towards it, and
 * the wave on top.
 */
#include <cmath>

#include "core/app/math_datas.h"
#include "run/objects/npc.h"
#include "run/runner/player.h"
#include "run/stage/map_data_manager.h"
#include "run/stage/stage_clock.h"

namespace tambrel {

void Npc::Refresh(Player& runner) {
  if (IsActivated()) {
    switch (actionStep) {
      case ACTION_STEP::NONE:
        if (runner.GetIndexX() >= GetIndexX() + crowTriggerIndexX) StartAlarm();
        break;
      case ACTION_STEP::IDLE:
        if (npcType != NPC_TYPE::CHAR) Follow(runner);
        break;
      case ACTION_STEP::MOVE:
        SetMoveDx(speedX);
        SetMoveDyWithoutG(speedY);
        RefreshMovingDatas();
        break;
      case ACTION_STEP::ALARM: break;
    }
    RenderPos();
  }
  // The diamond is served outside the check for being active, since it goes on moving after the
  // crow is hidden.
  if (npcType != NPC_TYPE::CROW) return;
  CarryBox();
  RefreshDiamond(runner);
}

float Npc::Wave() { return 0.04f * MathDatas::Sin(286.47f * StageClock::Get().time); }

void Npc::Follow(const Player& runner) {
  // While the runner is in the air only x follows, so the jump does not carry it up and down.
  if (isOwnerJump) {
    isOwnerJump = runner.IsAir();
    SetX(runner.GetX() + optionX);
    return;
  }
  if (!movingXTimeObject.IsEndTime()) optionX = movingXTimeObject.GetEaseInOutValue(1);
  if (!movingYTimeObject.IsEndTime()) optionY = movingYTimeObject.GetEaseInOutValue(1);
  if (targetMoveing) ChooseHeight(runner);
  if (const float now = StageClock::Get().time; now <= heightMove.endTime) {
    nowY = std::lerp(heightMove.startY, heightMove.endY, (now - heightMove.startTime) / TOTAL_MOVE_SEC);
  }
  SetX(runner.GetX() + optionX);
  SetY(nowY + Wave());
}

// Over the ground, but never below its offset from the runner.
void Npc::ChooseHeight(const Player& runner) {
  const float overGround = MapDataManager::Instance()->GetLandingPosY(GetX()) + optionY + 1.5f;
  const float overRunner = runner.GetY() + optionY;
  // Over a gap the land height is -100, which fails the first test for ordinary offsets.
  if (overGround > 0 && overGround != GetY()) SetTargetY(overGround);
  // This target replaces the first: with land at 0, the runner at 10 and an offset of 4, 5.5 gives
  // way to 14.
  if (overGround < overRunner) SetTargetY(overRunner);
}

// The move starts an eighth of the way in, so one that is restarted each frame closes an eighth of the gap.
void Npc::SetTargetY(float y) {
  const float startTime = StageClock::Get().time - 0.15f;
  heightMove = {GetY(), y, startTime, startTime + TOTAL_MOVE_SEC};
}

void Npc::StopTargetMoving() { stopTargetMoving.Restart(StopTargetMovingProcess()); }

Task Npc::StopTargetMovingProcess() {
  // Heights are still chosen during the sideways glide, and only its end freezes them.
  co_await Until([this] { return movingXTimeObject.IsEndTime(); });
  targetMoveing = false;
}

}  // namespace tambrel
