/*
 * Marks the screen edge for an approaching ball and follows its height until the time is up.
 * StartAlert turns the lines, picks the look and restarts a single task, so a new alert replaces a
 * running one. That task reads the ball through the stage camera and places the marker through the
 * main camera.
 */
#include "run/hud/ui_alert_fireball.h"

#include "engine/render/camera.h"
#include "run/hud/ui_game_play_base.h"
#include "run/stage/stage_clock.h"
#include "run/stage/stage_screen.h"

namespace tambrel {
namespace {

using TYPE = Hurdle::TYPE;

// From the edge, as a share of the screen's width.
constexpr float kMargin = 0.05f;

bool IsFire(TYPE type) { return type == TYPE::FIREBALL || type == TYPE::REVERSE_FIREBALL; }
bool IsIce(TYPE type) { return type == TYPE::ICEBALL || type == TYPE::REVERSE_ICEBALL; }
bool IsMirrored() { return StageScreen::Get().screenReverse < 0; }

}  // namespace

DEFINE_COMPONENT(UIAlertFireball) { FIELDS(alertFire, alertIce, lineFire, lineIce); }

void UIAlertFireball::Init() {
  SetActive(false);
  alertFire->SetActive(false);
  alertIce->SetActive(false);
}

void UIAlertFireball::StartAlert(Ref<Camera> stageCamera, Ref<Node> ball, TYPE type, bool reverse, float seconds) {
  SetLineWay(type);
  SetActive(true);
  SetLook(type);
  // Mirroring swaps the sides: a reverse ball is marked on the left, or on the right when
  // mirrored.
  alert.Restart(AlertProcess(stageCamera, ball, reverse != IsMirrored(), seconds));
}

// Other balls keep the look that was shown last.
void UIAlertFireball::SetLook(TYPE type) {
  if (!IsFire(type) && !IsIce(type) && type != TYPE::CANDYBALL) return;
  alertFire->SetActive(!IsIce(type));
  alertIce->SetActive(IsIce(type));
}

void UIAlertFireball::SetLineWay(TYPE type) {
  if (!IsFire(type) && !IsIce(type)) return;
  const bool isFromBehind = type == TYPE::REVERSE_FIREBALL || type == TYPE::REVERSE_ICEBALL;
  for (const Ref<Node>& line : IsIce(type) ? lineIce : lineFire) {
    // Either a ball from behind or a mirrored screen turns the line; both together cancel out.
    line->SetLocalAngle(isFromBehind != IsMirrored() ? 180 : 0);
  }
}

Task UIAlertFireball::AlertProcess(Ref<Camera> stageCamera, Ref<Node> ball, bool isOnLeft, float seconds) {
  const float endTime = StageClock::Get().time + seconds;
  // A ball that has gone ends the alert: its place is not there to be read.
  while (ball && StageClock::Get().time < endTime) {
    Vec3 point = stageCamera->WorldToViewport(ball->WorldPosition());
    // Viewport x below 1 means the ball has crossed the right edge, so only alerts on that side
    // end early.
    if (!isOnLeft && point.x < 1) break;
    point.x = isOnLeft ? kMargin : 1 - kMargin;
    const Vec2 place(UIGamePlayBase::Instance()->mainCamera->ViewportToWorld(point));
    // The marker keeps its own depth.
    GetNode().SetWorldPosition(Vec3(place, GetNode().WorldPosition().z));
    co_await NextFrame();
  }
  SetActive(false);
}

}  // namespace tambrel
