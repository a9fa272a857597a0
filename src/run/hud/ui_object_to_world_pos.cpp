/*
 * Places a HUD widget over a stage object every frame by turning the object's position into HUD
 * space, until a flag or a stage-clock timer ends the task.
 */
#include "run/hud/ui_object_to_world_pos.h"

#include "engine/render/camera.h"
#include "run/hud/hud_space.h"
#include "run/stage/stage_clock.h"

namespace tambrel {

DEFINE_COMPONENT(UIObjectToWorldPos) { OPTIONAL_FIELDS(targetObject); }

void UIObjectToWorldPos::Init() {
  sourceCam = StageCamera();
  SetActive(false);
}

void UIObjectToWorldPos::StartShow() {
  SetActive(true);
  // Cleared before the task starts, since a flag left from an earlier end would hide the widget at
  // the first test.
  isCheckEnd = false;
  following.Restart(ShowProcess());
}

void UIObjectToWorldPos::StartShow_Time(float seconds) {
  SetActive(true);
  following.Restart(ShowTimeProcess(seconds));
}

void UIObjectToWorldPos::Hide() {
  SetActive(false);
  isCheckEnd = false;
}

Task UIObjectToWorldPos::ShowProcess() {
  for (; !isCheckEnd; co_await NextFrame()) Follow();
  Hide();
}

Task UIObjectToWorldPos::ShowTimeProcess(float seconds) {
  for (StageSeconds shown(seconds); !shown.IsOver(); co_await NextFrame()) Follow();
  Hide();
}

void UIObjectToWorldPos::Follow() {
  const Vec2 place = StageToHud(*sourceCam, targetObject->WorldPosition()) + offset;
  // Keeps the node's own z, so following does not change its depth.
  GetNode().SetWorldPosition(Vec3(place, GetNode().WorldPosition().z));
}

}  // namespace tambrel
