/*
 * Moves the camera to a chosen node, keeps it there and brings it back to the runner. The steps go
 * from None to Approach, Follow, Return and back to None. Each move starts from the position
 * stored when it was asked for.
 */
#include "run/stage/game_camera_manager.h"

namespace tambrel {

void GameCameraManager::SetSomeTarget(Ref<Node> target, float offsetX, float offsetY, float size, float totalSec) {
  focus.step = FocusStep::Approach;
  focus.target = target;
  focus.offset = {offsetX, offsetY};
  focus.startPos = pos;
  focus.size = size;
  focus.time.StartTime(totalSec, 1, 0);
}

void GameCameraManager::RemoveSomeTarget(float totalSec) {
  // With no focus to leave, both ends of the size change are made equal, so the return does not
  // alter the size.
  if (focus.step == FocusStep::None) focus.size = cameraSize;
  focus.step = FocusStep::Return;
  focus.startPos = pos;
  focus.time.StartTime(totalSec, 1, 0);
}

void GameCameraManager::FollowFocus() {
  constexpr float kLostTargetReturnSec = 0.5f;
  // A target that is gone ends the focus in either step, but an inactive one does so just once the
  // camera has reached it. The position is left as it is for this frame.
  if (!focus.target || (focus.step == FocusStep::Follow && !focus.target->IsActiveSelf())) {
    RemoveSomeTarget(kLostTargetReturnSec);
    return;
  }
  pos = Vec2(focus.target->LocalPosition()) + focus.offset;
  if (focus.step == FocusStep::Follow) return;

  const float progress = focus.time.GetEaseInOutValue(1);
  // The far end is read afresh each frame, so the camera also meets a target that moves.
  pos = LerpUnclamped(focus.startPos, pos, progress);
  SetSize(std::lerp(cameraSize, focus.size, progress));
  if (focus.time.IsEndTime()) focus.step = FocusStep::Follow;
}

// `pos` is where the camera would be without the focus.
void GameCameraManager::ReturnFromFocus() {
  const float progress = focus.time.GetEaseInOutValue(2);
  SetSize(std::lerp(focus.size, cameraSize, progress));
  if (focus.time.IsEndTime()) {
    focus.step = FocusStep::None;
  } else {
    pos = LerpUnclamped(focus.startPos, pos, progress);
  }
}

}  // namespace tambrel
