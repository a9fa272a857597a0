// The runner's bubble shot.

#include "core/app/math_datas.h"
#include "run/boss/boss_f_bullet.h"
#include "run/runner/player.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// Places the bubble shot at the runner's muzzle, grows it in and carries it along. Init sets
// position, speed and hit box, StartBubbleScaling runs the growth as a task beside the movement,
// and Refresh moves the shot and its box together.
constexpr float kHitRange = 2;
// It leaves ahead of the runner and above its feet.
constexpr Vec2 kMuzzle{2, 6.5f};
constexpr float kScale = 0.75f;
constexpr float kGrowSec = 0.2f;

}  // namespace

DEFINE_COMPONENT(BossFBullet) {}

void BossFBullet::Init(float x, float y, float dx) {
  FieldObject::Init();
  hitbox.SetBoxRange(-kHitRange, kHitRange, kHitRange, -kHitRange);
  SetX(x + kMuzzle.x);
  SetY(y + kMuzzle.y);
  SetMoveDx(dx);
  SetMoveDyWithoutG(0);
  // The box is placed at once, so a test made before the first Refresh already finds it: from x
  // 10, y 3 it stands at 12, 9.5.
  hitbox.RefreshData(GetX(), GetY(), 0);
}

void BossFBullet::StartBubbleScaling() { scaling.Restart(BubbleScalingProcess()); }

Task BossFBullet::BubbleScalingProcess() {
  bubbleScaleTimer.StartTime(kGrowSec);
  GetNode().SetLocalScale(Vec3(0));
  while (!bubbleScaleTimer.IsEndTime()) {
    tmpScale = Vec3(MathDatas::easeOut(bubbleScaleTimer.GetElapsedSec(), 0, kScale, 0, kGrowSec));
    GetNode().SetLocalScale(tmpScale);
    co_await NextFrame();
  }
}

void BossFBullet::Refresh(Player& /*player*/) {
  RefreshMovingDatas();
  RenderPos();
  // Follows the move; done before it, the box would trail the drawn shot by a frame.
  hitbox.RefreshData(GetX(), GetY(), 0);
}

}  // namespace tambrel
